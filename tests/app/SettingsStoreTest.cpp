#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/SettingsStore.h"

using namespace quillon;

namespace {
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8()); }
    QString IniPath() const { return m_home.path() + "/Morvane/Quillon.conf"; }
    void WriteIni(const QByteArray& text) {
        QDir().mkpath(m_home.path() + "/Morvane");
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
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
    const std::pair<const char*, int> expected[] = {
        {"DisplayGrid", 0}, {"GridColor", 0xE6E6E6}, {"GridType", 1},   {"UnitType", 0},
        {"GridSize", 40},   {"ShowTip", 1},          {"ShadowColor", 0xC0C0C0},
        {"ShadowLength", 6}, {"cs_cx", 1792},        {"cs_cy", 864},    {"cs_x", 38},
        {"cs_y", 21}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Raw(QStringLiteral("Options/") + name).toInt(), value) << name;
}

TEST_F(SettingsStoreTest, StoredValuesAreNormalisedAndUnreadableOnesKeepDefaults) {
    WriteIni("[Options]\nDisplayGrid=7\nUnitType=5\nGridColor=255\nShadowColor=16711680\n"
             "GridSize=abc\nGridType=0\n");
    CSettingsStore store;
    ViewSettings initial;
    initial.shadowLength = 9;
    const ViewSettings s = store.ReadViewSettings(initial);
    EXPECT_TRUE(s.displayGrid);
    EXPECT_EQ(s.unitType, 1);
    EXPECT_EQ(s.gridColor, 0xFFFF0000u);  // COLORREF 0x0000FF is red
    EXPECT_EQ(s.shadowColor, 0xFF0000FFu);
    EXPECT_EQ(s.gridSize, 40);
    EXPECT_EQ(s.gridType, 0);
    EXPECT_EQ(s.shadowLength, 9);
    EXPECT_EQ(store.ReadUnitType(), 1);
    EXPECT_EQ(store.ReadShadowColor(), 0xFF0000FFu);
    EXPECT_EQ(store.ReadShadowLength(), 6);  // missing: the default
    EXPECT_EQ(Raw("Options/GridSize").toString(), "abc");  // a plain read writes nothing
}

// The wizard stores the unit before the first design view writes the view values.
TEST_F(SettingsStoreTest, MissingDisplayGridWritesTheViewValuesAndKeepsThoseStoredBefore) {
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
    const Case fit[] = {
        {"too wide: desktop less 10 at 5", {100, 100, 5000, 600}, {5, 100, 1910, 600}},
        {"too tall", {100, 100, 800, 1080}, {100, 5, 800, 1070}},
        {"runs off the right: centred", {1500, 100, 800, 600}, {560, 100, 800, 600}},
        {"runs off the bottom: centred", {100, 700, 800, 600}, {100, 240, 800, 600}},
        {"fits: unchanged", {0, 0, 1900, 1000}, {0, 0, 1900, 1000}},
    };
    for (const Case& c : fit)
        EXPECT_EQ(FitToDesktop(c.in, desktop), c.out) << c.why;
    const Case save[] = {
        {"small window grows to the minimum", {0, 0, 600, 400}, {0, 0, 770, 530}},
        {"far off screen comes back", {-200, -11, 800, 600}, {10, 10, 800, 600}},
        {"-10 is kept", {-10, -10, 800, 600}, {-10, -10, 800, 600}},
    };
    for (const Case& c : save)
        EXPECT_EQ(PlacementToSave(c.in), c.out) << c.why;
}
