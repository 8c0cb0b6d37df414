#include "gui/properties/ColorPickerCombo.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace quillon {

namespace {

struct NamedColor {
    const char* name;
    QRgb color;
};

constexpr NamedColor kColors[] = {
    {"White", 0xFFFFFFFF},  {"Black", 0xFF000000}, {"Grey", 0xFF7F7F7F},  {"Red", 0xFFFF0000},
    {"Orange", 0xFFFF7F00}, {"Yellow", 0xFFFFFF00}, {"Green", 0xFF00FF00}, {"Cyan", 0xFF00FFFF},
    {"Blue", 0xFF0000FF},   {"Fuchsia", 0xFFFF00FF},
};
constexpr QRgb kMorePlaceholder = 0xFF6F6F6F;
constexpr int kColorRole = Qt::UserRole;

QIcon Swatch(QRgb color, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor::fromRgb(color));
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return QIcon(pixmap);
}

}  // namespace

CColorPickerCombo::CColorPickerCombo(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(28, 12));
    for (const NamedColor& entry : kColors) addItem(QString::fromLatin1(entry.name));
    addItem(QStringLiteral("More..."));
    for (int i = 0; i < kMoreIndex; ++i) SetEntryColor(i, kColors[i].color);
    SetEntryColor(kMoreIndex, kMorePlaceholder);
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &CColorPickerCombo::OnActivated);
}

void CColorPickerCombo::SetEntryColor(int index, QRgb color) {
    setItemData(index, color, kColorRole);
    setItemIcon(index, Swatch(color, iconSize()));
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
    const int index = std::max(currentIndex(), 0);
    return itemData(index, kColorRole).toUInt() | 0xFF000000u;
}

void CColorPickerCombo::OnActivated(int index) {
    if (index == kMoreIndex) {
        const QRgb previous = itemData(kMoreIndex, kColorRole).toUInt();
        const QColor chosen = QColorDialog::getColor(QColor::fromRgb(previous), this);
        if (chosen.isValid()) SetEntryColor(kMoreIndex, chosen.rgb());
    }
    Q_EMIT colorChosen(Color());
}

}  // namespace quillon
