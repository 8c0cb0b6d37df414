#include "printing/SheetRenderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include "document/QuillonDoc.h"
#include "elements/graphics/Graphics.h"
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

    const QPointF offsets = SheetOffsets(settings, device.printerOffset);
    std::vector<PageCell> cells = PageCells(settings, page, doc.CardWidth(), doc.CardHeight(), offsets);
    std::vector<std::vector<QLine>> marks;
    for (const PageCell& cell : cells)
        marks.push_back(CutMarks(settings, cell));
    std::vector<CElement*> whole;
    if (!cellElements)
        for (const auto& e : doc.Elements())
            whole.push_back(e.get());
    const auto elementsOf = [&](size_t index) { return cellElements ? cellElements(int(index)) : &whole; };
    // A turned-over back: each cell and its marks go where the back of their front lies; the
    // elements follow their cell through a shift of the whole drawing.
    std::vector<QPoint> shifts(cells.size());
    if (settings.MirrorsPage(page)) {
        const SheetTurnover turnover = device.Turnover();
        for (size_t i = 0; i < cells.size(); ++i) {
            const QRect back = turnover.Map(cells[i].rect);
            shifts[i] = back.topLeft() - cells[i].rect.topLeft();
            cells[i].rect = back;
            for (QLine& mark : marks[i])
                mark = turnover.Map(mark);
        }
    }
    {
        CGraphics g(painter, device.dotsPerUnit);
        // Each page takes the background of the side it prints; the front's when every element prints.
        const CBrush cellFill = CBrush::Solid(doc.BackgroundColor(side == 2 ? 2 : 1));
        const CPen markPen{0xFF000000, 1.0, 0};
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!elementsOf(i))
                continue;
            g.FillRectangle(cellFill, QRectF(cells[i].rect));
            for (const QLine& mark : marks[i])
                g.DrawLine(markPen, mark.p1(), mark.p2());
        }
    }
    const QTransform page0 = painter.transform();
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<CElement*>* elements = elementsOf(i);
        if (!elements)
            continue;
        painter.setTransform(QTransform::fromTranslate(shifts[i].x() * device.dotsPerUnit,
                                                       shifts[i].y() * device.dotsPerUnit) *
                             page0);
        for (CElement* element : *elements) {
            if (side == 0 || element->m_side == side)
                element->DrawPlacedOnDC(painter, cells[i].placement, device.dotsPerUnit);
        }
    }
    painter.restore();
}

}  // namespace quillon
