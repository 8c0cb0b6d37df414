/*
 * Fills a combo box with ten named colours and a "More..." entry. Each entry's colour is kept in
 * its item data under kColorRole and shown as a framed swatch icon. SetColor and the user's
 * activations move the selection. OnActivated opens the colour dialog for "More..." and always
 * ends by emitting the selected colour. SetEntryColor is where every item colour and icon is
 * written, and it refreshes the screen reader's value when the current entry is touched.
 */
#include "gui/properties/ColorPickerCombo.h"

#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include "gui/properties/ColorButton.h"
#include "gui/AccessibleChrome.h"

namespace quillon {

namespace {

struct NamedColor {
    const char* name;
    QRgb color;
};

constexpr NamedColor kColors[] = {
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "White"), 0xFFFFFFFF},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Black"), 0xFF000000},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Grey"), 0xFF7F7F7F},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Red"), 0xFFFF0000},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Orange"), 0xFFFF7F00},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Yellow"), 0xFFFFFF00},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Green"), 0xFF00FF00},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Cyan"), 0xFF00FFFF},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Blue"), 0xFF0000FF},
    {QT_TRANSLATE_NOOP("quillon::CColorPickerCombo", "Fuchsia"), 0xFFFF00FF},
};
// The colour "More..." holds before any colour is chosen in the dialog.
constexpr QRgb kMorePlaceholder = 0xFF6F6F6F;
constexpr int kColorRole = Qt::UserRole;

// A 2-pixel pen on a rectangle inset by 1 keeps the whole frame inside the pixmap.
QIcon Swatch(QRgb color, QSize size, const QColor& frame) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(frame, 2));
    p.setBrush(QColor::fromRgb(color));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return QIcon(pixmap);
}

}  // namespace

CColorPickerCombo::CColorPickerCombo(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(28, 12));
    for (const NamedColor& entry : kColors) addItem(tr(entry.name));
    addItem(tr("More..."));
    // kMoreIndex equals the number of named colours, so this loop covers each of them and entry i
    // holds kColors[i].
    for (int i = 0; i < kMoreIndex; ++i) SetEntryColor(i, kColors[i].color);
    SetEntryColor(kMoreIndex, kMorePlaceholder);
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &CColorPickerCombo::OnActivated);
    connect(this, &QComboBox::currentIndexChanged, this, &CColorPickerCombo::ShowValue);
    ShowValue();
}

void CColorPickerCombo::ShowValue() {
    const int index = currentIndex();
    SetAccessibleValue(*this, index >= 0 && index < kMoreIndex ? itemText(index) : CColorButton::ColorText(Color()));
}

void CColorPickerCombo::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QPainter painter(this);
    DrawFocusFrame(painter, *this);
}

void CColorPickerCombo::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        for (int i = 0; i < count(); ++i) SetEntryColor(i, itemData(i, kColorRole).toUInt());
}

void CColorPickerCombo::SetEntryColor(int index, QRgb color) {
    setItemData(index, color, kColorRole);
    setItemIcon(index, Swatch(color, iconSize(), palette().color(QPalette::Text)));
    // The value read for "More..." depends on its colour, so it is refreshed when the current
    // entry changes colour.
    if (index == currentIndex()) ShowValue();
}

void CColorPickerCombo::SetColor(QRgb color) {
    for (int i = 0; i < kMoreIndex; ++i) {
        if (kColors[i].color == color) {
            setCurrentIndex(i);
            return;
        }
    }
    SetEntryColor(kMoreIndex, color);
    setCurrentIndex(kMoreIndex);
}

QRgb CColorPickerCombo::Color() const {
    // With no selection (index -1), the first entry's colour is returned.
    const int index = std::max(currentIndex(), 0);
    return itemData(index, kColorRole).toUInt() | 0xFF000000u;
}

void CColorPickerCombo::OnActivated(int index) {
    // activated fires even when the same entry is picked again, so choosing "More..." again
    // reopens the dialog at its last colour.
    if (index == kMoreIndex) {
        const QRgb previous = itemData(kMoreIndex, kColorRole).toUInt();
        const QColor chosen = QColorDialog::getColor(QColor::fromRgb(previous), this);
        // A cancelled dialog gives an invalid colour and leaves the entry's colour as it was; the
        // signal is still emitted.
        if (chosen.isValid()) SetEntryColor(kMoreIndex, chosen.rgb());
    }
    Q_EMIT colorChosen(Color());
}

}  // namespace quillon
