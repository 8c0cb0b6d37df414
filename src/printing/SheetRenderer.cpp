#include "printing/SheetRenderer.h"

#include <QPaintDevice>
#include <QPainter>

#include "document/QuillonDoc.h"
#include "elements/graphics/Graphics.h"
#include "printing/SheetImposition.h"

namespace quillon {

bool BackSideInUse(const CQuillonDoc& doc) {
    for (const auto& e : doc.Elements())
        if (e->m_side == 2)
            return true;
    return false;
}

void DrawSheetPage(QPainter& painter, const SheetDevice& device, const CQuillonDoc& doc,
                   const PrintSettings& settings, int page) {
    painter.save();
    painter.resetTransform();
    const QPaintDevice* target = painter.device();
    painter.fillRect(QRect(0, 0, target->width(), target->height()), Qt::white);

    const QPointF offsets = SheetOffsets(settings, device.printerOffset);
    const std::vector<PageCell> cells = PageCells(settings, page, doc.CardWidth(), doc.CardHeight(), offsets);
    {
        CGraphics g(painter, device.dotsPerUnit);
        // The cells take the colour of the side shown in the editor, whichever side prints.
        const CBrush cellFill = CBrush::Solid(doc.BackgroundColor(doc.CurrentSide()));
        const CPen markPen{0xFF000000, 1.0, 0};
        for (const PageCell& cell : cells) {
            g.FillRectangle(cellFill, QRectF(cell.rect));
            for (const QLine& mark : CutMarks(settings, cell))
                g.DrawLine(markPen, mark.p1(), mark.p2());
        }
    }
    const int side = settings.SideOnPage(page);
    for (const PageCell& cell : cells) {
        for (const auto& element : doc.Elements()) {
            if (side == 0 || element->m_side == side)
                element->DrawPlacedOnDC(painter, cell.placement, device.dotsPerUnit);
        }
    }
    painter.restore();
}

}  // namespace quillon
