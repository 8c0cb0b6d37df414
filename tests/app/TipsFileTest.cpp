/*
 * Tests the tips file. ParseTips cuts raw bytes into tips at each ::, and ReadTipsFile reads a
 * file up to kMaxTipsFileBytes. CTipList pages through tips with wraparound, and ShowTip decides
 * whether a tip opens at startup.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/SettingsStore.h"
#include "app/TipsFile.h"

using namespace quillon;

TEST(TipsFile, SplitsAtEveryDoubleColon) {
    using Tips = std::vector<QString>;
    // Only text followed by :: counts as a tip, and separators are found left to right, so :::
    // gives an empty tip and then a tip that starts with the third colon. Bytes read as
    // Windows-1252, so 0x80 is the euro sign, and NUL bytes stay in the text.
    const struct {
        const char* why;
        QByteArray bytes;
        Tips expected;
    } cases[] = {
        {"two terminated tips", "one::two::", {"one", "two"}},
        {"text after the last separator is dropped", "one::two", {"one"}},
        {"no separator at all", "just text", {}},
        {"empty file", "", {}},
        {"empty pieces are tips", "::::", {"", ""}},
        {"a third colon starts the next tip", ":::x::", {"", ":x"}},
        {"line breaks and blanks are kept, CR LF read as LF", "\r\n a\r\nb \n::", {"\n a\nb \n"}},
        {"8-bit text and NUL bytes", QByteArray("\x80\0\xE9::", 5), {QString::fromUtf8("\u20AC") + QChar(0) + QChar(0xE9)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseTips(c.bytes), c.expected) << c.why;
}

TEST(TipsFile, MissingFileIsReportedAndShippedFileHoldsTips) {
    EXPECT_FALSE(ReadTipsFile("/nonexistent/tips.dat").has_value());
    // QUILLON_RESOURCES must name the folder of shipped resources when the tests run.
    const auto shipped = ReadTipsFile(qEnvironmentVariable("QUILLON_RESOURCES") + "/tips.dat");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_GE(shipped->size(), 15u);
    EXPECT_LE(shipped->size(), 25u);
    for (const QString& tip : *shipped)
        EXPECT_FALSE(tip.trimmed().isEmpty());
}

TEST(TipsFile, ReadsNoMoreThanTheLimit) {
    QTemporaryDir dir;
    QFile file(dir.filePath("tips.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray tip = QByteArray(1000, 'a') + "::";
    // Twice the limit is written in 1002-byte tips; only the tips that fit whole within the limit
    // come back.
    for (int i = 0; i < 2 * kMaxTipsFileBytes / tip.size(); ++i)
        file.write(tip);
    file.close();
    const auto tips = ReadTipsFile(file.fileName());
    ASSERT_TRUE(tips.has_value());
    EXPECT_EQ(static_cast<qsizetype>(tips->size()), kMaxTipsFileBytes / tip.size());
}

TEST(TipList, PagingWrapsAndAnEmptyListShowsTheNotFoundText) {
    // The list starts at index 2, "c". Next wraps to "a", and Previous wraps from "a" back to "c".
    CTipList tips({"a", "b", "c"}, 2);
    tips.Next();
    EXPECT_EQ(tips.Current(), "a");
    tips.Previous();
    EXPECT_EQ(tips.Current(), "c");
    tips.Previous();
    EXPECT_EQ(tips.Current(), "b");

    // Paging an empty list changes nothing, and Current gives kNoTipsText.
    CTipList none({});
    none.Next();
    none.Previous();
    EXPECT_EQ(none.Current(), kNoTipsText);
    EXPECT_EQ(CTipList::AtRandom({}).Current(), kNoTipsText);
    EXPECT_LT(CTipList::AtRandom({"a", "b"}).Index(), 2u);
}

TEST(TipsFile, ShownAtStartupOnlyWhileShowTipIsOne) {
    QTemporaryDir home;
    CSettingsStore store(home.path() + "/q.conf");
    EXPECT_TRUE(ShouldShowTipAtStartup(store));  // first start
    StoreShowTipAtStartup(store, false);
    EXPECT_FALSE(ShouldShowTipAtStartup(store));
    // Only exactly 1 means show; any other stored value, such as 5, means don't show.
    store.WriteInt("ShowTip", 5);
    EXPECT_FALSE(ShouldShowTipAtStartup(store));
    StoreShowTipAtStartup(store, true);
    EXPECT_TRUE(ShouldShowTipAtStartup(store));
}
