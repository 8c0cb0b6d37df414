#pragma once
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "export/printshop/PdfX4.h"
#include "export/printshop/PrintShopGeometry.h"

namespace quillon {

class CElement;
class CQuillonDoc;

// Writes a print-shop PDF page by page: every page a card side on the same boxes, drawn with Qt's
// PDF engine into memory, then finished as PDF/X-4 with its page boxes and saved atomically. The export of a design
// and a team merge both write through it.
class PrintShopWriter {
public:
    PrintShopWriter(const PrintShopBoxes& boxes, PdfX4Settings settings);
    ~PrintShopWriter();

    // Draws one side of a design, or of a card's own elements over the design's sides, as the next page.
    void AddSide(CQuillonDoc& doc, int side);
    void AddSide(const CQuillonDoc& doc, const std::vector<CElement*>& elements, int side);
    int Pages() const { return m_pages; }

    // Finishes the file (boxes, colours, output intent) and writes it; the message when nothing was written.
    std::optional<QString> Save(const QString& path);

private:
    void NextPage();

    PrintShopBoxes m_boxes;
    PdfX4Settings m_settings;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
};

}  // namespace quillon
