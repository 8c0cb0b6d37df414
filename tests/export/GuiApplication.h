#pragma once
#include <QGuiApplication>

namespace quillon::test {

// Text layout needs fonts, and fonts an application object; one serves the whole test program
// (an inline function, so every test file shares the same one).
inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "export_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace quillon::test
