/*
 * Exercises the handle-based PDF writer by building files from BMP pages and reading them back.
 * WritePdf drives the whole call sequence from CreatePdf to FreePdf. The tests then check page
 * boxes, page count and corner colours through poppler, and recover the image stream with
 * DecodeImage to compare pixels exactly. They also check that failing inputs leave neither an
 * output file nor a temporary one. The helpers write RGB888 BMPs into a temporary directory, so
 * every page source is a file on disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "export/PdfProbe.h"
#include "export/pdf/PdfGen.h"
#include "export/pdf/PdfWriter.h"

using namespace quillon;
using namespace quillon::pdf;

namespace {
QString SaveBmp(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.path() + "/" + name;
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"));
    return path;
}

QImage Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The n-th image stream of a PDF file written by PdfWriter, decoded back to pixels.
QImage DecodeImage(const QByteArray& pdf, int n = 0) {
    qsizetype dict = -1;
    // Each pass searches just past the previous match, starting from offset 0, so after n + 1
    // passes dict sits on the n-th (0-based) image dictionary.
    for (int i = 0; i <= n; ++i)
        dict = pdf.indexOf("/Subtype /Image", dict + 1);
    if (dict < 0)
        return {};
    // Width, Height and Length are taken from the 300 bytes after the Subtype key, so these keys
    // must be written close to it.
    const QString header = QString::fromLatin1(pdf.mid(dict, 300));
    auto field = [&](const char* name) {
        return QRegularExpression(QString("/%1 (\\d+)").arg(name)).match(header).captured(1).toLongLong();
    };
    const int w = int(field("Width"));
    const int h = int(field("Height"));
    // Three bytes per pixel; for the 101 x 37 noise image that is 11211 bytes.
    const quint32 expected = quint32(w) * quint32(h) * 3;
    // The data starts after the 7 bytes of "stream\n" and runs for the dictionary's Length, which
    // is expected to be one zlib stream.
    QByteArray stream = pdf.mid(pdf.indexOf("stream\n", dict) + 7, field("Length"));
    // qUncompress takes the expected size in front of the zlib stream.
    stream.prepend(QByteArray(4, '\0'));
    // Writes the size big-endian: 11211 is 0x2BCB, giving the bytes 00 00 2B CB.
    for (int i = 0; i < 4; ++i)
        stream[i] = char(expected >> (24 - 8 * i));
    const QByteArray rgb = qUncompress(stream);
    // A short or failed inflate gives a null image, so the pixel comparison fails instead of
    // reading past the buffer.
    if (rgb.size() != qsizetype(expected))
        return {};
    // The stride is exactly w * 3, matching rows with no padding; convertToFormat returns a new
    // image, so nothing points into rgb after it goes out of scope.
    return QImage(reinterpret_cast<const uchar*>(rgb.constData()), w, h, w * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

// Sizes are in tenths of a millimetre, and each page image is stretched over the whole page. The
// result is the first drawing error, or otherwise EndDoc's result.
int WritePdf(const QString& out, int widthTenths, int heightTenths, const QStringList& pages) {
    const int h = CreatePdf(0, 0);
    SetStrProp(h, kProducer, "Quillon");
    SetNumProp(h, kPageWidth, widthTenths);
    SetNumProp(h, kPageHeight, heightTenths);
    SetNumProp(h, kCompression, 1);
    SetStrProp(h, kOutputPath, out);
    int rc = BeginDoc(h);
    for (int i = 0; rc == 0 && i < pages.size(); ++i) {
        // The first page needs no NewPage call; each later one does.
        if (i > 0)
            NewPage(h);
        rc = StretchDrawFromFile(h, 0, 0, widthTenths, heightTenths, pages[i]);
    }
    // EndDoc and FreePdf run even after a failed page, so the handle is always released.
    const int end = EndDoc(h);
    FreePdf(h);
    return rc != 0 ? rc : end;
}
}  // namespace

TEST(PdfWriter, PagesHaveTheExactSizeAndKeepTheirOrder) {
    QTemporaryDir dir;
    const QString red = SaveBmp(dir, "1.bmp", Solid(50, 25, qRgb(255, 0, 0)));
    const QString blue = SaveBmp(dir, "2.bmp", Solid(50, 25, qRgb(0, 0, 255)));
    const QString out = dir.path() + "/out.pdf";
    ASSERT_EQ(WritePdf(out, 2158, 2793, {red, blue}), 0);

    // A letter sheet at 300 DPI: 2158 x 2793 tenths of a millimetre, kept fractional in points.
    const QByteArray pdf = ReadAll(out);
    // 2158 tenths of a millimetre is 215.8 / 25.4 * 72 = 611.7165 pt, and 2793 gives 791.7165 pt.
    // The count is 2, one MediaBox per page.
    EXPECT_EQ(pdf.count("/MediaBox [0 0 611.7165 791.7165]"), 2) << pdf.left(400).constData();
    ASSERT_EQ(test::PdfPageCount(out), 2);
    // At 20 DPI a page is about 170 x 220 pixels; probing one pixel in from each corner keeps
    // clear of anti-aliased edges.
    const QImage first = test::RasterisePdfPage(out, 1, 20);
    const QImage second = test::RasterisePdfPage(out, 2, 20);
    ASSERT_FALSE(first.isNull());
    // Each image fills its page corner to corner.
    for (QPoint p : {QPoint(1, 1), QPoint(first.width() - 2, first.height() - 2)}) {
        EXPECT_EQ(first.pixel(p), qRgb(255, 0, 0));
        EXPECT_EQ(second.pixel(p), qRgb(0, 0, 255));
    }
}

TEST(PdfWriter, ImagesAreStoredWithoutLoss) {
    // Noise defeats any lossy coder; rows of odd width check the BMP row padding.
    QImage noise(101, 37, QImage::Format_RGB32);
    auto* rng = QRandomGenerator::global();
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xFF000000u | (rng->generate() & 0xFFFFFFu));
    QTemporaryDir dir;
    const QString bmp = SaveBmp(dir, "noise.bmp", noise);
    const QString out = dir.path() + "/noise.pdf";
    // 101 x 37 pixels on 101 x 37 hundredths of an inch: one pixel per dot at 100 DPI.
    ASSERT_EQ(WritePdf(out, 101 * 254 / 100, 37 * 254 / 100, {bmp}), 0);
    const QByteArray pdf = ReadAll(out);
    // Flate is lossless and DCTDecode is JPEG, so its absence rules out a lossy copy.
    EXPECT_TRUE(pdf.contains("/Filter /FlateDecode"));
    EXPECT_FALSE(pdf.contains("/DCTDecode"));

    // Exact equality: a single changed pixel fails.
    EXPECT_EQ(DecodeImage(pdf), noise);
}

TEST(PdfWriter, LargeImagesAreDeflatedInPiecesThatJoinIntoOneStream) {
    // Big enough to be cut into pieces on every machine with more than one core.
    QImage big(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, qRgb(x & 255, y & 255, (x * y) & 255));
    QTemporaryDir dir;
    const QString bmp = SaveBmp(dir, "big.bmp", big);
    const QString out = dir.path() + "/big.pdf";
    // 4064 x 3048 tenths of a millimetre; the result must still inflate as one zlib stream to
    // every original pixel.
    ASSERT_EQ(WritePdf(out, 1600 * 254 / 100, 1200 * 254 / 100, {bmp}), 0);
    EXPECT_EQ(DecodeImage(ReadAll(out)), big);
}

TEST(PdfWriter, FailuresLeaveNoFileBehind) {
    QTemporaryDir dir;
    const QString bmp = SaveBmp(dir, "1.bmp", Solid(8, 8, qRgb(0, 0, 0)));
    QFile junk(dir.path() + "/junk.bmp");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BM not really a bitmap");
    junk.close();

    // Each case must fail at a different point: creating the output, opening the page file, or
    // reading a file whose header alone looks like a BMP.
    struct Case {
        const char* name;
        QString out;
        QString page;
    } cases[] = {
        {"unwritable folder", dir.path() + "/missing/out.pdf", bmp},
        {"page file missing", dir.path() + "/a.pdf", dir.path() + "/none.bmp"},
        {"page file damaged", dir.path() + "/b.pdf", junk.fileName()},
    };
    for (const Case& c : cases) {
        EXPECT_NE(WritePdf(c.out, 100, 100, {c.page}), 0) << c.name;
        EXPECT_FALSE(QFileInfo::exists(c.out)) << c.name;
    }
    // Only 1.bmp and junk.bmp may remain; the missing folder was never created and would not be
    // listed as a file anyway.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary files either
}
