/*
 * Writes a PDF 1.4 file of raster pages straight into an AtomicFile. Each image and page becomes a
 * numbered object as soon as it is complete, and its byte offset goes into m_offsets. Objects 1 to
 * 3 are held back for the catalog, page tree and info, which EndDoc writes last along with the
 * cross-reference table and trailer. Calls go in order: properties, BeginDoc, drawing and NewPage,
 * then EndDoc. The first failed write sets m_failed, which stops all later work and makes EndDoc
 * discard the file.
 */
#include "export/pdf/PdfWriter.h"

#include "core/AtomicFile.h"
#include "export/pdf/ParallelDeflate.h"

namespace quillon::pdf {
namespace {
// Deflate levels of the page pictures, with compression on and off.
constexpr int kFastest = 1;
constexpr int kStored = 0;


// Four decimals with trailing zeros and the dot removed: 12.5 gives "12.5", 612.0 gives "612", and
// -0.00001 gives "-0", which becomes "0".
QByteArray Num(double v) {
    QByteArray s = QByteArray::number(v, 'f', 4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? "0" : s;
}

// A PDF text string: printable ASCII kept, everything else escaped as octal.
QByteArray PdfString(const QString& text) {
    QByteArray out = "(";
    // Characters outside Latin-1 become '?' in toLatin1 before escaping.
    for (char c : text.toLatin1()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\')
            out += '\\' + QByteArray(1, c);
        else if (u < 32 || u > 126)
            out += '\\' + QByteArray::number(u, 8).rightJustified(3, '0');
        else
            out += c;
    }
    return out + ")";
}
}  // namespace

double PdfWriter::ToPoints(double length) const {
    // 72 points per inch and 254 tenths of a millimetre per inch: the default width 2159 gives
    // 2159 / 254 x 72 = 612 pt and the height 2794 gives 792 pt.
    return m_unit == kInch100000 ? length / 100000.0 * 72.0 : length / 254.0 * 72.0;
}

PdfWriter::PdfWriter() = default;
PdfWriter::~PdfWriter() = default;  // an unfinished file is discarded

void PdfWriter::SetStrProp(int property, const QString& value) {
    if (property == kOutputPath)
        m_path = value;
    else if (property == kProducer)
        m_producer = value;
}

void PdfWriter::SetNumProp(int property, int value) {
    // Any nonzero compression value compresses. Unknown units and sizes of zero or less are
    // ignored. Page size is read at each NewPage and the unit at each draw, so settings changed
    // after BeginDoc apply to later pages.
    if (property == kCompression)
        m_compression = value;
    else if (property == kMeasureUnit && (value == kTenthsMm || value == kInch100000))
        m_unit = value;
    else if (property == kPageWidth && value > 0)
        m_pageWidth = value;
    else if (property == kPageHeight && value > 0)
        m_pageHeight = value;
}

void PdfWriter::Write(const QByteArray& bytes) {
    // After the first short write nothing more is written; the flag alone decides that EndDoc
    // throws the file away.
    if (!m_failed && m_file->Device().write(bytes) != bytes.size())
        m_failed = true;
}

int PdfWriter::BeginObject() {
    // The offset is taken before the header is written. The object number is the vector's new
    // size, so with three numbers reserved the first image or page is object 4.
    m_offsets.push_back(m_file->Device().pos());
    const int number = int(m_offsets.size());
    Write(QByteArray::number(number) + " 0 obj\n");
    return number;
}

bool PdfWriter::BeginDoc() {
    // A writer makes at most one document, and it needs an output path.
    if (m_file || m_path.isEmpty())
        return false;
    m_file = std::make_unique<AtomicFile>(m_path);
    if (!m_file->Open()) {
        m_file.reset();
        return false;
    }
    // The second line is the usual comment of high bytes that marks the file as binary.
    Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // Catalog, page tree and info are written last; their numbers are kept free.
    m_offsets.assign(3, 0);
    NewPage();
    return !m_failed;
}

void PdfWriter::NewPage() {
    if (!m_file || m_failed)
        return;
    // The previous page's content and page objects are written before the new page replaces
    // m_page.
    FinishPage();
    m_page = Page{ToPoints(m_pageWidth), ToPoints(m_pageHeight), {}, {}};
    m_pageOpen = true;
}

int PdfWriter::StretchDrawFromFile(int x, int y, int width, int height, const QString& bmpPath) {
    if (!m_file || m_failed || !m_pageOpen)
        return 1;
    const std::optional<ZlibPieces> pixels = DeflateBmp(bmpPath, m_compression ? kFastest : kStored);
    if (!pixels) {
        m_failed = true;  // a document with a missing page is not written at all
        return 2;
    }
    const int image = BeginObject();
    // /Length is the sum of all the pieces, matching exactly the bytes written between "stream"
    // and "endstream".
    Write("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(pixels->width) + " /Height " +
          QByteArray::number(pixels->height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode" +
          " /Length " + QByteArray::number(pixels->Size()) + " >>\nstream\n");
    for (const QByteArray& part : pixels->parts)
        Write(part);
    Write("\nendstream\nendobj\n");
    if (m_failed)
        return 3;

    const double w = ToPoints(width);
    const double h = ToPoints(height);
    const double left = ToPoints(x);
    // PDF measures up from the bottom while callers measure down from the top. For example, on a
    // 792 pt page, an image at y = 0 with h = 792 gets bottom 0.
    const double bottom = m_page.heightPt - ToPoints(y) - h;
    // The cm matrix stretches the image's unit square to w x h at (left, bottom); q and Q keep
    // that matrix from reaching the next image.
    m_page.content += "q " + Num(w) + " 0 0 " + Num(h) + " " + Num(left) + " " + Num(bottom) + " cm /Im" +
                      QByteArray::number(image) + " Do Q\n";
    m_page.images.push_back(image);
    return 0;
}

void PdfWriter::FinishPage() {
    if (!m_pageOpen)
        return;
    m_pageOpen = false;
    // The content stream comes first so the page object can refer to it; each image is named /ImN,
    // with N its own object number.
    const int content = BeginObject();
    Write("<< /Length " + QByteArray::number(m_page.content.size()) + " >>\nstream\n" + m_page.content +
          "endstream\nendobj\n");
    QByteArray xobjects;
    for (int image : m_page.images)
        xobjects += "/Im" + QByteArray::number(image) + " " + QByteArray::number(image) + " 0 R ";
    const int page = BeginObject();
    // /Parent 2 0 R refers to the page tree before it exists; the cross-reference table resolves
    // it at the end.
    Write("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(m_page.widthPt) + " " + Num(m_page.heightPt) +
          "] /Resources << /XObject << " + xobjects + ">> >> /Contents " + QByteArray::number(content) +
          " 0 R >>\nendobj\n");
    m_pageObjects.push_back(page);
}

bool PdfWriter::EndDoc() {
    if (!m_file)
        return false;
    if (m_failed) {
        m_file.reset();  // discards what was written
        return false;
    }
    FinishPage();
    QByteArray kids;
    for (int page : m_pageObjects)
        kids += QByteArray::number(page) + " 0 R ";
    // Object n's offset sits at index n - 1, so the page tree's goes to index 1.
    m_offsets[kPages - 1] = m_file->Device().pos();
    Write("2 0 obj\n<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(m_pageObjects.size())) +
          " >>\nendobj\n");
    m_offsets[kCatalog - 1] = m_file->Device().pos();
    Write("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    m_offsets[kInfo - 1] = m_file->Device().pos();
    Write("3 0 obj\n<< /Producer " + PdfString(m_producer) + " >>\nendobj\n");

    const qint64 xref = m_file->Device().pos();
    // Entry count is objects + 1 for the free object 0. Each entry is exactly 20 bytes: a 10-digit
    // offset, a 5-digit generation, a type letter, a space and a newline.
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size() + 1)) + "\n0000000000 65535 f \n";
    for (qint64 offset : m_offsets)
        table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    Write(table + "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size() + 1)) +
          " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
    // The file is committed only when no write failed; resetting it afterwards drops an
    // uncommitted file.
    const bool ok = !m_failed && m_file->Commit();
    m_file.reset();
    m_failed = true;  // the document is finished
    return ok;
}

}  // namespace quillon::pdf
