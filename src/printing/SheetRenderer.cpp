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
                   const PrintSettings& settings, int page, const CellElements& cellElements) {
    painter.save();
    painter.resetTransform();
    const QPaintDevice* target = painter.device();
    painter.fillRect(QRect(0, 0, target->width(), target->height()), Qt::white);

    const QPointF offsets = SheetOffsets(settings, device.printerOffset);
    const std::vector<PageCell> cells = PageCells(settings, page, doc.CardWidth(), doc.CardHeight(), offsets);
    std::vector<CElement*> whole;
    if (!cellElements)
        for (const auto& e : doc.Elements())
            whole.push_back(e.get());
    const auto elementsOf = [&](int index) { return cellElements ? cellElements(index) : &whole; };
    {
        CGraphics g(painter, device.dotsPerUnit);
        // The cells take the colour of the side shown in the editor, whichever side prints.
        const CBrush cellFill = CBrush::Solid(doc.BackgroundColor(doc.CurrentSide()));
        const CPen markPen{0xFF000000, 1.0, 0};
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const PageCell& cell = cells[static_cast<std::size_t>(i)];
            if (!elementsOf(i))
                continue;
            g.FillRectangle(cellFill, QRectF(cell.rect));
            for (const QLine& mark : CutMarks(settings, cell))
                g.DrawLine(markPen, mark.p1(), mark.p2());
        }
    }
    const int side = settings.SideOnPage(page);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const std::vector<CElement*>* elements = elementsOf(i);
        if (!elements)
            continue;
        for (CElement* element : *elements) {
            if (side == 0 || element->m_side == side)
                element->DrawPlacedOnDC(painter, cells[static_cast<std::size_t>(i)].placement, device.dotsPerUnit);
        }
    }
    painter.restore();
}

}  // namespace quillon
