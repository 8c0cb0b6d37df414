/*
 * Checks DecodePicture and the file readers. A small sample picture is encoded in five formats and
 * must decode to ARGB32 at the same size and colour. Empty, non-picture, truncated and
 * oversized-header inputs must give null images. ReadPictureBytes must return nothing once a FIFO,
 * a large file or an endless device exceeds its byte cap. Encoded supplies the bytes for the
 * format cases, and PngHeaderOnly builds a PNG that declares a size but carries no pixel data.
 */
#include "elements/PictureDecoder.h"
#include "export/encoders/ImageEncoders.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

using namespace quillon;

namespace {

// The stripe on row 5 makes the picture non-uniform. The probe at (30, 20) reads the base colour,
// and a tolerance of 6 covers lossy JPEG.
QImage Sample() {
    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(QColor(200, 30, 60));
    for (int x = 0; x < 20; ++x)
        image.setPixelColor(x, 5, QColor(10, 220, 40));
    return image;
}

QByteArray Encoded(const char* format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // GIF goes through the project's EncodeGif encoder; every other format goes through
    // QImageWriter.
    if (QByteArray(format) == "gif")
        EncodeGif(Sample(), buffer);
    else
        QImageWriter(&buffer, format).write(Sample());
    return buffer.data();
}

// A PNG that promises width x height pixels but holds no image data.
QByteArray PngHeaderOnly(quint32 width, quint32 height) {
    // The output is the signature followed by a single IHDR chunk. That chunk holds its 13-byte
    // data length, then type plus data (4 + 4 + 5 bytes, with width and height big-endian at
    // offsets 4 and 8), then a CRC computed over type and data. No further chunk follows.
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    QByteArray ihdr("IHDR", 4);
    ihdr.append(4, '\0').append(4, '\0');
    qToBigEndian(width, ihdr.data() + 4);
    qToBigEndian(height, ihdr.data() + 8);
    ihdr.append("\x08\x02\x00\x00\x00", 5);
    QByteArray length(4, '\0'), crc(4, '\0');
    qToBigEndian(quint32(13), length.data());
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(ihdr.data()), uInt(ihdr.size()))), crc.data());
    return png + length + ihdr + crc;
}

}  // namespace

TEST(PictureDecoderTest, EveryRasterFormatDecodesToArgb32) {
    for (const char* format : {"bmp", "jpeg", "png", "tiff", "gif"}) {
        SCOPED_TRACE(format);
        const QImage image = DecodePicture(Encoded(format));
        ASSERT_EQ(image.size(), QSize(40, 30));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        const QColor c = image.pixelColor(30, 20);
        EXPECT_NEAR(c.red(), 200, 6);
        EXPECT_NEAR(c.green(), 30, 6);
        EXPECT_EQ(c.alpha(), 255);
    }
}

TEST(PictureDecoderTest, RefusesWhatIsNoPictureOrTooLarge) {
    EXPECT_TRUE(DecodePicture(QByteArray()).isNull());
    EXPECT_TRUE(DecodePicture(QByteArray("not a picture at all")).isNull());
    // Cutting the PNG to its first 60 bytes leaves a valid start but incomplete data.
    EXPECT_TRUE(DecodePicture(Encoded("png").left(60)).isNull());
    // 50000 x 50000 would need 10 GB: refused from the header, before decoding.
    EXPECT_TRUE(DecodePicture(PngHeaderOnly(50000, 50000)).isNull());
    EXPECT_TRUE(LoadPictureFile(QStringLiteral("/nonexistent/picture.png")).isNull());
}

// A picture is read no further than the cap, whatever the file is: a device without end, a pipe
// that keeps writing, or a file larger than the cap.
TEST(PictureDecoderTest, PictureFilesAreReadUpToACap) {
    QTemporaryDir dir;
    constexpr qint64 kCap = 1 << 20;
    const QString fifo = dir.filePath("pipe");
    // Opening a FIFO for writing blocks until a reader opens it. So the writer thread waits until
    // ReadPictureBytes opens the path, and the join below depends on that happening.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // The writer stops when the reader closes its end (a broken pipe ends the write).
    std::thread writer([&] {
        // This setting is process-wide. It makes a write to the closed pipe fail instead of
        // killing the test process.
        signal(SIGPIPE, SIG_IGN);
        const int fd = open(fifo.toLocal8Bit().constData(), O_WRONLY);
        const QByteArray chunk(64 * 1024, 'x');
        // The writer stops after 4 MiB (four caps), on a failed write, or immediately if the open
        // failed.
        for (qint64 written = 0; fd >= 0 && written < 4 * kCap && write(fd, chunk.constData(), size_t(chunk.size())) > 0;)
            written += chunk.size();
        if (fd >= 0)
            close(fd);
    });
    EXPECT_TRUE(ReadPictureBytes(fifo, kCap).isEmpty()) << "a pipe writing past the cap";
    writer.join();

    QFile large(dir.filePath("large.png"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // The file is a whole PNG plus a full cap of zeros, so it is just over 1 MiB.
    large.write(Encoded("png") + QByteArray(kCap, '\0'));
    large.close();
    EXPECT_TRUE(ReadPictureBytes(large.fileName(), kCap).isEmpty()) << "a file past the cap";
    EXPECT_TRUE(ReadPictureBytes("/dev/zero", kCap).isEmpty()) << "a device without end";
    EXPECT_TRUE(LoadPictureFile("/dev/zero").isNull()) << "at the real cap";
    // At twice the cap the same file is returned whole.
    EXPECT_EQ(ReadPictureBytes(large.fileName(), 2 * kCap).size(), large.size()) << "within the cap";
}
