#pragma once
#include "core/ColorRef.h"
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

#include "app/WindowPlacement.h"
#include "core/AtomicFile.h"

class QSettings;

namespace quillon {

// Display settings of the design view as kept in the "Options" group.
// Colours are opaque QRgb in memory and 0x00BBGGRR integers in the store.
struct ViewSettings {
    bool displayGrid = false;
    QRgb gridColor = 0xFFE6E6E6;
    int gridType = 1;  // 0 dotted, 1 solid
    int gridSize = 40;  // hundredths of an inch
    int unitType = 0;  // 0 inch, 1 centimetre
    bool showTip = true;
    QRgb shadowColor = 0xFFC0C0C0;
    int shadowLength = 6;

    bool operator==(const ViewSettings&) const = default;
};

// The per-user settings: an INI file at $XDG_CONFIG_HOME/Morvane/Quillon.conf
// (~/.config when XDG_CONFIG_HOME is unset), with the groups "Options" and
// "UserProfile". A value that is missing or unreadable keeps its default.
//
// Values written are kept here (and seen by every store of the same file in the process) and
// reach the file at Sync (or when the last store of it is destroyed), whole
// or not at all: the file the user had stays as it was when the disk is full, and Sync reports the
// failure (to the handler, if one is set). Values not yet stored stay pending for the next Sync.
class CSettingsStore {
public:
    CSettingsStore();  // the user's file, located from the environment now
    explicit CSettingsStore(const QString& iniPath);
    ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    static QString DefaultPath();
    QString Path() const;

    // Reads each stored value over `initial`; when "DisplayGrid" is missing (first
    // start) also writes the result, so values stored before stay as they are.
    ViewSettings ReadViewSettings(const ViewSettings& initial = {});
    void WriteViewSettings(const ViewSettings& settings);

    // Options values as 32-bit integers ("UserProfilePresent", "HideProfileDlg", ...).
    int ReadInt(const QString& name, int defaultValue) const;
    void WriteInt(const QString& name, int value);
    int ReadUnitType() const;  // any non-zero reads as 1
    QRgb ReadShadowColor() const;
    int ReadShadowLength() const;

    // Without an Options group the defaults for `screen` are written and
    // returned; with all four values stored they are fitted to `screen`.
    WindowPlacement ReadWindowPlacement(QSize screen);
    void WriteWindowPlacement(const WindowPlacement& placement);

    // "UserProfile" strings; a missing value reads as empty.
    QString ReadProfileValue(const QString& name) const;
    // Whether a profile was ever saved: the "UserProfile" group holds any value.
    bool HasProfile() const;
    void WriteProfileValue(const QString& name, const QString& value);

    // Text values by their full key ("Group/Name"), for groups of their own; a missing value
    // reads as empty.
    QString ReadText(const QString& key) const;
    void WriteText(const QString& key, const QString& value);

    // Any value by its full key, in the types QSettings stores (lists, byte arrays).
    QVariant ReadValue(const QString& key) const;
    void WriteValue(const QString& key, const QVariant& value);

    // Stores the pending values in the file. False when the file could not be written; the
    // failure is kept (LastFailure) and given to the handler.
    bool Sync();
    WriteFailure LastFailure() const { return m_failure; }
    void SetWriteFailureHandler(std::function<void(WriteFailure)> handler) { m_onFailure = std::move(handler); }

private:
    std::optional<int> ReadOptional(const QString& name) const;
    bool HasGroup(const QString& group) const;
    bool StorePending();

    // The values written through any store of the same file in this process, as QSettings
    // shares them: every value by its full key, and those not yet in the file.
    struct Written {
        QVariantMap values;
        QVariantMap pending;
    };

    std::unique_ptr<QSettings> m_stored;  // the file as read; never written through
    std::shared_ptr<Written> m_written;
    WriteFailure m_failure = WriteFailure::None;
    std::function<void(WriteFailure)> m_onFailure;
};

}  // namespace quillon
