#pragma once
#include <QRgb>
#include <QString>
#include <QToolButton>

#include "properties/PageReaction.h"

class QMenu;

namespace quillon {

// A button showing a colour swatch that drops down a palette: the automatic entry (the
// button's default colour), a grid of named colours, and "More Colors..." through the
// system colour dialog. A choice is shown on the button and announced by colorChosen;
// the automatic entry is announced as nullopt.
class CColorButton : public QToolButton {
    Q_OBJECT
public:
    explicit CColorButton(QRgb automatic = 0xFF000000, QWidget* parent = nullptr);

    void SetColor(QRgb color);
    QRgb Color() const { return m_color; }
    // The colour the automatic entry stands for.
    void SetAutomatic(QRgb automatic);
    QRgb Automatic() const { return m_automatic; }

    // The palette's grid: one name and colour per cell, eight cells a row.
    struct NamedColor {
        const char* name;
        QRgb color;
    };
    static const NamedColor* Palette(int* count);
    // The palette's name of a colour (translated), empty for a colour off the palette.
    static QString ColorName(QRgb color);
    // What a screen reader reads as the button's value: "Red (#FF0000)", or the hex
    // form alone for a colour off the palette.
    static QString ColorText(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

Q_SIGNALS:
    void colorChosen(quillon::ColorChoice choice);

private:
    void Choose(ColorChoice choice);
    void ChooseMore();
    void BuildMenu();
    void MarkCurrentCell();
    void UpdateSwatch();
    QColor FrameColor() const;

    QRgb m_color = 0xFF000000;
    QRgb m_automatic = 0xFF000000;
    QMenu* m_menu;
};

}  // namespace quillon
