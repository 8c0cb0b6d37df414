/*
 * Implements a colour button whose drop-down menu holds an Automatic entry, a grid of 40 named
 * swatches and a "More Colors..." entry. The constructor builds the menu once. Each way of
 * choosing (the automatic action, a grid cell, an accepted colour dialog) ends in Choose, which
 * sets m_color through SetColor and then emits colorChosen. UpdateSwatch rebuilds the button's
 * swatch, tooltip and accessible value whenever the colour or the palette changes. Each time the
 * menu opens, the grid cell of the current colour is checked.
 */
#include "gui/properties/ColorButton.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>
#include <iterator>

#include "gui/AccessibleChrome.h"

namespace quillon {

namespace {

// Cells per grid row: the 40 entries fill five rows, and entry 17 goes to row 2, column 1.
constexpr int kColumns = 8;

// The names are marked for translation under the class's context, so tr() in the class's methods
// finds them; the order here gives each entry's grid position.
const CColorButton::NamedColor kPalette[] = {
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Black"), 0xFF000000},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Brown"), 0xFF993300},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Olive Green"), 0xFF333300},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Dark Green"), 0xFF003300},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Dark Teal"), 0xFF003366},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Dark Blue"), 0xFF000080},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Indigo"), 0xFF333399},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Gray-80%"), 0xFF333333},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Dark Red"), 0xFF800000},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Orange"), 0xFFFF6600},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Dark Yellow"), 0xFF808000},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Green"), 0xFF008000},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Teal"), 0xFF008080},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Blue"), 0xFF0000FF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Blue-Gray"), 0xFF666699},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Gray-50%"), 0xFF808080},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Red"), 0xFFFF0000},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Light Orange"), 0xFFFF9900},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Lime"), 0xFF99CC00},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Sea Green"), 0xFF339966},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Aqua"), 0xFF33CCCC},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Light Blue"), 0xFF3366FF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Violet"), 0xFF800080},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Gray-40%"), 0xFF969696},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Pink"), 0xFFFF00FF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Gold"), 0xFFFFCC00},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Yellow"), 0xFFFFFF00},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Bright Green"), 0xFF00FF00},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Turquoise"), 0xFF00FFFF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Sky Blue"), 0xFF00CCFF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Plum"), 0xFF993366},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Gray-25%"), 0xFFC0C0C0},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Rose"), 0xFFFF99CC},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Tan"), 0xFFFFCC99},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Light Yellow"), 0xFFFFFF99},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Light Green"), 0xFFCCFFCC},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Light Turquoise"), 0xFFCCFFFF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Pale Blue"), 0xFF99CCFF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "Lavender"), 0xFFCC99FF},
    {QT_TRANSLATE_NOOP("quillon::CColorButton", "White"), 0xFFFFFFFF},
};

// A dynamic property that tags each grid cell with its colour, so MarkCurrentCell can tell the
// cells apart from other tool buttons among the menu's children.
const char* kColorProperty = "quillonColor";

// A colour rectangle framed in `frame`, drawn for the sharpest screen.
QIcon SwatchIcon(QRgb color, QSize size, const QColor& frame) {
    // The pixmap is made at the screen's pixel ratio and tagged with it, so a 16x16 icon at ratio
    // 2 is drawn from 32x32 pixels.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The rectangle is inset by half a pixel so the one-pixel frame falls on whole pixels; the
    // fill forces full alpha.
    const QRectF rect(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    painter.fillRect(rect, QColor::fromRgba(color | 0xFF000000u));
    painter.setPen(frame);
    painter.drawRect(rect);
    return QIcon(pixmap);
}

}  // namespace

QString CColorButton::ColorName(QRgb color) {
    // Alpha is forced to full before comparing, so a colour that differs from a palette entry only
    // in alpha still gets that entry's name.
    for (const NamedColor& entry : kPalette)
        if (entry.color == (color | 0xFF000000u)) return tr(entry.name);
    return {};
}

QString CColorButton::ColorText(QRgb color) {
    // Upper-case #RRGGBB, so a colour off the palette reads like "#123456".
    const QString hex = QColor::fromRgb(color).name(QColor::HexRgb).toUpper();
    const QString name = ColorName(color);
    return name.isEmpty() ? hex : tr("%1 (%2)").arg(name, hex);
}

// `count` must point to an int; it receives the table's size.
const CColorButton::NamedColor* CColorButton::Palette(int* count) {
    *count = static_cast<int>(std::size(kPalette));
    return kPalette;
}

CColorButton::CColorButton(QRgb automatic, QWidget* parent)
    : QToolButton(parent), m_color(automatic), m_automatic(automatic), m_menu(new QMenu(this)) {
    // A press opens the menu at once; the button has no separate click action.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(36, 14));
    setMenu(m_menu);
    BuildMenu();
    // Rechecks the current cell at every opening, since SetColor can change m_color between
    // openings.
    connect(m_menu, &QMenu::aboutToShow, this, &CColorButton::MarkCurrentCell);
    UpdateSwatch();
}

void CColorButton::SetColor(QRgb color) {
    m_color = color;
    UpdateSwatch();
}

void CColorButton::SetAutomatic(QRgb automatic) {
    m_automatic = automatic;
    // The automatic entry is the menu's first action because BuildMenu adds it first; value(0)
    // gives null on an empty menu, and then nothing is touched.
    if (QAction* action = m_menu->actions().value(0)) action->setIcon(SwatchIcon(automatic, {16, 16}, FrameColor()));
}

void CColorButton::BuildMenu() {
    QAction* automaticAction =
        m_menu->addAction(SwatchIcon(m_automatic, {16, 16}, FrameColor()), tr("Automatic"));
    // Choosing Automatic passes nullopt rather than m_automatic, so the signal keeps it distinct
    // from a grid colour that happens to be equal.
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
        cell->setIcon(SwatchIcon(entry.color, {14, 14}, FrameColor()));
        cell->setToolTip(tr(entry.name));
        cell->setAccessibleName(cell->toolTip());
        // Stored as uint so MarkCurrentCell can read it back with toUInt().
        cell->setProperty(kColorProperty, static_cast<uint>(entry.color));
        // Copied per cell so each lambda keeps its own colour.
        const QRgb color = entry.color;
        connect(cell, &QToolButton::clicked, this, [this, color] {
            // A cell click is a button click inside the embedded widget, not a menu action, so the
            // menu is closed here before the choice is applied.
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
    QAction* more = m_menu->addAction(tr("More Colors..."));
    connect(more, &QAction::triggered, this, &CColorButton::ChooseMore);
}

void CColorButton::MarkCurrentCell() {
    for (QToolButton* cell : m_menu->findChildren<QToolButton*>()) {
        const QVariant color = cell->property(kColorProperty);
        // Only tagged cells are touched. m_color gets full alpha to match the opaque palette
        // entries, and a colour off the palette leaves every cell unchecked.
        if (color.isValid()) cell->setChecked(color.toUInt() == (m_color | 0xFF000000u));
    }
}

void CColorButton::ChooseMore() {
    QColorDialog dialog(QColor::fromRgb(m_color), window());
    dialog.setWindowTitle(tr("Colors"));
    // A cancelled dialog leaves the colour unchanged and emits nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    Choose(dialog.selectedColor().rgb());
}

void CColorButton::Choose(ColorChoice choice) {
    // ChosenColor turns the choice into the colour to show, given the automatic colour; the signal
    // then carries the choice as it was made.
    SetColor(ChosenColor(choice, m_automatic));
    Q_EMIT colorChosen(choice);
}

// Frames follow the theme's text colour so they stay visible on both dark and light palettes.
QColor CColorButton::FrameColor() const { return palette().color(QPalette::WindowText); }

void CColorButton::UpdateSwatch() {
    setIcon(SwatchIcon(m_color, iconSize(), FrameColor()));
    setToolTip(QColor::fromRgb(m_color).name(QColor::HexRgb).toUpper());
    // The accessible value carries the palette name when there is one, unlike the tooltip's plain
    // hex form.
    SetAccessibleValue(*this, ColorText(m_color));
}

void CColorButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    QPainter painter(this);
    // The focus frame is drawn after the base painting so it sits on top of the button.
    DrawFocusFrame(painter, *this);
}

void CColorButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    // A theme change redraws the button's swatch in the new frame colour.
    if (event->type() == QEvent::PaletteChange) UpdateSwatch();
}

}  // namespace quillon
