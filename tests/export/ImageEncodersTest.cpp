/*
 * Tests the image encoders. The file type is chosen from the path's extension, and each format is
 * saved with SaveImage and decoded back to compare size, resolution and pixels. Further tests
 * check JPEG and PNG header details, the banded PNG encoder on one and two threads, and failures
 * that must leave no new or changed file. TestPicture gives the same picture on every run, and
 * MeanAbsoluteError measures how far the lossy formats drift.
 */
#include "export/encoders/ImageEncoders.h"
#include "export/encoders/PngRows.h"
#include "export/encoders/SaveImage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>

using namespace quillon;

namespace {

// Gradients, a flat area and a noisy band: exercises every row filter.
QImage TestPicture(int w, int h, bool alpha = false) {
    // Without alpha the picture is built as RGB32 and converted to RGB888 on return. With alpha it
    // stays ARGB32, and its alpha varies with x.
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A fixed seed makes the noisy band identical on every run, so the error limits stay
    // repeatable.
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = qRgb(x * 255 / w, y * 255 / h, (x + y) % 256);
            if (x > w / 2 && y < h / 3)
                c = qRgb(20, 90, 200);
            // The noise test runs last, so the bottom third is noise even where the flat block's
            // columns reach it.
            if (y > 2 * h / 3)
                c = random.generate() | 0xFF000000;
            row[x] = alpha ? qRgba(qRed(c), qGreen(c), qBlue(c), (x * 7) % 256) : c;
        }
    }
    return alpha ? image : image.convertToFormat(QImage::Format_RGB888);
}

// Dots per metre times 0.0254 gives dots per inch: 300 DPI is stored as about 11811.
int DpiOf(const QImage& image) { return qRound(image.dotsPerMeterX() * 0.0254); }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Averages the absolute difference of every RGB byte, so 0 means identical pixels and alpha is
// ignored. Both images must have the same size.
double MeanAbsoluteError(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(x.constScanLine(row)[i] - y.constScanLine(row)[i]);
    return sum / (3.0 * x.width() * x.height());
}

class SaveImageTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

}  // namespace

// Extensions match in any case. "bmp2", "pdf" and a dot in a folder name give no encoder.
TEST(ImageFileTypeTest, ExtensionChoosesEncoderAndAnUnknownOneNone) {
    const struct {
        const char* path;
        std::optional<ImageFileType> type;
    } cases[] = {
        {"a/card.jpg", ImageFileType::Jpeg}, {"card.JPEG", ImageFileType::Jpeg},
        {"card.gif", ImageFileType::Gif},    {"card.tif", ImageFileType::Tiff},
        {"card.tiff", ImageFileType::Tiff},  {"Card.PNG", ImageFileType::Png},
        {"card.bmp", ImageFileType::Bmp},    {"card.pdf", std::nullopt},
        {"card.bmp2", std::nullopt},         {"my.png.dir/card", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageFileTypeForPath(QString::fromUtf8(c.path)), c.type) << c.path;
}

// Lossless formats must decode exactly. JPEG may drift by 1.5 and GIF by 9, since GIF holds at
// most 256 colours. GIF stores no resolution, so its DPI goes unchecked.
TEST_F(SaveImageTest, EveryFormatRoundTripsWithSizeAndResolution) {
    const QImage source = TestPicture(350, 200);
    const struct {
        const char* name;
        const char* format;
        double maxError;  // mean per-channel difference after decoding
        bool hasDpi;
    } cases[] = {
        {"card.bmp", "bmp", 0, true},  {"card.png", "png", 0, true},  {"card.tif", "tiff", 0, true},
        {"card.jpg", "jpeg", 1.5, true}, {"card.gif", "gif", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromUtf8(c.name));
        ASSERT_TRUE(SaveImage(source, path, 300));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage decoded = reader.read();
        ASSERT_EQ(decoded.size(), source.size());
        if (c.hasDpi)
            EXPECT_EQ(DpiOf(decoded), 300);
        EXPECT_LE(MeanAbsoluteError(source, decoded), c.maxError);
    }
}

TEST_F(SaveImageTest, AnExtensionWithoutAnEncoderFailsAndWritesNothing) {
    for (const char* name : {"sheet.pdf", "card.bmp2", "card"}) {
        const SaveImageResult result = SaveImage(TestPicture(10, 10), Path(name), 300);
        EXPECT_FALSE(result) << name;
        EXPECT_TRUE(result.message.startsWith("Failed to save.")) << name;
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name;
    }
}

// FF C0 starts the baseline frame header. The component count sits 9 bytes after the marker, and
// each component's sampling byte sits at 11 + 3 i. A value of 0x11 means 1 x 1, so no channel is
// subsampled. Bytes 6 to 10 are the JFIF identifier of the APP0 segment, and byte 13 is its
// density unit.
TEST_F(SaveImageTest, JpegHasNoChromaSubsampling) {
    const QString path = Path("card.jpg");
    ASSERT_TRUE(SaveImage(TestPicture(64, 48), path, 600));
    const QByteArray bytes = ReadAll(path);
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    ASSERT_EQ(bytes[sof + 9], 3);  // components
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(uchar(bytes[sof + 11 + i * 3]), 0x11) << "component " << i;
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(bytes[13], 1);  // density in dots per inch
}

// pHYs is the PNG chunk that holds the resolution, and the alpha must survive exactly.
TEST_F(SaveImageTest, PngKeepsAlphaAndCarriesPhys) {
    const QImage source = TestPicture(200, 150, true);
    const QString path = Path("logo.png");
    ASSERT_TRUE(SaveImage(source, path, 100));
    EXPECT_TRUE(ReadAll(path).contains("pHYs"));
    const QImage decoded(path);
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), source);
    EXPECT_EQ(DpiOf(decoded), 100);
}

// Many bands deflated on several threads must form one valid stream that
// decodes to the same pixels as a single-threaded encoding.
// A sheet of one card over and over deflates its repeated rows once; the rows above
// each copy (a different separator each time) must keep the copies apart where the
// row filter reads them.
TEST(PngEncoderTest, ParallelBandsDecodeIdentically) {
    // Each of the three copies is 1401 rows: a one-row separator in its own colour, then the
    // 1400-row card.
    const QImage card = TestPicture(2000, 1400);
    QImage sheet(2000, 3 * 1401, QImage::Format_RGB888);
    QPainter painter(&sheet);
    for (int i = 0; i < 3; ++i) {
        painter.fillRect(0, i * 1401, 2000, 1, QColor(40 * i, 200, 90 + 50 * i));
        painter.drawImage(0, i * 1401 + 1, card);
    }
    painter.end();
    // A picture with no repeated rows and the repeating sheet, each encoded on one thread and on
    // two. Both must decode to the source pixels.
    for (const QImage& source : {TestPicture(700, 1500), sheet}) {
        for (int threads : {1, 2}) {
            SCOPED_TRACE(testing::Message() << source.height() << " rows, threads " << threads);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(EncodePng(source, 300, buffer, threads));
            const QImage decoded = QImage::fromData(buffer.data(), "png");
            EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB888), source);
        }
    }
}

// Equal rows under different rows above filter differently: they are not the same.
TEST(PngEncoderTest, RowsAreTheSameOnlyWithTheSameRowAbove) {
    QImage image(50, 6, QImage::Format_RGB888);
    // Rows A B A C B A.
    const QRgb rows[] = {qRgb(1, 2, 3), qRgb(9, 9, 9), qRgb(1, 2, 3), qRgb(7, 7, 7), qRgb(9, 9, 9), qRgb(1, 2, 3)};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 50; ++x) image.setPixel(x, y, rows[y]);
    const PngRows png(image);
    const RowIdentity identity = png.Identity();
    EXPECT_TRUE(identity.same(2, 5, 1));   // A under B both times
    EXPECT_FALSE(identity.same(1, 4, 1));  // B under A, B under C
    EXPECT_FALSE(identity.same(0, 2, 1));  // the first row has no row above
    EXPECT_EQ(identity.print(2), identity.print(5));
    EXPECT_NE(identity.print(1), identity.print(4));
    EXPECT_NE(identity.print(0), identity.print(2));
}

// The 30 blues and the grey make 31 colours, well within a GIF palette, so the round trip must be
// exact.
TEST_F(SaveImageTest, GifKeepsAFewColoursExactly) {
    QImage source(90, 40, QImage::Format_RGB888);
    source.fill(QColor(250, 250, 250));
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 40; ++y)
            source.setPixelColor(x, y, QColor(x * 8, 10, 200));
    const QString path = Path("flat.gif");
    ASSERT_TRUE(SaveImage(source, path, 300));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB888), source);
}

// The saved BMP has no alpha, so fully transparent pixels come out opaque white rather than black.
TEST_F(SaveImageTest, TransparentAreasBecomeWhiteWithoutAlpha) {
    QImage source(8, 8, QImage::Format_ARGB32);
    source.fill(0x00000000);
    const QString path = Path("clear.bmp");
    ASSERT_TRUE(SaveImage(source, path, 300));
    EXPECT_EQ(QImage(path).pixel(3, 3), 0xFFFFFFFFu);
}

TEST_F(SaveImageTest, FailureReportsAndLeavesNoFile) {
    const SaveImageResult missingFolder = SaveImage(TestPicture(8, 8), Path("none/card.png"), 300);
    EXPECT_FALSE(missingFolder);
    EXPECT_EQ(missingFolder.message, "Failed to save.");

    // GIF cannot hold a 65536-pixel-wide picture: the old file stays untouched.
    const QString path = Path("wide.gif");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // GIF stores width in 16 bits, so 65536 columns cannot be written, and the file already at the
    // path must keep its "old" bytes.
    EXPECT_FALSE(SaveImage(QImage(65536, 1, QImage::Format_RGB888), path, 300));
    EXPECT_EQ(ReadAll(path), "old");
    // A null image must fail without creating the file.
    EXPECT_FALSE(SaveImage(QImage(), Path("null.png"), 300));
    EXPECT_FALSE(QFile::exists(Path("null.png")));
}
