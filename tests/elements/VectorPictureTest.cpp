#include "elements/PictureDecoder.h"
#include "elements/PictureElements.h"
#include "elements/PictureFiles.h"
#include "elements/VectorPicture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

using namespace quillon;

namespace {

// A 192 x 96 CSS-pixel logo (2 x 1 inch): red left half, transparent right half.
const QByteArray kLogo =
    R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="192" height="96">)"
    R"(<rect x="0" y="0" width="96" height="96" fill="#ff0000"/></svg>)";

QByteArray Gzip(const QByteArray& bytes) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, bytes.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray Nested(int depth) {
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)";
    for (int i = 0; i < depth; ++i) svg += "<g>";
    for (int i = 0; i < depth; ++i) svg += "</g>";
    return svg + "</svg>";
}

}  // namespace

TEST(VectorPicture, OwnSizeIsCssPixelsAtNinetySixPerInch) {
    EXPECT_EQ(VectorPictureSize(kLogo), QSize(200, 100));
    EXPECT_EQ(VectorPictureSize(Gzip(kLogo)), QSize(200, 100));  // .svgz
}

TEST(VectorPicture, DrawnAtSixHundredDpiForThePlacedSize) {
    const QImage image = RenderVectorPicture(kLogo, QSize(100, 50));  // placed at 1 x 0.5 inch
    ASSERT_EQ(image.size(), QSize(600, 300));
    EXPECT_EQ(image.pixel(100, 150), 0xFFFF0000);
    EXPECT_EQ(qAlpha(image.pixel(500, 150)), 0);
}

TEST(VectorPicture, AHugeDeclaredSizeIsCappedToTheLargestCard) {
    const QByteArray huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000000" height="4500000"/>)";
    ASSERT_EQ(VectorPictureSize(huge), QSize(500, 250));
    const QImage image = RenderVectorPicture(huge, QSize(100000, 100000));
    EXPECT_LE(image.width(), kMaxVectorPictureSide);
    EXPECT_LE(image.height(), kMaxVectorPictureSide);
}

TEST(VectorPicture, HostileDocumentsAreRefused) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"deep nesting", Nested(5000)},
        {"an entity expansion",
         R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;">]>)"
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><text>&b;</text></svg>)"},
        {"a linked picture file",
         R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="9" )"
         R"(height="9"><image xlink:href="/dev/zero" width="9" height="9"/></svg>)"},
        {"a compressed bomb", Gzip(QByteArray(40 * 1024 * 1024, ' ') + kLogo)},
        {"a broken compressed file", Gzip(kLogo).left(20)},
        {"another root element", R"(<html><svg width="10" height="10"/></html>)"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(VectorPictureSize(c.bytes)) << c.what;
        EXPECT_TRUE(RenderVectorPicture(c.bytes, QSize(100, 100)).isNull()) << c.what;
        EXPECT_TRUE(DecodePicture(c.bytes).isNull()) << c.what;
    }
    EXPECT_TRUE(VectorPictureSize(Nested(40))) << "ordinary grouping stays accepted";
}

TEST(VectorPicture, ALogoIsPlacedLikeABitmapOfItsOwnSizeButKeepsSixTimesThePixels) {
    QTemporaryDir dir;
    QFile file(dir.filePath("logo.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLogo);
    file.close();
    // Fits on a 3.5 x 2 inch card as it is: 2 x 1 inch, drawn at 600 DPI.
    const auto logo = LoadLogoPicture(file.fileName(), QPoint(60, 60), 350, 200);
    EXPECT_EQ(logo->GetRect(), (ElementRect{60, 60, 260, 160}));
    EXPECT_EQ(logo->m_picture.size(), QSize(1200, 600));
    // Shrunk in the same steps as a bitmap on a card too small for it, then drawn for that size.
    const auto shrunk = LoadLogoPicture(file.fileName(), QPoint(60, 60), 150, 150);
    const QSize placed = CBtImage::FittedSize(QSize(200, 100), 150, 150);
    EXPECT_EQ(shrunk->GetRect().width(), placed.width());
    EXPECT_EQ(shrunk->m_picture.size(), placed * 6);
    // A background fills the card at 600 DPI.
    EXPECT_EQ(LoadBackgroundPicture(file.fileName(), QSize(350, 200)).size(), QSize(2100, 1200));
}
