#include "app/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>
#include <map>
#include <mutex>

namespace quillon {
namespace {
const QString kOptions = QStringLiteral("Options/");
const QString kProfile = QStringLiteral("UserProfile/");

int AsFlag(int value) { return value != 0 ? 1 : 0; }

// Whether a value read back from a settings file is the value that was written: the file holds
// text, so a number comes back as its digits and a one-item list as that item.
bool ReadsBackAs(const QVariant& read, const QVariant& written) {
    if (read == written)
        return true;
    if (written.typeId() == QMetaType::QStringList || read.typeId() == QMetaType::QStringList)
        return read.toStringList() == written.toStringList();
    return read.isValid() && written.isValid() && read.toString() == written.toString();
}

// The bytes of the settings file at `path` with `changes` made, in the file's own format (Qt's
// settings writer does the formatting). Empty when they could not be made whole: Qt's writer
// keeps a failed last write to itself, so what it wrote is read back and compared.
QByteArray SettingsFileWith(const QString& path, const QVariantMap& changes) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {};
    const QString draft = scratch.filePath(QStringLiteral("draft.conf"));
    if (QFile::exists(path) && !QFile::copy(path, draft))
        return {};
    QVariantMap expected;
    {
        QSettings settings(draft, QSettings::IniFormat);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return {};
        for (const QString& key : settings.allKeys())
            expected.insert(key, settings.value(key));
    }
    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Read back under a name the process has not used, so Qt reads the file and not its memory.
    const QString check = scratch.filePath(QStringLiteral("check.conf"));
    if (!WriteWholeFile(check, bytes))
        return {};
    const QSettings written(check, QSettings::IniFormat);
    if (written.allKeys().size() != expected.size())
        return {};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!ReadsBackAs(written.value(it.key()), it.value()))
            return {};
    }
    return bytes;
}
}  // namespace

CSettingsStore::CSettingsStore() : CSettingsStore(DefaultPath()) {}

CSettingsStore::CSettingsStore(const QString& iniPath)
    : m_stored(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {
    static std::mutex mutex;
    static std::map<QString, std::weak_ptr<Written>> open;
    std::lock_guard lock(mutex);
    std::weak_ptr<Written>& shared = open[QFileInfo(iniPath).absoluteFilePath()];
    m_written = shared.lock();
    if (!m_written) {
        m_written = std::make_shared<Written>();
        shared = m_written;
    }
}

// Nobody is left to tell of a failure here; the program's own Syncs report theirs.
CSettingsStore::~CSettingsStore() {
    if (m_written.use_count() == 1)
        StorePending();
}

// Built by hand: QSettings caches the configuration folder for the whole
// process, so it would not follow a changed XDG_CONFIG_HOME.
QString CSettingsStore::DefaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + "/.config";
    return base + "/Morvane/Quillon.conf";
}

QString CSettingsStore::Path() const { return m_stored->fileName(); }

std::optional<int> CSettingsStore::ReadOptional(const QString& name) const {
    const QVariant value = ReadValue(kOptions + name);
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

bool CSettingsStore::HasGroup(const QString& group) const {
    for (auto it = m_written->values.cbegin(); it != m_written->values.cend(); ++it) {
        if (it.key().startsWith(group) && !it.key().mid(group.size()).contains(u'/'))
            return true;
    }
    m_stored->beginGroup(group.chopped(1));
    const bool any = !m_stored->childKeys().isEmpty();
    m_stored->endGroup();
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

void CSettingsStore::WriteInt(const QString& name, int value) { WriteValue(kOptions + name, value); }

int CSettingsStore::ReadUnitType() const { return AsFlag(ReadInt(QStringLiteral("UnitType"), 0)); }

QRgb CSettingsStore::ReadShadowColor() const {
    return ColorFromColorRef(static_cast<quint32>(ReadInt(QStringLiteral("ShadowColor"), 0xC0C0C0)));
}

int CSettingsStore::ReadShadowLength() const { return ReadInt(QStringLiteral("ShadowLength"), 6); }

WindowPlacement CSettingsStore::ReadWindowPlacement(QSize screen) {
    const WindowPlacement defaults = DefaultWindowPlacement(screen);
    if (!HasGroup(kOptions)) {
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
    const QVariant value = ReadValue(kProfile + name);
    // An unquoted comma in a hand-edited file makes QSettings return a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool CSettingsStore::HasProfile() const { return HasGroup(kProfile); }

void CSettingsStore::WriteProfileValue(const QString& name, const QString& value) {
    WriteValue(kProfile + name, value);
}

QString CSettingsStore::ReadText(const QString& key) const { return ReadValue(key).toString(); }

void CSettingsStore::WriteText(const QString& key, const QString& value) { WriteValue(key, value); }

QVariant CSettingsStore::ReadValue(const QString& key) const {
    const auto written = m_written->values.constFind(key);
    return written != m_written->values.cend() ? *written : m_stored->value(key);
}

void CSettingsStore::WriteValue(const QString& key, const QVariant& value) {
    m_written->values.insert(key, value);
    m_written->pending.insert(key, value);
}

bool CSettingsStore::Sync() {
    if (StorePending())
        return true;
    if (m_onFailure)
        m_onFailure(m_failure);
    return false;
}

// The file is read again and the pending values set over it, so values another run of the
// program stored meanwhile are kept.
bool CSettingsStore::StorePending() {
    if (m_written->pending.isEmpty())
        return true;
    const QString path = Path();
    const QByteArray bytes = SettingsFileWith(path, m_written->pending);
    if (bytes.isEmpty()) {
        m_failure = WriteFailure::Other;
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    AtomicFile file(path);
    if (!file.Open() || file.Device().write(bytes) != bytes.size() || !file.Commit()) {
        m_failure = file.Failure() == WriteFailure::None ? WriteFailure::Other : file.Failure();
        return false;
    }
    m_failure = WriteFailure::None;
    m_written->pending.clear();
    m_stored->sync();
    return true;
}

}  // namespace quillon
