#include "gui/properties/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include <iterator>

namespace quillon {

namespace {

constexpr int kColumns = 8;

const CColorButton::NamedColor kPalette[] = {
    {"Black", 0xFF000000}, {"Brown", 0xFF993300}, {"Olive Green", 0xFF333300}, {"Dark Green", 0xFF003300},
    {"Dark Teal", 0xFF003366}, {"Dark Blue", 0xFF000080}, {"Indigo", 0xFF333399}, {"Gray-80%", 0xFF333333},
    {"Dark Red", 0xFF800000}, {"Orange", 0xFFFF6600}, {"Dark Yellow", 0xFF808000}, {"Green", 0xFF008000},
    {"Teal", 0xFF008080}, {"Blue", 0xFF0000FF}, {"Blue-Gray", 0xFF666699}, {"Gray-50%", 0xFF808080},
    {"Red", 0xFFFF0000}, {"Light Orange", 0xFFFF9900}, {"Lime", 0xFF99CC00}, {"Sea Green", 0xFF339966},
    {"Aqua", 0xFF33CCCC}, {"Light Blue", 0xFF3366FF}, {"Violet", 0xFF800080}, {"Gray-40%", 0xFF969696},
    {"Pink", 0xFFFF00FF}, {"Gold", 0xFFFFCC00}, {"Yellow", 0xFFFFFF00}, {"Bright Green", 0xFF00FF00},
    {"Turquoise", 0xFF00FFFF}, {"Sky Blue", 0xFF00CCFF}, {"Plum", 0xFF993366}, {"Gray-25%", 0xFFC0C0C0},
    {"Rose", 0xFFFF99CC}, {"Tan", 0xFFFFCC99}, {"Light Yellow", 0xFFFFFF99}, {"Light Green", 0xFFCCFFCC},
    {"Light Turquoise", 0xFFCCFFFF}, {"Pale Blue", 0xFF99CCFF}, {"Lavender", 0xFFCC99FF}, {"White", 0xFFFFFFFF},
};

const char* kColorProperty = "quillonColor";

// A colour rectangle with a thin dark frame, sharp on any screen scale.
QIcon SwatchIcon(QRgb color, QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRectF rect(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    painter.fillRect(rect, QColor::fromRgba(color | 0xFF000000u));
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(rect);
    return QIcon(pixmap);
}

}  // namespace

const CColorButton::NamedColor* CColorButton::Palette(int* count) {
    *count = static_cast<int>(std::size(kPalette));
    return kPalette;
}

CColorButton::CColorButton(QRgb automatic, QWidget* parent)
    : QToolButton(parent), m_color(automatic), m_automatic(automatic), m_menu(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(36, 14));
    setMenu(m_menu);
    BuildMenu();
    connect(m_menu, &QMenu::aboutToShow, this, &CColorButton::MarkCurrentCell);
    UpdateSwatch();
}

void CColorButton::SetColor(QRgb color) {
    m_color = color;
    UpdateSwatch();
}

void CColorButton::SetAutomatic(QRgb automatic) {
    m_automatic = automatic;
    if (QAction* action = m_menu->actions().value(0)) action->setIcon(SwatchIcon(automatic, {16, 16}, devicePixelRatioF()));
}

void CColorButton::BuildMenu() {
    QAction* automaticAction = m_menu->addAction(SwatchIcon(m_automatic, {16, 16}, devicePixelRatioF()),
                                                 QStringLiteral("Automatic"));
    connect(automaticAction, &QAction::triggered, this, [this] { Choose(std::nullopt); });
    m_menu->addSeparator();

    auto* grid = new QWidget(m_menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    int index = 0;
    for (const NamedColor& entry : kPalette) {
        auto* cell = new QToolButton(grid);
        cell->setAutoRaise(true);
        cell->setCheckable(true);
        cell->setIconSize(QSize(14, 14));
        cell->setIcon(SwatchIcon(entry.color, {14, 14}, devicePixelRatioF()));
        cell->setToolTip(QString::fromLatin1(entry.name));
        cell->setAccessibleName(cell->toolTip());
        cell->setProperty(kColorProperty, static_cast<uint>(entry.color));
        const QRgb color = entry.color;
        connect(cell, &QToolButton::clicked, this, [this, color] {
            m_menu->close();
            Choose(color);
        });
        layout->addWidget(cell, index / kColumns, index % kColumns);
        ++index;
    }
    auto* gridAction = new QWidgetAction(m_menu);
    gridAction->setDefaultWidget(grid);
    m_menu->addAction(gridAction);

    m_menu->addSeparator();
    QAction* more = m_menu->addAction(QStringLiteral("More Colors..."));
    connect(more, &QAction::triggered, this, &CColorButton::ChooseMore);
}

void CColorButton::MarkCurrentCell() {
    for (QToolButton* cell : m_menu->findChildren<QToolButton*>()) {
        const QVariant color = cell->property(kColorProperty);
        if (color.isValid()) cell->setChecked(color.toUInt() == (m_color | 0xFF000000u));
    }
}

void CColorButton::ChooseMore() {
    QColorDialog dialog(QColor::fromRgb(m_color), window());
    dialog.setWindowTitle(QStringLiteral("Colors"));
    if (dialog.exec() != QDialog::Accepted) return;
    Choose(dialog.selectedColor().rgb());
}

void CColorButton::Choose(ColorChoice choice) {
    SetColor(ChosenColor(choice, m_automatic));
    Q_EMIT colorChosen(choice);
}

void CColorButton::UpdateSwatch() {
    setIcon(SwatchIcon(m_color, iconSize(), devicePixelRatioF()));
    setToolTip(QColor::fromRgb(m_color).name(QColor::HexRgb).toUpper());
}

}  // namespace quillon
