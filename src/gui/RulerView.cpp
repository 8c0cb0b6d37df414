/*
 * Draws a ruler strip along one edge of the design view. Update stores the zoom and the origin's
 * coordinate on the ruler's own axis, and Mark stores the mouse position along that axis. Each
 * repaint asks RulerTicks for the ticks and labels that follow from those values. A click only
 * emits clicked.
 */
#include "gui/RulerView.h"

#include "app/RulerScale.h"
#include "view/StatusTexts.h"

#include <QPainter>

namespace quillon {

CRulerView::CRulerView(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation) {
    // Each paint fills the whole strip first, so Qt need not erase it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (Horizontal()) setFixedHeight(20);
    else setFixedWidth(20);
    setAccessibleName(Horizontal() ? tr("Horizontal ruler") : tr("Vertical ruler"));
    SetCentimetres(false);
}

void CRulerView::Update(double zoom, QPoint origin) {
    m_zoom = zoom;
    m_origin = Horizontal() ? origin.x() : origin.y();
    update();
}

void CRulerView::Mark(QPoint windowPos, bool clear) {
    // -1 means no marker; paintEvent draws none for negative values.
    m_marker = clear ? -1 : (Horizontal() ? windowPos.x() : windowPos.y());
    update();
}

void CRulerView::SetCentimetres(bool cm) {
    m_cm = cm;
    setAccessibleDescription(tr("Measured in %1").arg(UnitName(cm ? DisplayUnit::Centimetre : DisplayUnit::Inch)));
    update();
}

void CRulerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The palette's colours, so that the ruler follows a dark or high-contrast desktop.
    p.fillRect(rect(), palette().window());
    const int length = Horizontal() ? width() : height();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Horizontal() ? 12 : 10);
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    for (const RulerTick& tick : RulerTicks(float(m_zoom), m_origin, length, m_cm ? DisplayUnit::Centimetre : DisplayUnit::Inch)) {
        // Ticks run to the strip's far edge at 20 px, so long ones are 20 px, medium 11 and short
        // 7.
        const int from = tick.isLong ? 0 : tick.isMedium ? 9 : 13;
        if (Horizontal()) p.drawLine(tick.position, from, tick.position, 20);
        else p.drawLine(from, tick.position, 20, tick.position);
        if (!tick.isLong) continue;
        if (Horizontal()) {
            p.drawText(QRect(tick.position + 5, 0, 25, 13), Qt::AlignLeft | Qt::AlignVCenter, tick.label);
        } else {
            p.save();
            p.translate(0, tick.position + 5);
            p.rotate(90);  // text runs down the ruler
            // After the rotation the rectangle's y from -13 to 0 falls across the ruler's first 13
            // px, and its x runs down from the tick.
            p.drawText(QRect(0, -13, 30, 13), Qt::AlignLeft | Qt::AlignVCenter, tick.label);
            p.restore();
        }
    }
    if (m_marker >= 0) {
        p.setPen(QPen(QColor(255, 111, 255), 2));
        if (Horizontal()) p.drawLine(m_marker, 2, m_marker, 18);
        else p.drawLine(2, m_marker, 18, m_marker);
    }
}

void CRulerView::mousePressEvent(QMouseEvent*) { Q_EMIT clicked(); }

}  // namespace quillon
