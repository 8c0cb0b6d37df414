#pragma once
#include <QGuiApplication>

namespace quillon::test {

// Fonts and printers need an application object; one is made for the whole test program (an
// inline function, so that every test file of a program shares it).
inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "printing_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace quillon::test
