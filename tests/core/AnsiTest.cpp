#include "core/Ansi.h"

#include <gtest/gtest.h>

using namespace quillon;

namespace {

TEST(Ansi, LineBreaksAreStoredAsCrLfAndReadInEveryForm) {
    struct Case {
        const char* stored;
        const char* edited;
        const char* storedAgain;
    };
    const Case cases[] = {
        {"One\r\nTwo", "One\nTwo", "One\r\nTwo"},
        {"One\nTwo", "One\nTwo", "One\r\nTwo"},
        {"One\rTwo\r\n", "One\nTwo\n", "One\r\nTwo\r\n"},
        {"\x80 plain", "\u20ac plain", "\x80 plain"},
    };
    for (const Case& c : cases) {
        const QString edited = TextForEditing(c.stored);
        EXPECT_EQ(edited, QString::fromUtf8(c.edited)) << c.stored;
        EXPECT_EQ(TextFromEditor(edited), c.storedAgain) << c.stored;
    }
}

}  // namespace
