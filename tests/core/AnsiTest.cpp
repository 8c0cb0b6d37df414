/*
 * Checks how text moves between its stored form and the editor. Stored line breaks in any of CRLF,
 * LF or CR form read as LF for editing and are stored again as CRLF. Windows-1252 conversion maps
 * its own characters both ways; ToAnsiExact refuses any other text, and ToAnsi puts '?' in place
 * of each character it cannot hold.
 */
#include "core/Ansi.h"
#include "core/Text.h"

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
        {"\u20ac Łódź", "\u20ac Łódź", "\u20ac Łódź"},
    };
    for (const Case& c : cases) {
        const QString edited = TextForEditing(c.stored);
        EXPECT_EQ(edited, QString::fromUtf8(c.edited)) << c.stored;
        EXPECT_EQ(TextFromEditor(edited), c.storedAgain) << c.stored;
    }
}

TEST(Ansi, Windows1252HoldsItsOwnCharactersOnly) {
    EXPECT_EQ(ToAnsiExact(QString::fromUtf8("Café €‰ Š\u0081")), std::string("Caf\xE9 \x80\x89 \x8A\x81"));
    EXPECT_EQ(FromAnsi("Caf\xE9 \x80\x89 \x8A\x81"), QString::fromUtf8("Café €‰ Š\u0081"));
    // The last case is e followed by a combining acute accent; the combining mark has no
    // Windows-1252 byte, so the text is refused.
    for (const char* other : {"Łódź", "Ωμέγα", "日本", "\u00E9\u0301"})
        EXPECT_FALSE(ToAnsiExact(QString::fromUtf8(other))) << other;
    // Ł and ź become '?', while ó keeps its byte 0xF3.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("Łódź")), "?\xF3" "d?");
}

}  // namespace
