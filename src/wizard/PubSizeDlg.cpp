/*
 * Drives the card-size dialog. The constructor shows the current size, which is kept in hundredths
 * of an inch, as two-decimal text. OnOk either swaps the two sides or turns the typed boxes back
 * into hundredths.
 */
#include "wizard/PubSizeDlg.h"

#include "properties/PropertyUnits.h"

namespace quillon {

CPubSizeDlg::CPubSizeDlg(QSize current)
    : widthText(QString::asprintf("%2.2f", current.width() / 100.0)),
      heightText(QString::asprintf("%2.2f", current.height() / 100.0)),
      m_current(current) {}

CPubSizeDlg::OkResult CPubSizeDlg::OnOk() const {
    if (mode == Mode::Interchange)
        return {true, m_current.transposed(), {}};
    const bool cm = unit == Unit::Centimetre;
    const double low = cm ? 0.13 : 0.05;
    const double high = cm ? 63.5 : 25.0;
    const double width = ReadTypedNumber(widthText);
    const double height = ReadTypedNumber(heightText);
    const auto inRange = [&](double v) { return v >= low && v <= high; };
    if (!inRange(width) || !inRange(height))
        return {false, {}, QString::fromLatin1(kRangeMessage)};
    // Centimetres are divided by 2.54 to give inches before the times-100 scaling, so 8.89 cm
    // comes to about 350 hundredths.
    const double factor = cm ? 2.54 : 1.0;
    return {true, QSize(TruncateTypedUnits(width * 100 / factor), TruncateTypedUnits(height * 100 / factor)), {}};
}

}  // namespace quillon
