#include "app/SettingsStore.h"

#include <QDir>
#include <QSettings>

#include <limits>

namespace quillon {
namespace {
const QString kOptions = QStringLiteral("Options/");
const QString kProfile = QStringLiteral("UserProfile/");

int AsFlag(int value) { return value != 0 ? 1 : 0; }
}  // namespace

CSettingsStore::CSettingsStore() : CSettingsStore(DefaultPath()) {}

CSettingsStore::CSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

CSettingsStore::~CSettingsStore() = default;

// Built by hand: QSettings caches the configuration folder for the whole
// process, so it would not follow a changed XDG_CONFIG_HOME.
QString CSettingsStore::DefaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + "/.config";
    return base + "/Morvane/Quillon.conf";
}

QString CSettingsStore::Path() const { return m_settings->fileName(); }

std::optional<int> CSettingsStore::ReadOptional(const QString& name) const {
    const QVariant value = m_settings->value(kOptions + name);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    // Values are 32-bit: accept signed and unsigned spellings, refuse the rest.
    if (!ok || number < std::numeric_limits<qint32>::min() ||
        number > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<int>(static_cast<quint32>(number));
}

bool CSettingsStore::HasOptionsGroup() const {
    m_settings->beginGroup(QStringLiteral("Options"));
    const bool any = !m_settings->childKeys().isEmpty();
    m_settings->endGroup();
    return any;
}

ViewSettings CSettingsStore::ReadViewSettings(const ViewSettings& initial) {
    // A value written before the first view (the wizard's unit) is kept when the rest is
    // written for the first time.
    const std::optional<int> displayGrid = ReadOptional(QStringLiteral("DisplayGrid"));
    ViewSettings s = initial;
    if (displayGrid) s.displayGrid = *displayGrid != 0;
    const auto read = [this](const char* name, auto apply) {
        if (const std::optional<int> v = ReadOptional(QLatin1StringView(name)))
            apply(*v);
    };
    read("GridColor", [&](int v) { s.gridColor = ColorFromColorRef(static_cast<quint32>(v)); });
    read("GridType", [&](int v) { s.gridType = v; });
    read("UnitType", [&](int v) { s.unitType = AsFlag(v); });
    read("GridSize", [&](int v) { s.gridSize = v; });
    read("ShowTip", [&](int v) { s.showTip = v == 1; });  // as start-up reads it
    read("ShadowColor", [&](int v) { s.shadowColor = ColorFromColorRef(static_cast<quint32>(v)); });
    read("ShadowLength", [&](int v) { s.shadowLength = v; });
    if (!displayGrid) WriteViewSettings(s);
    return s;
}

void CSettingsStore::WriteViewSettings(const ViewSettings& s) {
    WriteInt(QStringLiteral("DisplayGrid"), s.displayGrid ? 1 : 0);
    WriteInt(QStringLiteral("GridColor"), static_cast<int>(ColorRefFromColor(s.gridColor)));
    WriteInt(QStringLiteral("GridType"), s.gridType);
    WriteInt(QStringLiteral("UnitType"), AsFlag(s.unitType));
    WriteInt(QStringLiteral("GridSize"), s.gridSize);
    WriteInt(QStringLiteral("ShowTip"), s.showTip ? 1 : 0);
    WriteInt(QStringLiteral("ShadowColor"), static_cast<int>(ColorRefFromColor(s.shadowColor)));
    WriteInt(QStringLiteral("ShadowLength"), s.shadowLength);
    Sync();
}

int CSettingsStore::ReadInt(const QString& name, int defaultValue) const {
    return ReadOptional(name).value_or(defaultValue);
}

void CSettingsStore::WriteInt(const QString& name, int value) {
    m_settings->setValue(kOptions + name, value);
}

int CSettingsStore::ReadUnitType() const { return AsFlag(ReadInt(QStringLiteral("UnitType"), 0)); }

QRgb CSettingsStore::ReadShadowColor() const {
    return ColorFromColorRef(static_cast<quint32>(ReadInt(QStringLiteral("ShadowColor"), 0xC0C0C0)));
}

int CSettingsStore::ReadShadowLength() const { return ReadInt(QStringLiteral("ShadowLength"), 6); }

WindowPlacement CSettingsStore::ReadWindowPlacement(QSize screen) {
    const WindowPlacement defaults = DefaultWindowPlacement(screen);
    if (!HasOptionsGroup()) {
        WriteWindowPlacement(defaults);
        return defaults;
    }
    const auto cx = ReadOptional(QStringLiteral("cs_cx"));
    const auto cy = ReadOptional(QStringLiteral("cs_cy"));
    const auto x = ReadOptional(QStringLiteral("cs_x"));
    const auto y = ReadOptional(QStringLiteral("cs_y"));
    if (!cx || !cy || !x || !y)
        return defaults;
    return FitToDesktop({*x, *y, *cx, *cy}, screen);
}

void CSettingsStore::WriteWindowPlacement(const WindowPlacement& p) {
    WriteInt(QStringLiteral("cs_cx"), p.cx);
    WriteInt(QStringLiteral("cs_cy"), p.cy);
    WriteInt(QStringLiteral("cs_x"), p.x);
    WriteInt(QStringLiteral("cs_y"), p.y);
    Sync();
}

QString CSettingsStore::ReadProfileValue(const QString& name) const {
    const QVariant value = m_settings->value(kProfile + name);
    // An unquoted comma in a hand-edited file makes QSettings return a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool CSettingsStore::HasProfile() const {
    m_settings->beginGroup(kProfile.chopped(1));
    const bool any = !m_settings->childKeys().isEmpty();
    m_settings->endGroup();
    return any;
}

void CSettingsStore::WriteProfileValue(const QString& name, const QString& value) {
    m_settings->setValue(kProfile + name, value);
}

QString CSettingsStore::ReadText(const QString& key) const { return m_settings->value(key).toString(); }

void CSettingsStore::WriteText(const QString& key, const QString& value) { m_settings->setValue(key, value); }

void CSettingsStore::Sync() { m_settings->sync(); }

}  // namespace quillon
