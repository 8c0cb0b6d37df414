/*
 * Keeps a working copy of a text element's font and colour while its Font page is edited. Load
 * copies them, derives the face, size and style texts shown in the controls, and records the
 * screen resolution that OnFontControlsChanged later uses to turn points back into a height, so
 * Load comes first. Each control change rebuilds the whole font from the controls and asks for an
 * apply.
 */
#include "properties/FontPage.h"

#include <QtGlobal>

#include "core/Text.h"
#include "core/MulDiv.h"
#include "properties/PropertyUnits.h"

namespace quillon {

const QStringList& CFontPage::SizeChoices() {
    static const QStringList sizes = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12",  "13",  "14",
                                      "15", "16", "18", "20", "22", "24", "26", "28",  "36",  "48",
                                      "55", "65", "75", "85", "100", "150", "200", "300", "400", "500"};
    return sizes;
}

const QStringList& CFontPage::StyleChoices() {
    static const QStringList styles = {QT_TRANSLATE_NOOP("Engine", "Regular"), QT_TRANSLATE_NOOP("Engine", "Bold"), QT_TRANSLATE_NOOP("Engine", "Italic"), QT_TRANSLATE_NOOP("Engine", "Bold Italic")};
    return styles;
}

// Bold means weight 700 or more, so a weight of 600 reads as Regular.
QString CFontPage::StyleTextOf(int weight, bool italic) {
    const bool bold = weight >= 700;
    if (bold && italic)
        return QStringLiteral("Bold Italic");
    if (bold)
        return QStringLiteral("Bold");
    return italic ? QStringLiteral("Italic") : QStringLiteral("Regular");
}

void CFontPage::Load(const CElement& e, int screenPixelsPerInch) {
    m_pixelsPerInch = screenPixelsPerInch;
    m_font = e.m_font;
    m_strikeOut = m_font.strikeOut != 0;
    m_underline = m_font.underline != 0;
    m_faceName = FromText(m_font.faceName);
    // Height in screen pixels to points: 16 at 96 pixels per inch gives 12.
    m_sizeText = QString::number(MulDiv(m_font.height, 72, m_pixelsPerInch));
    m_styleText = StyleTextOf(m_font.weight, m_font.italic != 0);
    m_textColor = e.m_textColor;
}

PageReaction CFontPage::OnFontControlsChanged(const QString& face, const QString& sizeText,
                                              const QString& styleText, bool strikeOut, bool underline) {
    m_faceName = face;
    m_styleText = styleText;
    m_strikeOut = strikeOut;
    m_underline = underline;

    LogFont font = m_font;
    font.strikeOut = strikeOut ? 1 : 0;
    font.underline = underline ? 1 : 0;
    // The face is cut to kMaxFaceName characters before conversion.
    font.faceName = ToText(face.left(LogFont::kMaxFaceName));

    // Sizes above 500 become 500 and sizes below 2 become 5, not 2, with the shown text following,
    // so "1" reads back as 5 while 2 to 4 stay.
    int size = ReadTypedInteger(sizeText.left(kMaxSizeTextLength));
    m_sizeText = sizeText.left(kMaxSizeTextLength);
    if (size > 500) {
        size = 500;
        m_sizeText = QStringLiteral("500");
    } else if (size < 2) {
        size = 5;
        m_sizeText = QStringLiteral("5");
    }
    // Points back to pixels: 12 at 96 pixels per inch gives 16.
    font.height = MulDiv(size, m_pixelsPerInch, 72);

    // Matched by substring, so "Bold Italic" sets both weight 700 and italic, and text with
    // neither word gives 400 and upright.
    font.weight = styleText.contains(QLatin1String("Bold")) ? 700 : 400;
    font.italic = styleText.contains(QLatin1String("Italic")) ? 1 : 0;
    m_font = font;
    return PageReaction::Apply;
}

PageReaction CFontPage::OnColorChosen(ColorChoice choice) {
    m_textColor = ChosenColor(choice, kDefaultTextColor);
    return PageReaction::Apply;
}

}  // namespace quillon
