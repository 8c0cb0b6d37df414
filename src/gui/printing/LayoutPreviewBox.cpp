/*
 * Draws a scaled picture of the layout's first sheet and keeps a spoken description in step with
 * it. SetLayout stores the sheet, card and settings, writes the description and asks for a
 * repaint. paintEvent computes the picture from these and the box's current size through
 * LayoutPreviewGeometry.
 */
#include "gui/printing/LayoutPreviewBox.h"

#include "gui/AccessibleChrome.h"

#include <QPainter>

#include "printing/LayoutPreviewGeometry.h"

namespace quillon {

CLayoutPreviewBox::CLayoutPreviewBox(QWidget* parent) : QGroupBox(tr("Layout Preview"), parent) {
    setObjectName(QStringLiteral("layoutPreview"));
    setMinimumSize(270, 300);
    // Tab focus alone lets keyboard users reach the box and hear its description, while a mouse
    // click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
}

void CLayoutPreviewBox::SetLayout(QSize sheet, QSize card, const PrintSettings& settings,
                                  const QString& stock) {
    m_sheet = sheet;
    m_card = card;
    m_settings = settings;
    QString shown = stock.isEmpty()
                        ? tr("%1 x %2 cards").arg(settings.columns).arg(settings.rows)
                        : tr("%1 x %2 cards on %3").arg(settings.columns).arg(settings.rows).arg(stock);
    // The start cell is mentioned only when printing does not begin at row 1, column 1.
    if (settings.startRow > 1 || settings.startColumn > 1)
        shown += tr(", printing from row %1, column %2").arg(settings.startRow).arg(settings.startColumn);
    SetAccessibleValue(*this, shown);
    update();
}

void CLayoutPreviewBox::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    QPainter p(this);
    DrawFocusFrame(p, *this);
    const LayoutPreview preview = LayoutPreviewGeometry(QSizeF(size()), m_sheet, m_card, m_settings);
    // When the geometry gives an empty sheet rectangle, only the group box and its focus frame are
    // drawn.
    if (preview.sheet.isEmpty()) return;
    // Clipping keeps any cell that falls outside the sheet within the box's frame.
    p.setClipRect(rect().adjusted(2, 18, -2, -2));
    // The sheet is paper, white on any palette; its outline is drawn in the palette's text colour.
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(QColor::fromRgba(0x80FFFFFF));
    p.drawRect(preview.sheet);
    // Antialiasing is switched on only after the sheet is drawn, so the sheet's outline stays a
    // sharp one-pixel line.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(0x800000A0), 1));
    for (const LayoutPreviewCell& cell : preview.cells) {
        p.setBrush(cell.filled ? QBrush(QColor::fromRgba(0x80FFFFC0)) : QBrush(Qt::NoBrush));
        p.drawRect(cell.rect);
    }
}

}  // namespace quillon
