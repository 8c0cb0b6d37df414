#include "printing/SheetRenderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include "document/QuillonDoc.h"
#include "elements/graphics/Graphics.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetImposition.h"

namespace quillon {

bool BackSideInUse(const CQuillonDoc& doc) {
    if (doc.SideCount() == 2)
        return true;
    for (const auto& e : doc.Elements())
        if (e->m_side == 2)
            return true;
    return false;
}

SheetTurnover SheetDevice::Turnover() const { return SheetTurnover(paper, printerOffset * 100); }

void BeginSheetPage(QPainter& painter, const SheetDevice& device, bool backPage) {
    painter.resetTransform();
    const QPaintDevice* target = painter.device();
    painter.fillRect(QRect(0, 0, target->width(), target->height()), Qt::white);
    painter.setTransform(
        CalibrationTransform(device.calibration, backPage, device.printerOffset, device.dotsPerUnit * 100));
}

void DrawSheetPage(QPainter& painter, const SheetDevice& device, const CQuillonDoc& doc,
                   const PrintSettings& settings, int page, const CellElements& cellElements) {
    painter.save();
    const int side = settings.SideOnPage(page);
    const bool backPage = settings.sideToPrint == PrintSide::Both && side == 2;
    BeginSheetPage(painter, device, backPage);

    const SheetCards cards = SheetCardsOf(settings, doc);
    std::vector<PageCell> cells = PageCells(settings, page, cards.cell, cards.card, device.printerOffset * 100);
    std::vector<std::vector<QLineF>> marks;
    for (const PageCell& cell : cells)
        marks.push_back(CutMarks(settings, cell));
    // A turned-over back: each card and its marks go where the back of their front lies.
    if (settings.MirrorsPage(page)) {
        const SheetTurnover turnover = device.Turnover();
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i].rect = turnover.Map(cells[i].rect);
            for (QLineF& mark : marks[i])
                mark = turnover.Map(mark);
        }
    }
    std::vector<CElement*> whole;
    if (!cellElements)
        for (const auto& e : doc.Elements())
            whole.push_back(e.get());
    const auto elementsOf = [&](size_t index) { return cellElements ? cellElements(int(index)) : &whole; };
    {
        CGraphics g(painter, device.dotsPerUnit);
        // Each page takes the background of the side it prints; the front's when every element prints.
        const CBrush cellFill = CBrush::Solid(doc.BackgroundColor(side == 2 ? 2 : 1));
        for (size_t i = 0; i < cells.size(); ++i)
            if (elementsOf(i))
                g.FillRectangle(cellFill, cells[i].rect);
        // The marks lie outside the cards: drawn after every fill, none of them is covered by one.
        const CPen markPen{0xFF000000, 1.0, 0};
        for (size_t i = 0; i < cells.size(); ++i)
            if (elementsOf(i))
                for (const QLineF& mark : marks[i])
                    g.DrawLine(markPen, mark.p1(), mark.p2());
    }
    // Each card's elements are drawn at its cell, where the design's card corner (50, 50) lands on
    // the cell's corner, and are clipped to the card.
    const QTransform page0 = painter.transform();
    const double scale = device.dotsPerUnit;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<CElement*>* elements = elementsOf(i);
        if (!elements)
            continue;
        const QRectF& card = cells[i].rect;
        painter.setTransform(page0);
        painter.setClipRect(QRectF(card.topLeft() * scale, card.size() * scale));
        painter.translate((card.left() - CQuillonDoc::kCardOrigin) * scale, (card.top() - CQuillonDoc::kCardOrigin) * scale);
        for (CElement* element : *elements) {
            if (side == 0 || element->m_side == side)
                element->DrawPlacedOnDC(painter, Placement{}, scale);
        }
    }
    painter.setClipping(false);
    painter.restore();
}

}  // namespace quillon
