#include "gui/CornerPanes.h"

#include <QPainter>

namespace quillon {

CSideLabelView::CSideLabelView(QWidget* parent) : QWidget(parent), m_text(QStringLiteral("Front")) {
    setFixedSize(120, 20);
}

void CSideLabelView::SetSideText(const QString& text) {
    m_text = text;
    update();
}

void CSideLabelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 64, 160));
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

CCornerView::CCornerView(QWidget* parent) : QWidget(parent) { setFixedSize(20, 20); }

void CCornerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QColor(200, 200, 200));
    for (int inset : {2, 5, 7, 8}) p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace quillon
