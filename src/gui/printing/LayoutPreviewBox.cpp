#include "gui/printing/LayoutPreviewBox.h"

#include <QPainter>

#include "printing/LayoutPreviewGeometry.h"

namespace quillon {

CLayoutPreviewBox::CLayoutPreviewBox(QWidget* parent) : QGroupBox(QStringLiteral("Layout Preview"), parent) {
    setMinimumSize(270, 300);
}

void CLayoutPreviewBox::SetLayout(QSize sheet, QSize card, const PrintSettings& settings) {
    m_sheet = sheet;
    m_card = card;
    m_settings = settings;
    update();
}

void CLayoutPreviewBox::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    const LayoutPreview preview = LayoutPreviewGeometry(QSizeF(size()), m_sheet, m_card, m_settings);
    if (preview.sheet.isEmpty())
        return;
    QPainter p(this);
    p.setClipRect(rect().adjusted(2, 18, -2, -2));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor::fromRgba(0x80FFFFFF));
    p.drawRect(preview.sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(0x800000A0), 1));
    for (const LayoutPreviewCell& cell : preview.cells) {
        p.setBrush(cell.filled ? QBrush(QColor::fromRgba(0x80FFFFC0)) : QBrush(Qt::NoBrush));
        p.drawRect(cell.rect);
    }
}

}  // namespace quillon
