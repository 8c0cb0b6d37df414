#pragma once
#include <QRgb>
#include <QString>
#include <QStringList>

#include "elements/Element.h"
#include "properties/PageReaction.h"

namespace quillon {

// The Font page of a text element: a working font description, the texts of its three
// lists, the effects and the text colour.
class CFontPage {
public:
    static const QStringList& SizeChoices();   // "5" ... "500"
    static const QStringList& StyleChoices();  // "Regular", "Bold", "Italic", "Bold Italic"
    static constexpr int kMaxSizeTextLength = 32;
    static constexpr QRgb kDefaultTextColor = 0xFF000000;

    void Load(const CElement& text, int screenPixelsPerInch = 96);

    // The face, size or style changed or lost the focus, or an effect box was clicked:
    // the working font is rebuilt from the controls.
    PageReaction OnFontControlsChanged(const QString& face, const QString& sizeText, const QString& styleText,
                                       bool strikeOut, bool underline);
    PageReaction OnColorChosen(ColorChoice choice);
    PageReaction OnApply() { return PageReaction::Apply; }

    const LogFont& Font() const { return m_font; }
    QRgb TextColor() const { return m_textColor; }
    const QString& FaceName() const { return m_faceName; }
    const QString& SizeText() const { return m_sizeText; }
    const QString& StyleText() const { return m_styleText; }
    bool StrikeOut() const { return m_strikeOut; }
    bool Underline() const { return m_underline; }

    // "Bold Italic", "Bold", "Italic" or "Regular" for a weight and italic flag.
    static QString StyleTextOf(int weight, bool italic);

private:
    LogFont m_font;
    QString m_faceName;
    QString m_sizeText;
    QString m_styleText;
    bool m_strikeOut = false;
    bool m_underline = false;
    QRgb m_textColor = kDefaultTextColor;
    int m_pixelsPerInch = 96;
};

}  // namespace quillon
