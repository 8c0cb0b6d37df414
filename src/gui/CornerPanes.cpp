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
    p.setPen(palette().color(QPalette::Mid));
    for (int inset : {2, 5, 7, 8}) p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

}  // namespace quillon
