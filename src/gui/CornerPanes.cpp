/*
 * Paints two fixed-size boxes for the design window. One is a 120 by 20 label that draws its
 * stored side text centred, in bold 13-pixel Arial, in the palette's link colour over the base
 * colour. The other is a 20 by 20 ruler corner with nested outlines. SetSideText stores the text,
 * mirrors it into the accessible description and schedules a repaint.
 */
#include "gui/CornerPanes.h"

#include <QPainter>

namespace quillon {

CSideLabelView::CSideLabelView(QWidget* parent) : QWidget(parent) {
    setFixedSize(120, 20);
    setAccessibleName(tr("Side shown"));
}

void CSideLabelView::SetSideText(const QString& text) {
    m_text = text;
    setAccessibleDescription(text);
    update();
}

void CSideLabelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(palette().color(QPalette::Link));
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

CCornerView::CCornerView(QWidget* parent) : QWidget(parent) {
    setFixedSize(20, 20);
    setAccessibleName(tr("Ruler corner"));
}

void CCornerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // Faint lines: a third of the way from the background to the text colour.
    const QColor back = palette().color(QPalette::Window), text = palette().color(QPalette::WindowText);
    p.setPen(QColor((2 * back.red() + text.red()) / 3, (2 * back.green() + text.green()) / 3,
                    (2 * back.blue() + text.blue()) / 3));
    // Each outline is inset equally on all four sides. For inset 2 the rectangle runs 2..16, and
    // the 1-pixel pen draws out to 17, leaving 2 pixels of margin on both sides.
    for (int inset : {2, 5, 7, 8}) p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace quillon
