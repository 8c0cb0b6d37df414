/*
 * Turns sheet pages into files. The caller calls BeginPage, draws, and calls EndPage for each
 * page, then calls Finish once. PdfPages writes all pages into one PDF through QPdfWriter on an
 * AtomicFile. ImagePages renders each page into a white image and writes it to its own numbered
 * AtomicFile. Both kinds put their files in place only in Finish, and ImagePages commits all its
 * pages together. DotsPerUnit and Paper use hundredths of an inch as the unit, since DotsPerUnit
 * is dots per inch divided by 100.
 */
#include "merge/MergePages.h"

#include <QFileInfo>
#include <QPageSize>

#include "core/AtomicFile.h"
#include "document/FileMessages.h"
#include "export/ExportFileTypes.h"
#include "export/ExportGeometry.h"
#include "export/encoders/SaveImage.h"
#include "printing/PrintJob.h"

namespace quillon {

namespace {
// The PDF's drawing resolution in dots per inch, so 12 dots make one hundredth of an inch.
constexpr int kPdfResolution = 1200;

// A PDF, by the export file-type table; any other output is pictures.
bool IsPdf(const QString& path) {
    const ExportFileType* type = ExportFileTypeOfPath(path);
    // A path with no known type counts as pictures, because a null type gives false.
    return type && !type->IsImage();
}

class PdfPages final : public MergePages {
public:
    PdfPages(const QString& path, QSizeF sheetInches) : m_path(path), m_file(path) {
        // A file that cannot be opened leaves m_pdf null, which Opened reports so that Open
        // returns nullptr.
        if (!m_file.Open())
            return;
        m_pdf = std::make_unique<QPdfWriter>(&m_file.Device());
        m_pdf->setCreator("Quillon");
        m_pdf->setResolution(kPdfResolution);
        SetSheetPaper(*m_pdf, sheetInches);
        m_pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    ~PdfPages() override {
        // The painter is destroyed before the writer it paints on.
        m_painter.reset();
        m_pdf.reset();
    }

    bool Opened() const { return m_pdf != nullptr; }

    QPainter& BeginPage() override {
        // The first page needs no newPage, because starting a painter on the writer begins the
        // first page.
        if (!m_painter) {
            m_painter = std::make_unique<QPainter>(m_pdf.get());
            // Pictures such as QR codes keep every pixel: no JPEG.
            m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
        } else {
            m_pdf->newPage();
        }
        return *m_painter;
    }
    // Pages stay inside the writer, so there is nothing to save per page.
    std::optional<QString> EndPage() override { return std::nullopt; }
    std::optional<QString> Finish() override {
        // end() completes the PDF before the writer is destroyed and the file is committed.
        if (m_painter)
            m_painter->end();
        m_painter.reset();
        m_pdf.reset();
        if (!m_file.Commit())
            return file_messages::WriteFailed(m_path);
        m_done = true;
        return std::nullopt;
    }
    double DotsPerUnit() const override { return kPdfResolution / 100.0; }
    QSizeF Paper() const override { return PaperUnits(m_pdf->pageLayout()); }
    QStringList Files() const override { return m_done ? QStringList{m_path} : QStringList{}; }

private:
    QString m_path;
    AtomicFile m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    bool m_done = false;
};

class ImagePages final : public MergePages {
public:
    ImagePages(const QString& path, QSize pixels, int dpi) : m_path(path), m_dpi(dpi), m_size(pixels) {}

    QPainter& BeginPage() override {
        // Every page starts as a fresh white RGB32 image; the format has no alpha, so unpainted
        // areas stay white.
        m_page = QImage(m_size, QImage::Format_RGB32);
        m_page.fill(Qt::white);
        m_painter = std::make_unique<QPainter>(&m_page);
        return *m_painter;
    }
    std::optional<QString> EndPage() override {
        // The painter is ended before the image is saved, so all drawing is in it.
        m_painter.reset();
        // The page number is the count of pages written so far plus one: the third page of
        // "out/cards.png" goes to "out/cards-003.png".
        auto file = std::make_unique<AtomicFile>(NumberedPagePath(m_path, static_cast<int>(m_pages.size()) + 1));
        const SaveImageResult saved = WriteImage(m_page, *file, m_dpi);
        // The image is released so that only one page's pixels are held at a time.
        m_page = QImage();
        if (!saved)
            return saved.message + "\n" + file->Path();
        m_pages.push_back(std::move(file));
        return std::nullopt;
    }
    // The pages wait beside their places until the last one is written, so that a run that fails
    // on the way changes no file that was there before it.
    std::optional<QString> Finish() override {
        // If committing fails, the whole output is reported by its base path, and m_files stays
        // empty.
        if (!CommitAll(m_pages))
            return file_messages::WriteFailed(m_path);
        for (const std::unique_ptr<AtomicFile>& page : m_pages)
            m_files.append(page->Path());
        return std::nullopt;
    }
    double DotsPerUnit() const override { return m_dpi / 100.0; }
    // Pixels times 100 divided by DPI gives hundredths of an inch: 2550 pixels at 300 DPI give
    // 850.
    QSizeF Paper() const override { return QSizeF(m_size) * 100.0 / m_dpi; }
    QStringList Files() const override { return m_files; }

private:
    QString m_path;
    int m_dpi;
    QSize m_size;
    QImage m_page;
    std::unique_ptr<QPainter> m_painter;
    std::vector<std::unique_ptr<AtomicFile>> m_pages;  // written, not yet in place
    QStringList m_files;                                 // in place
};
}  // namespace

QString NumberedPagePath(const QString& outputPath, int page) {
    const QFileInfo info(outputPath);
    const QString stem = info.path() + "/" + info.completeBaseName();
    // The page number is padded to three digits, and numbers past 999 simply grow longer.
    // completeBaseName drops only the last suffix, so "a.b.png" gives "a.b-001.png".
    return QStringLiteral("%1-%2.%3").arg(stem).arg(page, 3, 10, QChar('0')).arg(info.suffix());
}

std::optional<QString> MergePages::SheetRefusal(const QString& outputPath, QSizeF sheetInches, int dpi) {
    if (IsPdf(outputPath)) {
        // Written as a negation so that a NaN size, for which every comparison is false, is
        // refused too.
        if (!(sheetInches.width() > 0 && sheetInches.height() > 0 && sheetInches.width() <= kMaxSheetInches &&
              sheetInches.height() <= kMaxSheetInches))
            return quillon::SheetRefusal(sheetInches);
        return std::nullopt;
    }
    // An empty pixel size from SheetPixelSize is taken as too large to render.
    if (SheetPixelSize(sheetInches, dpi / 100.0).isEmpty())
        return QString::asprintf("A sheet of %.2f x %.2f inch is too large for an image at %d DPI.",
                                 sheetInches.width(), sheetInches.height(), dpi);
    return std::nullopt;
}

std::unique_ptr<MergePages> MergePages::Open(const QString& outputPath, QSizeF sheetInches, int dpi) {
    // The check is repeated so that a caller who skipped SheetRefusal still gets nullptr rather
    // than an output for a sheet that was refused.
    if (SheetRefusal(outputPath, sheetInches, dpi))
        return nullptr;
    if (IsPdf(outputPath)) {
        auto pdf = std::make_unique<PdfPages>(outputPath, sheetInches);
        if (!pdf->Opened())
            return nullptr;
        return pdf;
    }
    return std::make_unique<ImagePages>(outputPath, SheetPixelSize(sheetInches, dpi / 100.0), dpi);
}

}  // namespace quillon
