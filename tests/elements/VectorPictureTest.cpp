/*
 * Tests the SVG picture path: VectorPictureSize reports a document's own size in element units,
 * RenderVectorPicture rasterises it at 600 DPI for a placed size, and DecodePicture turns picture
 * bytes into an image. Helpers build inputs in memory: plain and gzipped documents, deep nesting,
 * data URIs, small PNGs and fans of use elements. Refused documents must come back as a falsy size
 * or a null image, while ordinary documents beside them show the limits leave normal pictures
 * alone.
 */
#include "elements/PictureDecoder.h"
#include "elements/PictureElements.h"
#include "elements/PictureFiles.h"
#include "elements/VectorPicture.h"
#include "HostilePictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <zlib.h>

using namespace quillon;

namespace {

// A 192 x 96 CSS-pixel logo (2 x 1 inch): red left half, transparent right half.
const QByteArray kLogo =
    R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="192" height="96">)"
    R"(<rect x="0" y="0" width="96" height="96" fill="#ff0000"/></svg>)";

// Window bits of 16 + MAX_WBITS make zlib write the gzip header and trailer that .svgz files
// carry; a buffer sized by deflateBound lets one Z_FINISH call finish, and the result is cut to
// total_out.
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

// Returns a 10 x 10 document with depth groups opened and then closed, so only the nesting grows:
// 5000 is refused and 40 accepted below.
QByteArray Nested(int depth) {
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)";
    for (int i = 0; i < depth; ++i) svg += "<g>";
    for (int i = 0; i < depth; ++i) svg += "</g>";
    return svg + "</svg>";
}

}  // namespace

// 192 x 96 CSS pixels at 96 per inch are 2 x 1 inch, and the expected 200 x 100 counts 100 units
// to the inch; the gzipped copy must give the same.
TEST(VectorPicture, OwnSizeIsCssPixelsAtNinetySixPerInch) {
    EXPECT_EQ(VectorPictureSize(kLogo), QSize(200, 100));
    EXPECT_EQ(VectorPictureSize(Gzip(kLogo)), QSize(200, 100));  // .svgz
}

TEST(VectorPicture, DrawnAtSixHundredDpiForThePlacedSize) {
    const QImage image = RenderVectorPicture(kLogo, QSize(100, 50));  // placed at 1 x 0.5 inch
    // 100 x 50 units at 600 DPI is 6 pixels per unit, 600 x 300; the red square covers x below
    // 300, so (100, 150) is red and (500, 150) clear.
    ASSERT_EQ(image.size(), QSize(600, 300));
    EXPECT_EQ(image.pixel(100, 150), 0xFFFF0000);
    EXPECT_EQ(qAlpha(image.pixel(500, 150)), 0);
}

TEST(VectorPicture, AHugeDeclaredSizeIsCappedToTheLargestCard) {
    const QByteArray huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000000" height="4500000"/>)";
    // The declared 9000000 x 4500000 keeps its 2:1 shape when capped to 500 x 250; a render asked
    // for 100000 units a side stays within kMaxVectorPictureSide both ways.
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
    // Forty nested groups pass, so the depth limit lies between 40 and 5000.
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
    // The 200 x 100 logo fits the 350 x 200 card, so it keeps its size from (60, 60) to (260,
    // 160), and its picture holds 6 times that, 1200 x 600.
    EXPECT_EQ(logo->GetRect(), (ElementRect{60, 60, 260, 160}));
    EXPECT_EQ(logo->m_picture.size(), QSize(1200, 600));
    // Shrunk in the same steps as a bitmap on a card too small for it, then drawn for that size.
    const auto shrunk = LoadLogoPicture(file.fileName(), QPoint(60, 60), 150, 150);
    // On a 150 x 150 card the placed size comes from the bitmap fitting rule, and the picture
    // again holds 6 pixels per unit of it.
    const QSize placed = CBtImage::FittedSize(QSize(200, 100), 150, 150);
    EXPECT_EQ(shrunk->GetRect().width(), placed.width());
    EXPECT_EQ(shrunk->m_picture.size(), placed * 6);
    // A background fills the card at 600 DPI.
    EXPECT_EQ(LoadBackgroundPicture(file.fileName(), QSize(350, 200)).size(), QSize(2100, 1200));
}

namespace {

// Wraps a body in a square root element, declaring the xlink namespace the href attributes below
// use.
QByteArray Svg(const QByteArray& body, int side = 10) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")" +
           QByteArray::number(side) + R"(" height=")" + QByteArray::number(side) + R"(">)" + body + "</svg>";
}

// Encodes bytes as a base64 data URI of the given media type, so a picture can carry another
// inside itself.
QByteArray DataUri(const char* type, const QByteArray& bytes) {
    return "data:" + QByteArray(type) + ";base64," + bytes.toBase64();
}

QByteArray Png(QRgb colour) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Groups of `fanOut` uses of the group before, `levels` deep: fanOut^levels rectangles.
QByteArray UseFan(int levels, int fanOut) {
    // g0 is a unit rectangle and each level holds fanOut uses of the level below, with one use of
    // the top drawn: UseFan(3, 10) draws 1000 rectangles, UseFan(10, 10) ten billion.
    QByteArray body = R"(<defs><rect id="g0" width="1" height="1"/>)";
    for (int level = 1; level <= levels; ++level) {
        body += "<g id=\"g" + QByteArray::number(level) + "\">";
        for (int i = 0; i < fanOut; ++i)
            body += "<use xlink:href=\"#g" + QByteArray::number(level - 1) + "\"/>";
        body += "</g>";
    }
    return Svg(body + "</defs><use xlink:href=\"#g" + QByteArray::number(levels) + "\"/>");
}

}  // namespace

// A picture from an untrusted file reads nothing but its own bytes: not a local file, not a
// device or pipe, not through an SVG embedded in it.
TEST(VectorPicture, APictureReadsOnlyItsOwnBytes) {
    QTemporaryDir dir;
    // A real PNG on disk, so a refusal below cannot come from the named file being absent.
    const QString secret = dir.filePath("secret.png");
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Png(0xFF00FF00));
    file.close();
    const QString fifo = dir.filePath("fifo");
    // Opening a FIFO for reading blocks until a writer opens it, so a decoder that followed a name
    // to it would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const auto naming = [](const QString& path) {
        return Svg("<image width=\"10\" height=\"10\" xlink:href=\"" + path.toUtf8() + "\"/>");
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"an embedded SVG naming a local file",
         Svg("<image width=\"10\" height=\"10\" xlink:href=\"" + DataUri("image/svg+xml", naming(secret)) + "\"/>")},
        {"an embedded SVG naming it as a URL",
         Svg("<image width=\"10\" height=\"10\" href=\"" +
             DataUri("image/svg+xml", naming("file://" + secret)) + "\"/>")},
        {"an SVG embedded under a bitmap's media type",
         Svg("<image width=\"10\" height=\"10\" href=\"" + DataUri("image/png", naming(secret)) + "\"/>")},
        {"an embedded SVG naming a pipe",
         Svg("<image width=\"10\" height=\"10\" href=\"" + DataUri("image/svg+xml", naming(fifo)) + "\"/>")},
        {"a pipe named directly", naming(fifo)},
        {"a style sheet file (a pipe) named by a processing instruction",
         "<?xml version=\"1.0\"?><?xml-stylesheet type=\"text/css\" href=\"" + fifo.toUtf8() + "\"?>" +
             Svg("<rect width=\"5\" height=\"5\"/>")},
        {"a use of another file's element", Svg(R"(<use xlink:href="other.svg#logo"/>)")},
        {"a pattern taken from another file", Svg(R"(<pattern id="p" xlink:href="file:///etc/p.svg#p"/>)")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(VectorPictureSize(c.bytes)) << c.what;
        EXPECT_TRUE(DecodePicture(c.bytes).isNull()) << c.what;
    }
    // An embedded bitmap is the picture's own bytes and stays.
    const QImage logo = DecodePicture(
        Svg("<image width=\"10\" height=\"10\" xlink:href=\"" + DataUri("image/png", Png(0xFFFF0000)) + "\"/>"));
    ASSERT_FALSE(logo.isNull());
    // The centre pixel being the embedded PNG's red shows the data URI bitmap was drawn, not
    // merely accepted.
    EXPECT_EQ(logo.pixel(logo.width() / 2, logo.height() / 2), 0xFFFF0000);
}

// Small files that would take minutes to draw are refused; each row names the bound it meets.
TEST(VectorPicture, DrawingBeyondTheBudgetIsRefused) {
    // Colours count up from 0x100000 so each hex value has six digits: the last, 0x100000 + 4999,
    // is 0x101387.
    QByteArray fills;  // every rectangle covers the whole picture
    for (int i = 0; i < 5000; ++i)
        fills += R"(<rect width="10" height="10" fill="#)" + QByteArray::number(0x100000 + i, 16) + "\"/>";
    // The 2000 segments stay inside the 10 x 10 picture while the 400-wide pen covers far more
    // than it.
    QByteArray widePen = R"(<path stroke="black" stroke-width="400" fill="none" d="M0 0)";
    for (int i = 0; i < 2000; ++i)
        widePen += " L" + QByteArray::number(i % 10) + " " + QByteArray::number((i * 7) % 10);
    widePen += "\"/>";
    // Lines from edge to edge (a 12 KB scribble, 4 s for the raster engine): every row crowded.
    QByteArray scribble = R"(<path fill-rule="evenodd" d="M0 0)";
    for (int i = 0; i < 1000; ++i)
        scribble += " L" + QByteArray::number((i * 7919) % 1000) + " " + QByteArray::number((i * 617) % 997);
    scribble += "\"/>";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"uses repeating uses: kMaxSvgDrawnElements", UseFan(10, 10)},
        {"a use repeating its own group: a cycle", Svg(R"(<g id="a"><rect width="1" height="1"/><use href="#a"/></g>)")},
        {"5000 fills of the whole picture: kMaxPictureDrawCost", Svg(fills)},
        {"an 8 KB path with a pen wider than the picture: kMaxPictureDrawCost", Svg(widePen)},
        {"a path crossing itself in every row: kMaxPictureDrawCost", Svg(scribble, 1000)},
        {"a comb of long edges in one path: kMaxPictureDrawCost", Svg(test::CombSvgPath(), 1000)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(RenderVectorPicture(c.bytes, QSize(500, 500)).isNull()) << c.what;
    // A fan of 3 levels of 10 draws 1000 rectangles and must still render, bounding
    // kMaxSvgDrawnElements from below.
    EXPECT_FALSE(RenderVectorPicture(UseFan(3, 10), QSize(500, 500)).isNull()) << "a thousand clones stay";
    // A busy logo: 900 outlined rings in one path, as a wordmark's glyphs come.
    QByteArray rings = R"(<path stroke="black" stroke-width="2" fill="red" d=")";
    // Rings sit on a 30 x 30 grid 33 units apart, each two half-circle arcs of radius 12: ring 31
    // starts at (37, 49) and is centred at (49, 49).
    for (int i = 0; i < 900; ++i)
        rings += "M" + QByteArray::number(i % 30 * 33 + 4) + " " + QByteArray::number(i / 30 * 33 + 16) +
                 " a12 12 0 1 0 24 0 a12 12 0 1 0 -24 0 ";
    rings += "\"/>";
    EXPECT_FALSE(RenderVectorPicture(Svg(rings, 1000), QSize(500, 500)).isNull()) << "a busy logo stays";
}
