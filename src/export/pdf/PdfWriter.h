#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace quillon {
class AtomicFile;
}

namespace quillon::pdf {

// Numbered properties of a PDF document, set before BeginDoc.
enum Property {
    kOutputPath = 10,    // string: the file to write
    kProducer = 19,      // string: the document's producer
    kCompression = 31,   // number: 1 compresses images (Flate), 0 stores them
    kPageHeight = 34,    // number: page height in the measure unit
    kPageWidth = 36,     // number: page width in the measure unit
    kMeasureUnit = 40,   // number: the unit of page sizes and placements, kTenthsMm or kInch100000
};

// Measure units: tenths of a millimetre (the default), or hundred-thousandths of an inch.
enum MeasureUnit { kTenthsMm = 0, kInch100000 = 1 };

// A PDF document of whole-page raster images. Pages take the page size set when they begin.
// Images are compressed without loss. The file appears at the output path only when EndDoc
// completes, so a failed export leaves no partial file.
class PdfWriter {
public:
    PdfWriter();
    ~PdfWriter();

    void SetStrProp(int property, const QString& value);
    void SetNumProp(int property, int value);
    // Opens the output and starts the first page; false when the output cannot be created.
    bool BeginDoc();
    void NewPage();
    // Places a 24- or 32-bit BMP file stretched over (x, y, width, height), in the measure unit
    // from the page's top-left corner. Returns 0 on success.
    int StretchDrawFromFile(int x, int y, int width, int height, const QString& bmpPath);
    // Finishes the file; false when anything could not be written.
    bool EndDoc();

private:
    struct Page {
        double widthPt = 0;
        double heightPt = 0;
        QByteArray content;
        std::vector<int> images;
    };
    int BeginObject();
    void Write(const QByteArray& bytes);
    void FinishPage();

    QString m_path;
    QString m_producer;
    double ToPoints(double length) const;

    int m_compression = 1;
    int m_unit = kTenthsMm;
    int m_pageWidth = 2159;  // letter
    int m_pageHeight = 2794;
    std::unique_ptr<AtomicFile> m_file;
    bool m_failed = false;
    bool m_pageOpen = false;
    Page m_page;
    std::vector<qint64> m_offsets;  // byte offset of each object, object n at n - 1
    std::vector<int> m_pageObjects;
    static constexpr int kCatalog = 1;
    static constexpr int kPages = 2;
    static constexpr int kInfo = 3;
};

}  // namespace quillon::pdf
