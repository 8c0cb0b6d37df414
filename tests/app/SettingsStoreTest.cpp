/*
 * Tests CSettingsStore against real files. Each test points XDG_CONFIG_HOME at a fresh temporary
 * folder, so the store's default file is Morvane/Quillon.conf there. The fixture writes raw INI
 * text and reads values back through its own QSettings, so it checks what is actually on disk. A
 * full disk is simulated in a forked child with a file-size limit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include "FullDisk.h"
#include "app/SettingsStore.h"

using namespace quillon;

namespace {
class SettingsStoreTest : public ::testing::Test {
protected:
    // Each test gets its own config folder, so no test sees files written by another.
    void SetUp() override { qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8()); }
    QString IniPath() const { return m_home.path() + "/Morvane/Quillon.conf"; }
    void WriteIni(const QByteArray& text) {
        // QFile does not create folders, so the folder is made first.
        QDir().mkpath(m_home.path() + "/Morvane");
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A separate QSettings on the file, independent of the store, so a value only counts once it
    // is on disk.
    QVariant Raw(const QString& key) const { return QSettings(IniPath(), QSettings::IniFormat).value(key); }

    QTemporaryDir m_home;
};
}  // namespace

TEST_F(SettingsStoreTest, FirstStartWritesDefaultsUnderXdgConfigHome) {
    {
        CSettingsStore store;
        EXPECT_EQ(store.Path(), IniPath());
        EXPECT_EQ(store.ReadWindowPlacement({1920, 1080}), (WindowPlacement{38, 21, 1792, 864}));
        EXPECT_EQ(store.ReadViewSettings(), ViewSettings{});
    }
    // First start writes every default into Options, including the placement under the cs_ keys.
    const std::pair<const char*, int> expected[] = {
        {"DisplayGrid", 0}, {"GridColor", 0xE6E6E6}, {"GridType", 1},   {"UnitType", 0},
        {"GridSize", 40},   {"ShowTip", 1},          {"ShadowColor", 0xC0C0C0},
        {"ShadowLength", 6}, {"cs_cx", 1792},        {"cs_cy", 864},    {"cs_x", 38},
        {"cs_y", 21}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Raw(QStringLiteral("Options/") + name).toInt(), value) << name;
}

TEST_F(SettingsStoreTest, StoredValuesAreNormalisedAndUnreadableOnesKeepDefaults) {
    // Stored values are pulled into range: DisplayGrid 7 reads as on and UnitType 5 as 1. GridSize
    // abc cannot be read and keeps the value passed in.
    WriteIni("[Options]\nDisplayGrid=7\nUnitType=5\nGridColor=255\nShadowColor=16711680\n"
             "GridSize=abc\nGridType=0\n");
    CSettingsStore store;
    ViewSettings initial;
    initial.shadowLength = 9;
    const ViewSettings s = store.ReadViewSettings(initial);
    EXPECT_TRUE(s.displayGrid);
    EXPECT_EQ(s.unitType, 1);
    EXPECT_EQ(s.gridColor, 0xFFFF0000u);  // COLORREF 0x0000FF is red
    // 16711680 is 0xFF0000, with 0xFF in COLORREF's blue byte, so it reads as opaque blue
    // 0xFF0000FF.
    EXPECT_EQ(s.shadowColor, 0xFF0000FFu);
    EXPECT_EQ(s.gridSize, 40);
    EXPECT_EQ(s.gridType, 0);
    // ReadViewSettings keeps the caller's 9 for a missing key, while ReadShadowLength falls back
    // to its own default of 6.
    EXPECT_EQ(s.shadowLength, 9);
    EXPECT_EQ(store.ReadUnitType(), 1);
    EXPECT_EQ(store.ReadShadowColor(), 0xFF0000FFu);
    EXPECT_EQ(store.ReadShadowLength(), 6);  // missing: the default
    EXPECT_EQ(Raw("Options/GridSize").toString(), "abc");  // a plain read writes nothing
}

// The wizard stores the unit before the first design view writes the view values.
TEST_F(SettingsStoreTest, MissingDisplayGridWritesTheViewValuesAndKeepsThoseStoredBefore) {
    // With DisplayGrid absent the view values are written, but GridSize 100 and UnitType 1, stored
    // earlier, are kept.
    WriteIni("[Options]\nGridSize=100\nUnitType=1\n");
    CSettingsStore store;
    ViewSettings expected;
    expected.gridSize = 100;
    expected.unitType = 1;
    EXPECT_EQ(store.ReadViewSettings(), expected);
    EXPECT_EQ(Raw("Options/GridSize").toInt(), 100);
    EXPECT_EQ(Raw("Options/UnitType").toInt(), 1);
    EXPECT_EQ(Raw("Options/DisplayGrid").toInt(), 0);
    EXPECT_EQ(Raw("Options/ShadowLength").toInt(), 6);
}

// The alpha byte is dropped and the colour is stored in COLORREF order: 0x80123456 is written as
// 0x563412 and reads back as opaque 0xFF123456.
TEST_F(SettingsStoreTest, ViewSettingsRoundTripDropsAlpha) {
    ViewSettings s;
    s.displayGrid = true;
    s.gridColor = 0x80123456;
    s.gridType = 0;
    s.gridSize = 12;
    s.unitType = 1;
    s.showTip = false;
    s.shadowColor = 0xFFABCDEF;
    s.shadowLength = 3;
    CSettingsStore(IniPath()).WriteViewSettings(s);
    EXPECT_EQ(Raw("Options/GridColor").toUInt(), 0x563412u);
    s.gridColor = 0xFF123456;
    EXPECT_EQ(CSettingsStore().ReadViewSettings(), s);
}

TEST_F(SettingsStoreTest, IntegersAcceptBothSignednessesAndRejectOverflow) {
    // 4294967295 is read as its 32-bit pattern, -1. C is one past that range and D is not a single
    // number, so both give the fallback 7.
    WriteIni("[Options]\nA=4294967295\nB=-1\nC=4294967296\nD=1,2\n");
    CSettingsStore store;
    EXPECT_EQ(store.ReadInt("A", 7), -1);
    EXPECT_EQ(store.ReadInt("B", 7), -1);
    EXPECT_EQ(store.ReadInt("C", 7), 7);
    EXPECT_EQ(store.ReadInt("D", 7), 7);
    EXPECT_EQ(store.ReadInt("Missing", 7), 7);
    store.WriteInt("HideProfileDlg", 1);
    EXPECT_EQ(CSettingsStore().ReadInt("HideProfileDlg", 0), 1);
}

TEST_F(SettingsStoreTest, StoredPlacementIsFittedOnlyWhenAllFourValuesExist) {
    WriteIni("[Options]\ncs_cx=5000\ncs_cy=600\ncs_x=100\ncs_y=100\n");
    EXPECT_EQ(CSettingsStore().ReadWindowPlacement({1920, 1080}), (WindowPlacement{5, 100, 1910, 600}));
    // cs_y is missing, so the stored placement is ignored and the default for 1500 x 900 is used.
    WriteIni("[Options]\ncs_cx=800\ncs_cy=600\ncs_x=100\n");
    CSettingsStore store;
    EXPECT_EQ(store.ReadWindowPlacement({1500, 900}), DefaultWindowPlacement({1500, 900}));
    EXPECT_FALSE(Raw("Options/cs_y").isValid());  // the group exists: nothing written
}

TEST_F(SettingsStoreTest, ProfileValuesKeepTextAndReadEmptyWhenMissing) {
    CSettingsStore store;
    store.WriteProfileValue("Company", "  Acme, Müller & Co  ");
    EXPECT_EQ(CSettingsStore().ReadProfileValue("Company"), "  Acme, Müller & Co  ");
    EXPECT_EQ(store.ReadProfileValue("Fax"), "");
}

TEST(WindowPlacement, FitAndSaveRules) {
    struct Case {
        const char* why;
        WindowPlacement in;
        WindowPlacement out;
    };
    const QSize desktop(1920, 1080);
    // Oversized sides shrink to the desktop less 10, placed at 5. A window that runs past an edge
    // is centred on that axis: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240.
    const Case fit[] = {
        {"too wide: desktop less 10 at 5", {100, 100, 5000, 600}, {5, 100, 1910, 600}},
        {"too tall", {100, 100, 800, 1080}, {100, 5, 800, 1070}},
        {"runs off the right: centred", {1500, 100, 800, 600}, {560, 100, 800, 600}},
        {"runs off the bottom: centred", {100, 700, 800, 600}, {100, 240, 800, 600}},
        {"fits: unchanged", {0, 0, 1900, 1000}, {0, 0, 1900, 1000}},
    };
    for (const Case& c : fit)
        EXPECT_EQ(FitToDesktop(c.in, desktop), c.out) << c.why;
    // A saved window grows to at least 770 x 530, and a corner beyond -10 comes back to 10, 10.
    const Case save[] = {
        {"small window grows to the minimum", {0, 0, 600, 400}, {0, 0, 770, 530}},
        {"far off screen comes back", {-200, -11, 800, 600}, {10, 10, 800, 600}},
        {"-10 is kept", {-10, -10, 800, 600}, {-10, -10, 800, 600}},
    };
    for (const Case& c : save)
        EXPECT_EQ(PlacementToSave(c.in), c.out) << c.why;
}

// The store writes the file whole, in the format Qt's settings read, and keeps what it does not
// know of; values of every kind the program stores read back as written.
TEST_F(SettingsStoreTest, WritingKeepsTheFormatAndTheOtherValues) {
    // The Elsewhere group, a Qt @Rect value and quoted text with a comma must all survive the
    // store's rewrite.
    WriteIni("[Options]\nGridSize=55\n\n[Elsewhere]\nplace=@Rect(1 2 3 4)\nnote=\"a, b\"\n");
    // The explicit length keeps the NUL bytes, so the value tests a binary round trip.
    const QByteArray bar("\0\x01\xff layout", 11);
    {
        CSettingsStore store;
        store.WriteInt(QStringLiteral("ShowTip"), 0);
        // The text mixes characters that INI files treat specially: a leading @, a comma, quotes,
        // an equals sign, a semicolon and a non-ASCII letter.
        store.WriteProfileValue(QStringLiteral("Name"), QStringLiteral("@Ann, \"Bo\" = Ørsted;"));
        store.WriteValue(QStringLiteral("Recent/Files"), QStringList{"/a,b.qcd", "/c d.qcd"});
        store.WriteValue(QStringLiteral("BarState/Layout"), bar);
        EXPECT_EQ(store.ReadText(QStringLiteral("UserProfile/Name")), QStringLiteral("@Ann, \"Bo\" = Ørsted;"));
        ASSERT_TRUE(store.Sync());
        EXPECT_EQ(store.LastFailure(), WriteFailure::None);
    }
    EXPECT_EQ(Raw("Options/GridSize").toInt(), 55);
    EXPECT_EQ(Raw("Options/ShowTip").toInt(), 0);
    EXPECT_EQ(Raw("Elsewhere/place").toRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(Raw("Elsewhere/note").toString(), "a, b");
    EXPECT_EQ(Raw("UserProfile/Name").toString(), QStringLiteral("@Ann, \"Bo\" = Ørsted;"));
    EXPECT_EQ(Raw("Recent/Files").toStringList(), (QStringList{"/a,b.qcd", "/c d.qcd"}));
    EXPECT_EQ(Raw("BarState/Layout").toByteArray(), bar);
    CSettingsStore again;
    EXPECT_EQ(again.ReadInt(QStringLiteral("GridSize"), 0), 55);
    EXPECT_EQ(again.ReadValue(QStringLiteral("BarState/Layout")).toByteArray(), bar);
}

// On a full disk Sync fails and says so, the file the user had is kept byte for byte, and nothing
// is left beside it.
TEST_F(SettingsStoreTest, AFullDiskKeepsTheFileAndIsReported) {
    const QByteArray before = "[Options]\nGridSize=55\nShowTip=0\n\n[UserProfile]\nName=Ann\n";
    WriteIni(before);
    // The 64 KiB Notes value alone passes the 4096-byte limit, so the write fails with EFBIG in
    // the child only.
    const int code = test::InChildWithFullDisk(4096, [] {
        CSettingsStore store;
        WriteFailure reported = WriteFailure::None;
        store.SetWriteFailureHandler([&](WriteFailure failure) { reported = failure; });
        store.WriteProfileValue(QStringLiteral("Notes"), QString(64 * 1024, u'x'));
        store.WriteInt(QStringLiteral("GridSize"), 60);
        // The child returns 0 only if Sync fails, the handler's failure matches LastFailure, and
        // the unsaved GridSize of 60 is still read.
        const bool stored = store.Sync();
        return !stored && reported != WriteFailure::None && reported == store.LastFailure() &&
                       store.ReadInt(QStringLiteral("GridSize"), 0) == 60
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0);
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Hidden files are listed too, so a temporary file left by the failed write would show up
    // here.
    EXPECT_EQ(QDir(m_home.path() + "/Morvane").entryList(QDir::Files | QDir::Hidden), QStringList{"Quillon.conf"});
}
