#pragma once
#include <QSize>
#include <QString>

namespace quillon {

// The change-card-size dialog: turn the card between landscape and portrait, or give
// it a new size typed in inches or centimetres. Sizes are hundredths of an inch.
class CPubSizeDlg {
public:
    enum class Mode { Interchange, NewSize };
    enum class Unit { Inch = 0, Centimetre = 1 };  // the unit list's index

    static constexpr const char* kRangeMessage =
        "Please enter a width and height between 1 inch (2.54 cm) and 5 inch (12.7 cm).";

    explicit CPubSizeDlg(QSize current);

    // The boxes and the unit list are enabled only for a new size.
    bool SizeControlsEnabled() const { return mode == Mode::NewSize; }

    struct OkResult {
        bool accepted = false;
        QSize size;       // when accepted
        QString message;  // when refused; the dialog stays open
    };
    OkResult OnOk() const;

    Mode mode = Mode::Interchange;
    Unit unit = Unit::Inch;
    QString widthText;   // current width / 100 with "%2.2f"
    QString heightText;

private:
    QSize m_current;
};

}  // namespace quillon
