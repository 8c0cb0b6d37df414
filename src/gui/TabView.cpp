/*
 * Paints and runs the strip left of the design view: tabs for the card's sides and task links at
 * fixed pixel rectangles. It reads the document but never changes it. Clicks and arrow keys become
 * sideChosen or commandChosen signals, followed by Refresh to repaint and update the screen-reader
 * description.
 */
#include "gui/TabView.h"

#include "gui/CommandIds.h"
#include "document/QuillonDoc.h"
#include "view/SelectionDescription.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace quillon {

namespace {

// Rectangles from (left, top) to (right, bottom) exclusive.
QRect R(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

// Example: R(5, 145, 150, 160) is the QRect from (5, 145) to (149, 159), 145 by 15 px. The entries
// are matched by index with LinkText, so the order sets the text each rectangle shows.
const std::array kLinks = {
    CTabView::Link{R(5, 145, 150, 160), cmd::kInsertPicture},
    CTabView::Link{R(5, 165, 150, 180), cmd::kBackSide},
    CTabView::Link{R(5, 185, 150, 200), CTabView::kResizeCard},
    CTabView::Link{R(5, 205, 150, 220), cmd::kSaveAsImage},
    CTabView::Link{R(5, 225, 150, 240), cmd::kOptions},
    CTabView::Link{R(5, 245, 150, 260), cmd::kSelectBackground},
    CTabView::Link{R(5, 265, 150, 280), cmd::kEditProfile},
};

QFont ArialPixels(int px, bool underline = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setUnderline(underline);
    return f;
}

// Draws `text` in `rect` with the painter's font made smaller, down to a floor, until it fits
// the width; below the floor the end is elided. Longer translations keep the panel's size.
void DrawFittedText(QPainter& p, const QRect& rect, int flags, const QString& text) {
    // Example: a 14 px label too wide for its rectangle is tried at 13, 12, 11 and 10 px; if it is
    // still too wide at 10, it is drawn at 10 with its end replaced by an ellipsis.
    constexpr int kSmallestPixels = 10;
    QFont font = p.font();
    while (QFontMetrics(font).horizontalAdvance(text) > rect.width() && font.pixelSize() > kSmallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.drawText(rect, flags, QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
}

bool AnyBackgroundPicture(const CQuillonDoc& doc) {
    // A background picture on either side counts, which switches link 5's wording and what its
    // click does.
    return doc.BackgroundPicture(1) != nullptr || doc.BackgroundPicture(2) != nullptr;
}

}  // namespace

CTabView::CTabView(const CQuillonDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setMouseTracking(true);
    setMinimumWidth(120);
    // Tab reaches the sides and the arrow keys choose one; a click goes on to the design.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Card sides"));
}

QString CTabView::SidesDescription() const {
    // With one side, the shown side is reported as 1 whatever CurrentSide holds.
    const int current = m_doc.SideCount() == 2 ? m_doc.CurrentSide() : 1;
    QStringList sides;
    for (int side = 1; side <= m_doc.SideCount(); ++side)
        sides << (side == current ? tr("%1, shown").arg(CardSideName(side)) : CardSideName(side));
    return sides.join(QStringLiteral("; "));
}

void CTabView::Refresh() {
    const QString description = SidesDescription();
    // Comparing first avoids re-announcing an unchanged text on every refresh.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);  // tells screen readers that it changed
    }
    update();
}

void CTabView::keyPressEvent(QKeyEvent* event) {
    const int sides = m_doc.SideCount();
    int side = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    // Up, Left and Home pick the front; Down, Right and End pick the last side, which is the front
    // again on a one-sided card, so no signal follows.
    case Qt::Key_Home: side = 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_End: side = sides; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // The signal goes out only when the side differs from the one shown; Refresh runs in either
    // case.
    if (side != ChosenSide()) Q_EMIT sideChosen(side);
    Refresh();
}

void CTabView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CTabView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

std::span<const CTabView::Link> CTabView::Links() { return kLinks; }

QString CTabView::LinkText(int index) const {
    switch (index) {
    case 0: return tr("Add Logo / Picture");
    // Link 1's wording follows the side count, and link 5's follows whether any side has a
    // background picture; mousePressEvent swaps link 5's command by the same test.
    case 1: return m_doc.SideCount() == 2 ? tr("Remove BackSide") : tr("Add Card BackSide");
    case 2: return tr("Resize Card");
    case 3: return tr("Save for PrintShop");
    case 4: return tr("Set Background Color");
    case 5: return AnyBackgroundPicture(m_doc) ? tr("Clear Background Pic") : tr("Set Background Pic");
    case 6: return tr("Edit My Profile");
    default: return {};
    }
}

int CTabView::ChosenSide() const { return m_doc.CurrentSide(); }

void CTabView::DrawTab(QPainter& p, const QRect& r, int side, const QString& label) const {
    // The tab's picture: a small card, printed on the front, blank lines on the back.
    const QPalette& colours = palette();
    p.fillRect(r, colours.color(QPalette::Base));
    p.setPen(colours.color(QPalette::Link));
    for (int i = 0; i < (side == 1 ? 3 : 1); ++i) p.drawLine(r.left() + 5, r.top() + 7 + 5 * i, r.right() - 5 - 4 * i, r.top() + 7 + 5 * i);
    const bool chosen = side == m_doc.CurrentSide();
    QPen border(chosen ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid), chosen ? 2 : 1);
    border.setJoinStyle(Qt::MiterJoin);
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    // The 1 px border is inset half a pixel so it lands on whole pixels inside r; the 2 px chosen
    // border stays on r's edge.
    p.drawRect(chosen ? QRectF(r).adjusted(0, 0, 0, 0) : QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(ArialPixels(14));
    p.setPen(colours.color(QPalette::WindowText));
    // The label is centred across the whole panel width, 2 px below the tab, in a 16 px band.
    DrawFittedText(p, QRect(0, r.bottom() + 2, width(), 16), Qt::AlignHCenter | Qt::AlignTop, label);
}

void CTabView::paintEvent(QPaintEvent*) {
    // The desktop palette's colours, so that the panel follows a dark or high-contrast one.
    const QPalette& colours = palette();
    QPainter p(this);
    p.fillRect(rect(), colours.color(QPalette::Window));
    DrawTab(p, FrontTabRect(), 1, CardSideName(1));
    if (m_doc.SideCount() == 2) DrawTab(p, BackTabRect(), 2, CardSideName(2));
    if (hasFocus()) {
        // The focus frame around the side shown.
        const QRect chosen = m_doc.SideCount() == 2 && m_doc.CurrentSide() == 2 ? BackTabRect() : FrontTabRect();
        p.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The frame extends 20 px below the tab to take in the label drawn under it.
        p.drawRect(chosen.adjusted(-4, -4, 4, 20));
    }

    // The heading band and link area sit at fixed rectangles matching the rows of kLinks, which
    // run from y 145 to 280.
    p.fillRect(R(0, 125, 145, 140), colours.color(QPalette::Button));
    p.setFont(ArialPixels(14));
    p.setPen(colours.color(QPalette::ButtonText));
    DrawFittedText(p, R(0, 125, 145, 140).adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tr("Common Tasks:"));

    p.fillRect(R(0, 140, 155, 285), colours.color(QPalette::Base));
    p.setPen(colours.color(QPalette::Link));
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        p.setFont(ArialPixels(14, true));
        DrawFittedText(p, kLinks[i].rect, Qt::AlignLeft | Qt::AlignVCenter, LinkText(int(i)));
    }
}

bool CTabView::OverActiveItem(QPoint pos) const {
    if (FrontTabRect().contains(pos) || (m_doc.SideCount() == 2 && BackTabRect().contains(pos))) return true;
    for (const Link& link : kLinks)
        if (link.rect.contains(pos)) return true;
    return false;
}

void CTabView::mouseMoveEvent(QMouseEvent* event) {
    setCursor(OverActiveItem(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CTabView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (FrontTabRect().contains(pos) || (m_doc.SideCount() == 2 && BackTabRect().contains(pos))) {
        // A hit that is not on the front tab must be on the back one, since the test above admits
        // the back tab only with two sides.
        Q_EMIT sideChosen(FrontTabRect().contains(pos) ? 1 : 2);
        Refresh();
        return;
    }
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        if (!kLinks[i].rect.contains(pos)) continue;
        int command = kLinks[i].command;
        // Mirrors LinkText(5): with a background picture present, the link removes it instead of
        // choosing one.
        if (command == cmd::kSelectBackground && AnyBackgroundPicture(m_doc)) command = cmd::kRemoveBackground;
        Q_EMIT commandChosen(command);
        return;
    }
}

}  // namespace quillon
