/*
 * Collects card sides as pages of an in-memory PDF that Qt draws at 1200 dots per inch. It then
 * hands those bytes to MakePdfX4 and writes the result as a whole file. The painter is made on the
 * first AddSide, and Save destroys both painter and PDF writer, so every AddSide must come before
 * Save.
 */
#include "export/printshop/PrintShopWriter.h"

#include <QPageSize>

#include <cmath>

#include "core/AtomicFile.h"
#include "document/FileMessages.h"
#include "export/printshop/PrintShopPage.h"

namespace quillon {

namespace {
// At 1200 dots per inch a point is 1200 / 72 ≈ 16.67 device units; this is the scale every page is
// drawn at.
constexpr int kResolution = 1200;
constexpr double kDotsPerPoint = kResolution / 72.0;
}  // namespace

// Qt sizes pages in whole points, so each page is the media box rounded up, with the drawing moved
// down to the page's bottom edge where the media box set afterwards begins.
PrintShopWriter::PrintShopWriter(const PrintShopBoxes& boxes, PdfX4Settings settings)
    : m_boxes(boxes), m_settings(std::move(settings)) {
    m_buffer.open(QIODevice::WriteOnly);
    m_pdf = std::make_unique<QPdfWriter>(&m_buffer);
    m_pdf->setTitle(m_settings.title);
    m_pdf->setCreator(QStringLiteral("Quillon"));
    m_pdf->setResolution(kResolution);
    // Subtracting 1e-6 keeps a media box that is whole up to rounding from gaining a point:
    // 255.0000001 gives 255, while 255.4 gives 256.
    const QSize page(static_cast<int>(std::ceil(boxes.media.width() - 1e-6)),
                     static_cast<int>(std::ceil(boxes.media.height() - 1e-6)));
    m_pdf->setPageSize(QPageSize(page, QString(), QPageSize::ExactMatch));
    m_pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
}

PrintShopWriter::~PrintShopWriter() = default;

void PrintShopWriter::NextPage() {
    // The first page begins with the painter opening on the writer, and only later pages need
    // newPage.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(m_pdf.get());
        m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
    } else {
        m_pdf->newPage();
    }
    // The transform is rebuilt for each page, then shifted down by the rounding gap. For example,
    // a media height of 254.3 points on a 255-point page moves the drawing 0.7 points, about 11.7
    // dots.
    m_painter->resetTransform();
    const double pageHeight = std::ceil(m_boxes.media.height() - 1e-6);
    m_painter->translate(0, (pageHeight - m_boxes.media.height()) * kDotsPerPoint);
    ++m_pages;
}

void PrintShopWriter::AddSide(CQuillonDoc& doc, int side) {
    NextPage();
    DrawPrintShopSide(*m_painter, kDotsPerPoint, doc, side, m_boxes);
}

void PrintShopWriter::AddSide(const CQuillonDoc& doc, const std::vector<CElement*>& elements, int side) {
    NextPage();
    DrawPrintShopSide(*m_painter, kDotsPerPoint, doc, elements, side, m_boxes);
}

std::optional<QString> PrintShopWriter::Save(const QString& path) {
    // Ending the painter finishes Qt's PDF in m_buffer before MakePdfX4 reads it.
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    const std::variant<QByteArray, QString> pdf = MakePdfX4(m_buffer.data(), m_settings, m_boxes);
    m_buffer.close();
    // The buffer is emptied whether or not the conversion succeeded.
    m_buffer.setData(QByteArray());
    if (const QString* error = std::get_if<QString>(&pdf))
        return *error;
    if (!WriteWholeFile(path, std::get<QByteArray>(pdf)))
        return file_messages::PdfWriteFailed(path);
    return std::nullopt;
}

}  // namespace quillon
