/*
 * Tests PrintLayoutStore against files of CRLF-separated lines, each a name followed by
 * bar-separated rows, columns, column gap, row gap, top margin, left margin, sheet width, sheet
 * height, card width and card height. The tests cover number parsing, line formatting, damaged
 * lines, saving to a separate user path, a failed save on a full disk, and applying a layout to a
 * LayoutChoice. They also check the installed stock file, whose entry 0 must match DefaultSheet.
 * The LayoutFile fixture gives each test its own temporary directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include "FullDisk.h"
#include "printing/PrintLayoutStore.h"

using namespace quillon;

namespace {
// Both lines have all eleven fields, and saved bytes are compared against them, so they must stay
// byte-exact.
constexpr const char* kLetter = "Letter 10|5|2|0|0|0.5|0.75|8.5|11|3.5|2";
constexpr const char* kA4 = "A4 10|5|2|0.4|0|0.5|0.5|8.27|11.69|3.35|2.13";

class LayoutFile : public ::testing::Test {
protected:
    // Each helper defaults to the same file name, so a store on Path() reads what Write just
    // wrote.
    QString Path(const char* name = "paperstock.lay") const { return dir.path() + "/" + name; }
    void Write(const QByteArray& bytes, const char* name = "paperstock.lay") const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const char* name = "paperstock.lay") const {
        QFile f(Path(name));
        // A file that cannot be opened reads as empty bytes instead of failing here.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};
}  // namespace

// Leading whitespace and a sign are accepted, and reading stops at the first character that does
// not fit; text with no number gives 0. "99999999999" clamps the integer to INT_MAX, "inf" gives
// 0, and "1e999" gives 0 as a double while its integer reading stops at the "e" and gives 1.
TEST(LayoutNumbers, ReadLikeTheCLibrary) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"5", 5, 5},         {"  12abc", 12, 12},  {"-3", -3, -3},    {"+0.75", 0, 0.75},
        {"", 0, 0},          {"abc", 0, 0},        {".5", 0, 0.5},    {"1e1", 1, 10},
        {"3.5 in", 3, 3.5},  {"\t2", 2, 2},        {"1,5", 1, 1},     {"inf", 0, 0},
        {"99999999999", INT_MAX, 99999999999.0},   {"-", 0, 0},       {"1e999", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLayoutInt(c.text), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(ReadLayoutDouble(c.text), c.asDouble) << c.text;
    }
}

TEST(LayoutLine, WritesNameSafelyAndDecimalsOfTheOperation) {
    PrintSheetLayout layout{"Mine|A4", 5, 2, 0.1875, 0, 0.5, 0.75, 8.5, 11, 3.5, 2};
    EXPECT_EQ(layout.ToLine(3), "Mine/A4|5|2|0.188|0.000|0.500|0.750|8.500|11.000|3.500|2.000");
    EXPECT_EQ(layout.ToLine(4), "Mine/A4|5|2|0.1875|0.0000|0.5000|0.7500|8.5000|11.0000|3.5000|2.0000");
    const auto back = PrintSheetLayout::FromLine(layout.ToLine(4));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Mine/A4");
    EXPECT_DOUBLE_EQ(back->columnGap, 0.1875);
    EXPECT_FALSE(PrintSheetLayout::FromLine("short|5|2|0"));
}

// Listing stops at the first damaged line, yet every line read is kept, and the two-field
// Windows-1252 line shows that a bar alone is enough to be listed. Lines split only on CRLF: a
// trailing CRLF leaves an empty last line that counts and is reported, an empty file is one empty
// line, and a bare LF joins two layouts into one listed line.
TEST_F(LayoutFile, DamagedLinesAreReportedAndKept) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QString> message;
        QStringList names;
        int lineCount;
    } cases[] = {
        {"clean", QByteArray(kLetter) + "\r\n" + kA4, std::nullopt, {"Letter 10", "A4 10"}, 2},
        {"trailing line break", QByteArray(kLetter) + "\r\n", PrintLayoutStore::kCorrupted, {"Letter 10"}, 2},
        {"line without bar in the middle", QByteArray(kLetter) + "\r\ngarbage\r\n" + kA4,
         PrintLayoutStore::kCorrupted, {"Letter 10"}, 3},
        {"empty file", "", PrintLayoutStore::kCorrupted, {}, 1},
        {"bare LF does not split", QByteArray(kLetter) + "\n" + kA4, std::nullopt, {"Letter 10"}, 1},
        {"empty name", "|5|2|0|0|0.5|0.75|8.5|11|3.5|2", std::nullopt, {""}, 1},
        {"Windows-1252 name", "Caf\xe9 \x80|1", std::nullopt, {QString::fromUtf8("Café €")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.bytes);
        PrintLayoutStore store(Path());
        EXPECT_EQ(store.Load(), c.message);
        EXPECT_EQ(store.Names(), c.names);
        EXPECT_EQ(store.LineCount(), c.lineCount);
        // Saving writes back every line, listed or not; only tabs of listed lines become spaces.
        ASSERT_FALSE(store.Save());
        // No case holds a tab, so the bytes come back unchanged, unlisted lines and trailing CRLF
        // included.
        EXPECT_EQ(Read(), c.bytes);
    }
}

// Only listed lines are rewritten: the first name's tab becomes a space, while the unlisted line
// keeps its tab.
TEST_F(LayoutFile, TabsBecomeSpacesInListedLines) {
    Write("A\tB|1|1\r\nbroken\tline");
    PrintLayoutStore store(Path());
    EXPECT_EQ(store.Load(), PrintLayoutStore::kCorrupted);
    EXPECT_EQ(store.Names(), QStringList{"A B"});
    ASSERT_FALSE(store.Save());
    EXPECT_EQ(Read(), "A B|1|1\r\nbroken\tline");
}

// The child returns 2 if Load fails, 1 if Save reports kSaveFailed and 0 otherwise. The parent
// then checks that the file still holds all 201 lines and that no second file, hidden or not, was
// left behind.
TEST_F(LayoutFile, AFullDiskKeepsTheOldFile) {
    QByteArray many;
    for (int i = 0; i < 200; ++i)
        many += QByteArray(kLetter) + "\r\n";
    Write(many + kA4);
    const int code = test::InChildWithFullDisk(4096, [&] {
        PrintLayoutStore store(Path());
        if (store.Load())
            return 2;
        return store.Save() == PrintLayoutStore::kSaveFailed ? 1 : 0;
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Read(), many + kA4);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A missing file gives kOpenFailed and an empty list. With a second path the store reads from the
// first and writes to the second, which here lies in a folder that does not exist.
TEST_F(LayoutFile, MissingFileAndUnwritableFile) {
    PrintLayoutStore missing(Path("none.lay"));
    EXPECT_EQ(missing.Load(), PrintLayoutStore::kOpenFailed);
    EXPECT_TRUE(missing.Names().isEmpty());

    Write(kLetter);
    PrintLayoutStore store(Path(), dir.path() + "/no/such/folder/paperstock.lay");
    ASSERT_FALSE(store.Load());
    const auto change = store.Add(*store.LayoutForAdd(-1));
    // The change is lost: the following load re-reads the file that could not be written.
    EXPECT_EQ(change.messages, QStringList{PrintLayoutStore::kSaveFailed});
    EXPECT_EQ(store.Names(), QStringList{"Letter 10"});
}

// ReadPath stays on the installed file until a change is saved, then moves to the user file. That
// file holds the installed lines plus the new one, and the installed file is untouched.
TEST_F(LayoutFile, InstalledFileIsReadUntilTheFirstChangeWritesTheUserCopy) {
    Write(kLetter, "installed.lay");
    PrintLayoutStore store(Path("installed.lay"), Path("user.lay"));
    ASSERT_FALSE(store.Load());
    EXPECT_EQ(store.ReadPath(), Path("installed.lay"));
    // LayoutForAdd(0) copies entry 0 under the name My Print Layout, and Add writes it with three
    // decimals, so Letter's gap of 0 becomes 0.000.
    const auto change = store.Add(*store.LayoutForAdd(0));
    EXPECT_TRUE(change.messages.isEmpty());
    EXPECT_EQ(store.ReadPath(), Path("user.lay"));
    EXPECT_EQ(Read("installed.lay"), kLetter);
    EXPECT_EQ(Read("user.lay"),
              QByteArray(kLetter) + "\r\nMy Print Layout|5|2|0.000|0.000|0.500|0.750|8.500|11.000|3.500|2.000");
}

TEST_F(LayoutFile, AddEditDeleteSelectAndRewrite) {
    Write(QByteArray(kLetter) + "\r\n" + kA4);
    PrintLayoutStore store(Path());
    ASSERT_FALSE(store.Load());

    auto layout = store.LayoutForAdd(1);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->name, "My Print Layout");
    layout->name = "Copy";
    // Add appends after the two existing lines and selects the new index 2.
    EXPECT_EQ(store.Add(*layout).select, 2);
    EXPECT_EQ(store.Lines()[2], "Copy|5|2|0.400|0.000|0.500|0.500|8.270|11.690|3.350|2.130");

    // Editing the same layout rewrites it with four decimals.
    auto edited = store.LayoutForEdit(2);
    ASSERT_TRUE(edited);
    edited->rows = 4;
    EXPECT_EQ(store.Edit(2, *edited).select, 2);
    EXPECT_EQ(store.Lines()[2], "Copy|4|2|0.4000|0.0000|0.5000|0.5000|8.2700|11.6900|3.3500|2.1300");

    EXPECT_EQ(store.DeleteRefusal(-1), PrintLayoutStore::kSelectToDelete);
    EXPECT_EQ(store.DeleteQuestion(1), "Are you sure you want to delete this print sheet layout?\n\nA4 10");
    EXPECT_EQ(store.Delete(2).select, 1);  // the entry before the deleted one
    EXPECT_EQ(store.Delete(0).select, 0);  // deleting the first selects the new first
    EXPECT_EQ(store.Names(), QStringList{"A4 10"});
    EXPECT_EQ(store.DeleteRefusal(0), PrintLayoutStore::kLastLayout);
    // The untouched A4 line is written back exactly as it was read, not reformatted.
    EXPECT_EQ(Read(), kA4);
}

// A line short of fields is listed, but it gives no layout to copy or edit; index -1 gives none
// either.
TEST_F(LayoutFile, ShortLinesCannotBeCopiedOrEdited) {
    Write("Short|5|2|0.1");
    PrintLayoutStore store(Path());
    ASSERT_FALSE(store.Load());
    EXPECT_FALSE(store.LayoutForAdd(0));
    EXPECT_FALSE(store.LayoutForEdit(0));
    EXPECT_FALSE(store.LayoutForEdit(-1));
}

// Gaps and margins are multiplied by the unit factor, and the sheet goes in unscaled in hundredths
// of an inch (8.5 gives 850). When the choice's current card is taller than wide (200 x 350), rows
// and columns, both gaps, both margins and the sheet sides are swapped, and the card size is kept.
TEST_F(LayoutFile, ApplyTransposesForVerticalCardsAndConvertsUnits) {
    Write(QByteArray("Gaps|5|2|0.125|0.25|0.5|0.75|8.5|11|3.5|2\r\n") + "Short|4|3|0.3");
    PrintLayoutStore store(Path());
    ASSERT_FALSE(store.Load());

    LayoutChoice horizontal;
    store.Apply(0, horizontal, 1.0);
    EXPECT_EQ(horizontal.rows, 5);
    EXPECT_EQ(horizontal.columns, 2);
    EXPECT_DOUBLE_EQ(horizontal.columnGap, 0.125);
    EXPECT_DOUBLE_EQ(horizontal.rowGap, 0.25);
    EXPECT_DOUBLE_EQ(horizontal.topMargin, 0.5);
    EXPECT_DOUBLE_EQ(horizontal.leftMargin, 0.75);
    EXPECT_EQ(horizontal.sheetWidth, 850);
    EXPECT_EQ(horizontal.sheetHeight, 1100);

    LayoutChoice vertical;
    vertical.cardWidth = 200;
    vertical.cardHeight = 350;
    store.Apply(0, vertical, 2.54);
    EXPECT_EQ(vertical.rows, 2);
    EXPECT_EQ(vertical.columns, 5);
    EXPECT_DOUBLE_EQ(vertical.columnGap, 0.25 * 2.54);
    EXPECT_DOUBLE_EQ(vertical.rowGap, 0.125 * 2.54);
    EXPECT_DOUBLE_EQ(vertical.topMargin, 0.75 * 2.54);
    EXPECT_DOUBLE_EQ(vertical.leftMargin, 0.5 * 2.54);
    EXPECT_EQ(vertical.sheetWidth, 1100);
    EXPECT_EQ(vertical.sheetHeight, 850);
    EXPECT_EQ(vertical.cardWidth, 200);
    EXPECT_EQ(vertical.cardHeight, 350);
    // The card it applied is vertical too, so later choices stay transposed.
    store.Apply(0, vertical, 1.0);
    EXPECT_EQ(vertical.rows, 2);

    // A short line copies what it has and stops at the first missing field.
    LayoutChoice partial;
    store.Apply(1, partial, 1.0);
    EXPECT_EQ(partial.rows, 4);
    EXPECT_EQ(partial.columns, 3);
    EXPECT_DOUBLE_EQ(partial.columnGap, 0.3);
    // Fields after the missing one keep the LayoutChoice defaults.
    EXPECT_DOUBLE_EQ(partial.rowGap, LayoutChoice{}.rowGap);
    EXPECT_EQ(partial.sheetWidth, LayoutChoice{}.sheetWidth);
}

// Each shipped name must state its sheet, a card count equal to rows times columns, and a card
// size that matches the stored inches within 0.0002 (mm values divided by 25.4). Cards must be
// stored lying flat and must fit the sheet both ways.
TEST(InstalledLayouts, EveryLineReadsAndFitsItsSheet) {
    PrintLayoutStore store(qEnvironmentVariable("QUILLON_RESOURCES") + "/paperstock.lay");
    ASSERT_FALSE(store.Load());
    ASSERT_GE(store.Names().size(), 30);
    EXPECT_EQ(store.LineCount(), store.Names().size());
    // Every name reads "<sheet> <n> cards <w> x <h> <unit> (<products>)" and tells the truth.
    const QRegularExpression nameForm(
        R"(^(US Letter|A4) (\d+) cards ([\d.]+) x ([\d.]+) (in|mm) \(.+\)$)");
    for (int i = 0; i < store.Names().size(); ++i) {
        const auto l = store.Layout(i);
        ASSERT_TRUE(l) << i;
        const std::string name = l->name.toStdString();
        const QRegularExpressionMatch m = nameForm.match(l->name);
        ASSERT_TRUE(m.hasMatch()) << name;
        const bool letter = m.captured(1) == "US Letter";
        EXPECT_NEAR(l->sheetWidth, letter ? 8.5 : 210 / 25.4, 0.001) << name;
        EXPECT_NEAR(l->sheetHeight, letter ? 11.0 : 297 / 25.4, 0.001) << name;
        EXPECT_EQ(l->rows * l->columns, m.captured(2).toInt()) << name;
        const double perInch = m.captured(5) == "mm" ? 25.4 : 1.0;
        EXPECT_NEAR(l->cardWidth, m.captured(3).toDouble() / perInch, 0.0002) << name;
        EXPECT_NEAR(l->cardHeight, m.captured(4).toDouble() / perInch, 0.0002) << name;
        EXPECT_GE(std::min({l->columnGap, l->rowGap, l->topMargin, l->leftMargin}), 0.0) << name;
        EXPECT_GE(l->cardWidth, l->cardHeight) << name;  // stored horizontal
        // For the Letter line above, 0.75 + 2 x 3.5 + 0 = 7.75 fits within 8.5, and 0.5 + 5 x 2 =
        // 10.5 fits within 11; the 1e-9 absorbs rounding in the sums.
        EXPECT_LE(l->leftMargin + l->columns * l->cardWidth + (l->columns - 1) * l->columnGap, l->sheetWidth + 1e-9)
            << l->name.toStdString();
        EXPECT_LE(l->topMargin + l->rows * l->cardHeight + (l->rows - 1) * l->rowGap, l->sheetHeight + 1e-9)
            << l->name.toStdString();
    }
    // Entry 0, which the print options dialog applies when it opens, is the default sheet that
    // printing starts from everywhere else: a change to one is a change to both.
    const std::optional<PrintSheetLayout> first = store.Layout(0);
    using D = DefaultSheet;
    EXPECT_EQ(first->rows, D::kRows);
    EXPECT_EQ(first->columns, D::kColumns);
    EXPECT_DOUBLE_EQ(first->columnGap, D::kColumnGap);
    EXPECT_DOUBLE_EQ(first->rowGap, D::kRowGap);
    EXPECT_DOUBLE_EQ(first->topMargin, D::kTopMargin);
    EXPECT_DOUBLE_EQ(first->leftMargin, D::kLeftMargin);
    EXPECT_DOUBLE_EQ(first->sheetWidth, D::kSheetWidth);
    EXPECT_DOUBLE_EQ(first->sheetHeight, D::kSheetHeight);
    EXPECT_DOUBLE_EQ(first->cardWidth, D::kCardWidth);
    EXPECT_DOUBLE_EQ(first->cardHeight, D::kCardHeight);
}
