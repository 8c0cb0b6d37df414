#include "elements/PictureDecoder.h"
#include "export/encoders/ImageEncoders.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

using namespace quillon;

namespace {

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
    if (QByteArray(format) == "gif")
        EncodeGif(Sample(), buffer);
    else
        QImageWriter(&buffer, format).write(Sample());
    return buffer.data();
}

// A PNG that promises width x height pixels but holds no image data.
QByteArray PngHeaderOnly(quint32 width, quint32 height) {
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
    EXPECT_TRUE(DecodePicture(Encoded("png").left(60)).isNull());
    // 50000 x 50000 would need 10 GB: refused from the header, before decoding.
    EXPECT_TRUE(DecodePicture(PngHeaderOnly(50000, 50000)).isNull());
    EXPECT_TRUE(LoadPictureFile(QStringLiteral("/nonexistent/picture.png")).isNull());
}
