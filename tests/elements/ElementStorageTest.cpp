/*
 * Checks the byte layout that elements write and read through CArchive. That layout is a block of
 * fields common to every kind, preceded by a text block for CText and followed by a line type, a
 * point list or a pixel block for others. StoredBody and LoadedBody run Serialize in each
 * direction, and ByteWriter builds the expected bytes field by field. Tests compare hex dumps,
 * round trips and older layouts chosen by format version and element sub-version. Counts and
 * picture sizes read from the data are checked against the bytes present.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Archive.h"
#include "document/ByteWriter.h"
#include "elements/BasicShapes.h"
#include "elements/ElementRegistry.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {

QByteArray StoredBody(CElement& e) {
    // The bytes are returned after Close, once the storing archive has finished with them.
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::kStore);
    e.Serialize(ar);
    ar.Close();
    return bytes;
}

std::unique_ptr<CElement> LoadedBody(const char* className, const QByteArray& bytes, int version = 400,
                                     int subVersion = 1) {
    // Format 400 with sub-version 1 is the layout the writer produces; every byte must be
    // consumed.
    CArchive ar(bytes);
    ar.SetFormatVersion(version);
    ar.SetElementSubVersion(subVersion);
    auto element = CreateElement(className);
    element->Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0) << className << " left bytes unread";
    return element;
}

// Gives every common field a value that differs from every default.
void SetCommonFields(CElement& e) {
    // These three colours are opaque because their alpha is not stored and loads as 0xFF, so only
    // opaque values can round-trip.
    e.m_lineColor = 0xFF010203;
    e.m_fillColor = 0xFF040506;
    e.m_patternColor = 0xFF070809;
    e.m_dashStyle = 3;
    e.m_rect = {-5, 6, 700, 800};
    e.m_reserved = 123;
    e.m_lineWidth = 7;
    e.m_rotation = -30;
    e.m_fillPattern = 42;
    e.m_noFill = 1;
    e.m_transparency = 99;
    e.m_shadow = 1;
    // The shadow colour is stored exactly as given, so its zero alpha survives.
    e.m_shadowColor = 0x00ABCDEF;
    e.m_shadowAlpha = 17;
    e.m_shadowDx = -4;
    e.m_shadowDy = 9;
    e.m_shadowExtra = 11;
    e.m_side = 2;
}

void ExpectSameCommonFields(const CElement& a, const CElement& b) {
    EXPECT_EQ(a.m_lineColor, b.m_lineColor);
    EXPECT_EQ(a.m_fillColor, b.m_fillColor);
    EXPECT_EQ(a.m_patternColor, b.m_patternColor);
    EXPECT_EQ(a.m_dashStyle, b.m_dashStyle);
    EXPECT_EQ(a.m_rect, b.m_rect);
    EXPECT_EQ(a.m_reserved, b.m_reserved);
    EXPECT_EQ(a.m_lineWidth, b.m_lineWidth);
    EXPECT_EQ(a.m_rotation, b.m_rotation);
    EXPECT_EQ(a.m_fillPattern, b.m_fillPattern);
    EXPECT_EQ(a.m_noFill, b.m_noFill);
    EXPECT_EQ(a.m_transparency, b.m_transparency);
    EXPECT_EQ(a.m_shadow, b.m_shadow);
    EXPECT_EQ(a.m_shadowColor, b.m_shadowColor);
    EXPECT_EQ(a.m_shadowAlpha, b.m_shadowAlpha);
    EXPECT_EQ(a.m_shadowDx, b.m_shadowDx);
    EXPECT_EQ(a.m_shadowDy, b.m_shadowDy);
    EXPECT_EQ(a.m_shadowExtra, b.m_shadowExtra);
    EXPECT_EQ(a.m_side, b.m_side);
}

TEST(ElementStorage, EveryKindRoundTripsEveryStoredField) {
    for (const ElementKindInfo& info : ElementKinds()) {
        SCOPED_TRACE(info.className);
        auto original = CreateElement(info.className);
        SetCommonFields(*original);
        const QByteArray bytes = StoredBody(*original);
        auto loaded = LoadedBody(info.className, bytes);
        ExpectSameCommonFields(*original, *loaded);
        // Storing the loaded element again must give the same bytes, which also covers each kind's
        // fields beyond the common block.
        EXPECT_EQ(StoredBody(*loaded), bytes);
    }
}

TEST(ElementStorage, CommonBlockIsTheCurrentLayout) {
    CRectangle r;
    SetCommonFields(r);
    r.m_lineColor = 0x80112233;  // alpha is not stored
    // Colours lose alpha and store red in the low byte: 0x80112233 becomes 0x00332211 and loads
    // back as 0xFF112233. Transparency is the one single-byte field, and the shadow colour sits
    // between the shadow flag and shadow alpha.
    const QByteArray expected = ByteWriter()
                                    .u32(0x00332211)
                                    .u32(0x00060504)
                                    .u32(0x00090807)
                                    .i32(3)
                                    .i32(-5)
                                    .i32(6)
                                    .i32(700)
                                    .i32(800)
                                    .i32(123)
                                    .i32(7)
                                    .i32(-30)
                                    .i32(42)
                                    .i32(1)
                                    .u8(99)
                                    .i32(1)
                                    .u32(0x00ABCDEF)
                                    .i32(17)
                                    .i32(-4)
                                    .i32(9)
                                    .i32(11)
                                    .i32(2)
                                    .bytes;
    EXPECT_EQ(StoredBody(r).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(LoadedBody("CRectangle", expected)->m_lineColor, 0xFF112233u);
}

TEST(ElementStorage, OlderLayoutsReadTheirFieldsAndKeepDefaults) {
    // Fields 1-10 of every layout.
    const auto firstTen = [] {
        // Three zero colours, dash 1, rect 1, 2, 3, 4, then reserved 5, line width 6, rotation 7,
        // fill pattern 8 and no-fill 0.
        return ByteWriter().u32(0).u32(0).u32(0).i32(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(0);
    };
    struct Case {
        const char* name;
        int version, subVersion;
        QByteArray bytes;
        uint8_t transparency;
        int shadow, shadowExtra, side;
    };
    // Version 400 sub-version 0 stops at side with no shadow extra. Version 200 has transparency,
    // one unused value and side, and 120, like 300, has just one unused value. Unread fields keep
    // a fresh moon's transparency 255, shadow 0, shadow extra 2 and side 1.
    const Case cases[] = {
        {"400 sub-version 0: no sixth shadow value", 400, 0,
         firstTen().u8(50).i32(1).u32(0).i32(1).i32(1).i32(1).i32(2).bytes, 50, 1, 2, 2},
        {"200: one unused value before the side", 200, 1, firstTen().u8(60).i32(-1).i32(2).bytes, 60, 0, 2, 2},
        {"earliest: one unused value, nothing after", 120, 1, firstTen().i32(-1).bytes, 255, 0, 2, 1},
        {"any other version reads the earliest layout", 300, 1, firstTen().i32(-1).bytes, 255, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = LoadedBody("CShapeMoon", c.bytes, c.version, c.subVersion);
        EXPECT_EQ(e->m_rect, (ElementRect{1, 2, 3, 4}));
        EXPECT_EQ(e->m_fillPattern, 8);
        EXPECT_EQ(e->m_transparency, c.transparency);
        EXPECT_EQ(e->m_shadow, c.shadow);
        EXPECT_EQ(e->m_shadowExtra, c.shadowExtra);
        EXPECT_EQ(e->m_side, c.side);
    }
}

ByteWriter TextBlock(const std::string& faceName, bool extraString) {
    // The block holds the alignments, the text in a single-byte encoding and the vertical flag,
    // then a string read and skipped in sub-version 2. After that come the text colour with red in
    // the low byte and the font fields in stored order.
    ByteWriter w;
    w.i32(2).i32(1).str("Caf\xE9").i32(1);
    if (extraString) w.str("ignored");
    w.u32(0x000000FF);
    w.u8(1).u8(2).i32(3).str(faceName).i32(4).u8(5).i32(6).u8(7).u8(8).u8(9).u8(10).u8(11).i32(700).i32(13);
    return w;
}

TEST(ElementStorage, TextBlockPrecedesTheCommonBlock) {
    CText text;
    text.m_hAlign = 2;
    text.m_vAlign = 1;
    text.m_text = "Caf\xC3\xA9";  // UTF-8 in memory, Windows-1252 in the stored block
    text.m_vertical = 1;
    text.m_textColor = 0xFFFF0000;
    text.m_font = {4, 13, 3, 6, 700, 5, 11, 10, 1, 7, 2, 9, 8, "Serif"};
    const QByteArray expected = TextBlock("Serif", false).defaultCommonBlock(2).bytes;
    EXPECT_EQ(StoredBody(text).toHex(' '), expected.toHex(' '));
    auto loaded = LoadedBody("CText", expected);
    EXPECT_EQ(loaded->m_font, text.m_font);
    EXPECT_EQ(loaded->m_text, text.m_text);
    // 0x000000FF in the block loads as opaque red, the same low-byte-red order as the common
    // colours.
    EXPECT_EQ(loaded->m_textColor, 0xFFFF0000u);
}

TEST(ElementStorage, TextSubVersion2SkipsAStringAndLongFaceNamesAreCut) {
    const std::string face40(40, 'F');
    auto loaded = LoadedBody("CText", TextBlock(face40, true).defaultCommonBlock(2, false).bytes, 400, 2);
    // A 40-character face name is cut to 31 characters on loading.
    EXPECT_EQ(loaded->m_font.faceName, std::string(31, 'F'));
    EXPECT_EQ(loaded->m_vertical, 1);
}

TEST(ElementStorage, LineTypeAndPointsFollowTheCommonBlock) {
    CLine line;
    line.m_lineType = CLine::kDiagonalUp;
    const QByteArray common = ByteWriter().defaultCommonBlock().bytes;
    // A line adds its type as one 32-bit value after the common block; kDiagonalUp stores as 2.
    EXPECT_EQ(StoredBody(line), ByteWriter().raw(common).i32(2).bytes);

    CClosedCurve curve;
    // Points are stored as 32-bit floats, so a tiny value and one near the largest float must come
    // back bit for bit.
    const QPointF points[] = {{0.1f, -2.5f}, {1e-7f, 3.4e38f}, {123.456f, 0}};
    for (QPointF p : points) curve.AddPoint(p);
    const QByteArray bytes = StoredBody(curve);
    ByteWriter expected;
    expected.raw(common).i32(3);
    for (QPointF p : points) expected.f32(static_cast<float>(p.x())).f32(static_cast<float>(p.y()));
    EXPECT_EQ(bytes.toHex(), expected.bytes.toHex());
    auto loaded = LoadedBody("CClosedCurve", bytes);
    EXPECT_EQ(StoredBody(*loaded), bytes) << "points read back bit for bit";
}

TEST(ElementStorage, CurvePointCountsAreBounded) {
    const QByteArray common = ByteWriter().defaultCommonBlock().bytes;
    // A negative count loads no points and raises no error.
    auto none = LoadedBody("CFreehandLine", ByteWriter().raw(common).i32(-3).bytes);
    EXPECT_TRUE(static_cast<CFreehandLine&>(*none).m_points.empty());

    // A count of 0x10000000 with data for a single point must end in an end-of-file archive
    // exception.
    const QByteArray bytes = ByteWriter().raw(common).i32(0x10000000).f32(1).f32(2).bytes;
    CArchive ar(bytes);
    auto element = CreateElement("CFreehandLine");
    try {
        element->Serialize(ar);
        FAIL() << "a count beyond the data is refused";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.cause(), CArchiveException::kEndOfFile);
    }
}

TEST(ElementStorage, PictureBlockKeepsEveryPixelAndAlpha) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {0x00000000, 0x80FF0000, 0xFF00FF00, 0x010203FF, 0xFFFFFFFF, 0x7F7F7F7F};
    for (int i = 0; i < 6; ++i) picture.setPixel(i % 3, i / 3, pixels[i]);
    CBtImage image(QPoint(0, 0), picture, 1000, 1000, false);
    const QByteArray bytes = StoredBody(image);
    // The block ends the stored body: width and height, then alpha, red, green and blue bytes for
    // each pixel in row order.
    ByteWriter block;
    block.i32(3).i32(2);
    for (QRgb p : pixels) block.u8(qAlpha(p)).u8(qRed(p)).u8(qGreen(p)).u8(qBlue(p));
    EXPECT_EQ(bytes.right(block.bytes.size()).toHex(' '), block.bytes.toHex(' '));

    auto loaded = LoadedBody("CBtImage", bytes);
    const auto& read = static_cast<const CBtImage&>(*loaded);
    EXPECT_EQ(read.m_picture, picture);
    EXPECT_EQ(read.m_picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(read.m_pixelWidth, 3);
    EXPECT_EQ(read.m_pixelHeight, 2);
    // Some pixels have alpha below 255, so the loaded picture is marked as transparent.
    EXPECT_EQ(read.m_hasTransparency, 1);
}

TEST(ElementStorage, PictureSizesAreBoundedByTheData) {
    const QByteArray common = ByteWriter().defaultCommonBlock().bytes;
    struct Case {
        const char* name;
        int width, height;
        bool refused;
    };
    // Zero or negative sizes read no pixels and leave the trailing 4 bytes unread. 40000 x 40000
    // pixels need far more bytes than are present, 0x7FFFFFFF squared does not fit in 32 bits, and
    // both must throw.
    const Case cases[] = {
        {"no picture", 0, 0, false},
        {"negative size reads no pixels", -5, 7, false},
        {"more pixels than bytes", 40000, 40000, true},
        {"overflowing 32-bit size", 0x7FFFFFFF, 0x7FFFFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ByteWriter().raw(common).i32(c.width).i32(c.height).u32(0).bytes;
        CArchive ar(bytes);
        CBkgImage background;
        if (c.refused) {
            EXPECT_THROW(background.Serialize(ar), CArchiveException);
        } else {
            background.Serialize(ar);
            EXPECT_TRUE(background.m_picture.isNull());
            EXPECT_EQ(ar.Remaining(), 4);
        }
    }
}

}  // namespace
