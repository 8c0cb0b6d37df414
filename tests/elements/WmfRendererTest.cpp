#include "elements/PictureDecoder.h"
#include "elements/wmf/WmfRenderer.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <vector>

using namespace quillon;

namespace {

// Writes metafiles record by record; parameters are 16-bit words.
class WmfWriter {
public:
    WmfWriter& Placeable(int left, int top, int right, int bottom, int inch) {
        m_placeable = {left, top, right, bottom, inch};
        return *this;
    }
    WmfWriter& Add(uint16_t function, std::vector<int> words) {
        Word32(uint32_t(3 + words.size()));
        Word(function);
        for (int w : words)
            Word(w);
        return *this;
    }
    // Record with raw parameter bytes (padded to a whole word).
    WmfWriter& AddBytes(uint16_t function, QByteArray params) {
        if (params.size() % 2)
            params.append('\0');
        Word32(uint32_t(3 + params.size() / 2));
        Word(function);
        m_records.append(params);
        return *this;
    }
    static std::vector<int> Colour(int r, int g, int b) { return {r | g << 8, b}; }

    QByteArray Bytes() const {
        QByteArray out;
        auto put16 = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        if (!m_placeable.empty()) {
            put16(0xCDD7);
            put16(0x9AC6);
            put16(0);
            for (int v : m_placeable)
                put16(v);
            put16(0), put16(0), put16(0);  // reserved, checksum
        }
        for (int v : {1, 9, 0x0300, 0, 0, 16, 0, 0, 0})
            put16(v);
        out.append(m_records);
        put16(3), put16(0), put16(0);  // end record
        return out;
    }

private:
    void Word(int v) { m_records.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
    void Word32(uint32_t v) { Word(int(v & 0xFFFF)), Word(int(v >> 16)); }

    std::vector<int> m_placeable;
    QByteArray m_records;
};

enum : uint16_t {
    kSetWindowOrg = 0x020B, kSetWindowExt = 0x020C, kSetBkMode = 0x0102, kSetPolyFillMode = 0x0106,
    kSetTextColor = 0x0209, kSaveDc = 0x001E, kRestoreDc = 0x0127, kSelectObject = 0x012D,
    kDeleteObject = 0x01F0, kCreatePen = 0x02FA, kCreateBrush = 0x02FC, kCreateFont = 0x02FB,
    kRectangle = 0x041B, kEllipse = 0x0418, kPolygon = 0x0324, kPolyPolygon = 0x0538, kTextOut = 0x0521,
    kIntersectClip = 0x0416, kExcludeClip = 0x0415, kExtTextOut = 0x0A32, kPie = 0x081A, kPatBlt = 0x061D, kLineTo = 0x0213, kMoveTo = 0x0214, kStretchDib = 0x0F43, kSetPixel = 0x041F,
};

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<int> SolidBrush(int r, int g, int b) { return Concat({0}, Concat(WmfWriter::Colour(r, g, b), {0})); }
std::vector<int> NullPen() { return Concat({5, 0, 0}, WmfWriter::Colour(0, 0, 0)); }

// A plain 100 x 50 metafile with a null pen selected.
WmfWriter Plain() {
    WmfWriter w;
    w.Add(kSetWindowOrg, {0, 0}).Add(kSetWindowExt, {50, 100});
    w.Add(kCreatePen, NullPen()).Add(kSelectObject, {0}).Add(kDeleteObject, {0});
    return w;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }

}  // namespace

TEST(WmfRendererTest, PlaceableFileHasItsNaturalSizeAndPlaysRectangles) {
    WmfWriter w;
    w.Placeable(0, 0, 1440, 960, 1440);  // 1 x 2/3 inch: 96 x 64 pixels
    w.Add(kSetWindowOrg, {0, 0}).Add(kSetWindowExt, {960, 1440});
    w.Add(kCreateBrush, SolidBrush(255, 0, 0)).Add(kSelectObject, {0});
    w.Add(kCreatePen, NullPen()).Add(kSelectObject, {1});
    w.Add(kRectangle, {480, 720, 96, 144});  // bottom, right, top, left
    const QImage image = DecodePicture(w.Bytes());
    ASSERT_EQ(image.size(), QSize(96, 64));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(At(image, 20, 20), 0xFFFF0000u);
    EXPECT_EQ(At(image, 47, 31), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(At(image, 5, 5)), 0) << "the background stays transparent";
    EXPECT_EQ(qAlpha(At(image, 60, 40)), 0);
}

TEST(WmfRendererTest, PolygonsFollowTheFillModeAndTheWindow) {
    // Two nested squares in one poly-polygon: a hole with alternate filling.
    const std::vector<int> squares = {2, 4, 4, 10, 10, 90, 10, 90, 40, 10, 40, 30, 20, 70, 20, 70, 30, 30, 30};
    for (bool winding : {false, true}) {
        SCOPED_TRACE(winding);
        WmfWriter w = Plain();
        w.Add(kCreateBrush, SolidBrush(0, 0, 255)).Add(kSelectObject, {0});
        w.Add(kSetPolyFillMode, {winding ? 2 : 1}).Add(kPolyPolygon, squares);
        const QImage image = wmf::RenderMetafile(w.Bytes());
        ASSERT_EQ(image.size(), QSize(100, 50));
        EXPECT_EQ(At(image, 15, 15), 0xFF0000FFu);
        EXPECT_EQ(qAlpha(At(image, 50, 25)), winding ? 255 : 0);
        EXPECT_EQ(qAlpha(At(image, 95, 45)), 0);
    }
    // The same triangle in a window twice as large lands at half the size.
    WmfWriter w;
    w.Add(kSetWindowOrg, {0, 0}).Add(kSetWindowExt, {50, 100});
    w.Add(kCreatePen, NullPen()).Add(kSelectObject, {0});
    w.Add(kCreateBrush, SolidBrush(0, 128, 0)).Add(kSelectObject, {1});
    w.Add(kSetWindowExt, {100, 200}).Add(kPolygon, {3, 0, 0, 100, 0, 0, 100});
    const QImage image = wmf::RenderMetafile(w.Bytes());
    EXPECT_EQ(At(image, 10, 10), 0xFF008000u);
    EXPECT_EQ(qAlpha(At(image, 40, 40)), 0);
}

// A pie from the right end of its box to the left end covers the upper half
// on the device, also when the window turns the y axis upwards.
TEST(WmfRendererTest, PiesRunCounterclockwiseOnTheDevice) {
    for (bool yUp : {false, true}) {
        SCOPED_TRACE(yUp);
        WmfWriter w;
        w.Add(kSetWindowOrg, {yUp ? 50 : 0, 0}).Add(kSetWindowExt, {yUp ? -50 : 50, 100});
        w.Add(kCreatePen, NullPen()).Add(kSelectObject, {0});
        w.Add(kCreateBrush, SolidBrush(255, 0, 0)).Add(kSelectObject, {1});
        w.Add(kPie, {25, 0, 25, 100, 50, 100, 0, 0});  // end, start, box
        const QImage image = wmf::RenderMetafile(w.Bytes());
        ASSERT_EQ(image.size(), QSize(100, 50));
        EXPECT_EQ(At(image, 50, 10), 0xFFFF0000u);
        EXPECT_EQ(qAlpha(At(image, 50, 40)), 0);
    }
}

TEST(WmfRendererTest, ObjectTableAndSavedStates) {
    WmfWriter w = Plain();  // pen in slot 0, deleted again
    w.Add(kCreateBrush, SolidBrush(255, 0, 0));   // slot 0 (lowest free)
    w.Add(kCreateBrush, SolidBrush(0, 255, 0));   // slot 1
    w.Add(kSelectObject, {0}).Add(kSaveDc, {});
    w.Add(kSelectObject, {1}).Add(kRectangle, {50, 50, 0, 0});
    w.Add(kRestoreDc, {-1}).Add(kRectangle, {50, 100, 0, 50});
    w.Add(kSelectObject, {40}).Add(kRestoreDc, {-5}).Add(kDeleteObject, {999});  // ignored
    w.Add(kSetPixel, Concat(WmfWriter::Colour(0, 0, 255), {45, 95}));
    w.Add(kSelectObject, {1}).Add(kPatBlt, {0x0021, 0x00F0, 5, 5, 40, 90}).Add(kPatBlt, {0x0042, 0x0000, 5, 5, 30, 90});  // PATCOPY, BLACKNESS
    const QImage image = wmf::RenderMetafile(w.Bytes());
    EXPECT_EQ(At(image, 20, 20), 0xFF00FF00u);
    EXPECT_EQ(At(image, 70, 20), 0xFFFF0000u);
    EXPECT_EQ(At(image, 95, 45), 0xFF0000FFu);
    EXPECT_EQ(At(image, 92, 42), 0xFF00FF00u) << "pattern copy with the selected brush";
    EXPECT_EQ(At(image, 92, 32), 0xFF000000u);
}

TEST(WmfRendererTest, ClippingIsPartOfTheSavedState) {
    WmfWriter w = Plain();
    w.Add(kCreateBrush, SolidBrush(255, 0, 0)).Add(kSelectObject, {0}).Add(kSaveDc, {});
    w.Add(kIntersectClip, {50, 50, 0, 0}).Add(kExcludeClip, {30, 30, 10, 10});
    w.Add(kRectangle, {50, 100, 0, 0}).Add(kRestoreDc, {-1});
    w.Add(kRectangle, {50, 100, 40, 90});
    const QImage image = wmf::RenderMetafile(w.Bytes());
    EXPECT_EQ(At(image, 5, 5), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(At(image, 20, 20)), 0) << "excluded";
    EXPECT_EQ(qAlpha(At(image, 70, 20)), 0) << "outside the clip";
    EXPECT_EQ(At(image, 95, 45), 0xFFFF0000u) << "clip gone after RestoreDC";
}

namespace {

// Columns holding ink of the text colour; other colours fail the test.
std::vector<int> InkedColumns(const QImage& image, QRect allowed) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(At(image, x, y)) > 200) {
                EXPECT_EQ(At(image, x, y), 0xFF0000C8u);
                EXPECT_TRUE(allowed.contains(x, y)) << x << "," << y;
                columns.push_back(x);
                break;
            }
    return columns;
}

WmfWriter WithFont() {
    QByteArray font(18, '\0');
    qToLittleEndian<int16_t>(-30, font.data());
    qToLittleEndian<int16_t>(700, font.data() + 8);
    font.append("DejaVu Sans");
    WmfWriter w = Plain();
    w.AddBytes(kCreateFont, font).Add(kSelectObject, {0});
    w.Add(kSetTextColor, WmfWriter::Colour(0, 0, 200)).Add(kSetBkMode, {1});
    return w;
}

}  // namespace

TEST(WmfRendererTest, TextIsDrawnInTheTextColourAtItsReference) {
    WmfWriter w = WithFont();
    w.AddBytes(kTextOut, QByteArray("\x02\x00" "Hi" "\x05\x00" "\x05\x00", 8));  // length, text, y, x
    const std::vector<int> columns = InkedColumns(wmf::RenderMetafile(w.Bytes()), QRect(5, 5, 45, 35));
    EXPECT_GT(columns.size(), 8u);
}

TEST(WmfRendererTest, ExtTextOutPlacesCharactersAtTheGivenAdvances) {
    WmfWriter w = WithFont();
    // y, x, length, options, text, advances 60 and 0.
    w.AddBytes(kExtTextOut, QByteArray("\x05\x00" "\x05\x00" "\x02\x00" "\x00\x00" "II" "\x3C\x00" "\x00\x00", 14));
    const std::vector<int> columns = InkedColumns(wmf::RenderMetafile(w.Bytes()), QRect(5, 5, 75, 35));
    ASSERT_FALSE(columns.empty());
    EXPECT_LT(columns.front(), 20);
    EXPECT_GT(columns.back(), 64);
    EXPECT_TRUE(std::none_of(columns.begin(), columns.end(), [](int x) { return x > 25 && x < 60; }));
}

TEST(WmfRendererTest, StretchDibDrawsBottomUpAndPalettedBitmaps) {
    // 2 x 2, 24-bit, bottom-up: first stored row is the bottom one.
    QByteArray dib24(40, '\0');
    qToLittleEndian<uint32_t>(40, dib24.data());
    qToLittleEndian<int32_t>(2, dib24.data() + 4);
    qToLittleEndian<int32_t>(2, dib24.data() + 8);
    qToLittleEndian<uint16_t>(1, dib24.data() + 12);
    qToLittleEndian<uint16_t>(24, dib24.data() + 14);
    dib24.append("\x00\x00\xFF" "\x00\xFF\x00" "\x00\x00", 8);  // bottom: red, green
    dib24.append("\xFF\x00\x00" "\xFF\xFF\xFF" "\x00\x00", 8);  // top: blue, white
    // 2 x 1, 8-bit with a two-colour table.
    QByteArray dib8 = dib24.left(40);
    qToLittleEndian<int32_t>(1, dib8.data() + 8);
    qToLittleEndian<uint16_t>(8, dib8.data() + 14);
    qToLittleEndian<uint32_t>(2, dib8.data() + 32);
    dib8.append("\x00\xFF\xFF\x00" "\x80\x00\x80\x00", 8).append("\x01\x00\x00\x00", 4);

    auto stretch = [](const std::vector<int>& dst, const std::vector<int>& srcSize) {
        QByteArray params;
        params.append("\x20\x00\xCC\x00" "\x00\x00", 6);  // SRCCOPY, RGB colours
        for (int v : {srcSize[1], srcSize[0], 0, 0, dst[0], dst[1], dst[2], dst[3]})
            params.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
        return params;
    };
    WmfWriter w = Plain();
    w.AddBytes(kStretchDib, stretch({40, 40, 0, 0}, {2, 2}) + dib24);  // h, w, y, x
    w.AddBytes(kStretchDib, stretch({20, 40, 0, 50}, {2, 1}) + dib8);
    const QImage image = wmf::RenderMetafile(w.Bytes());
    EXPECT_EQ(At(image, 5, 5), 0xFF0000FFu);
    EXPECT_EQ(At(image, 35, 5), 0xFFFFFFFFu);
    EXPECT_EQ(At(image, 5, 35), 0xFFFF0000u);
    EXPECT_EQ(At(image, 35, 35), 0xFF00FF00u);
    EXPECT_EQ(At(image, 55, 10), 0xFF800080u);
    EXPECT_EQ(At(image, 85, 10), 0xFFFFFF00u);
}

// Damaged files play what they can and never read outside the file.
TEST(WmfRendererTest, MalformedFilesNeverCrash) {
    WmfWriter good = Plain();
    good.Add(kCreateBrush, SolidBrush(255, 0, 0)).Add(kSelectObject, {0}).Add(kEllipse, {40, 90, 10, 10});
    good.Add(kMoveTo, {0, 0}).Add(kLineTo, {50, 100}).Add(kPolygon, {3, 0, 0, 10, 0, 0, 10});
    const QByteArray bytes = good.Bytes();
    for (qsizetype n = 0; n <= bytes.size(); ++n)
        wmf::RenderMetafile(bytes.left(n));

    const struct {
        const char* why;
        uint16_t function;
        std::vector<int> words;
    } damaged[] = {
        {"more points than the record holds", kPolygon, {30000, 1, 2}},
        {"negative point count", kPolygon, {-5, 1, 2, 3, 4}},
        {"polygon counts past the end", kPolyPolygon, {3, 2, 100, 0, 0, 1, 1}},
        {"text longer than the record", kTextOut, {200, 0x4141}},
        {"empty bitmap", kStretchDib, {0x20, 0xCC, 0, 1, 1, 0, 0, 1, 1, 0, 0, 40, 0}},
        {"absurd bitmap size", kStretchDib, {0x20, 0xCC, 0, 1, 1, 0, 0, 1, 1, 0, 0, 40, 0, 0x7FFF, 0x7FFF,
                                             0x7FFF, 0x7FFF, 1, 24}},
        {"zero window", kSetWindowExt, {0, 0}},
    };
    for (const auto& d : damaged) {
        WmfWriter w = Plain();
        w.Add(d.function, d.words).Add(kRectangle, {10, 10, 0, 0});
        EXPECT_FALSE(wmf::RenderMetafile(w.Bytes()).isNull()) << d.why;
    }

    // A record claiming more words than the file has ends the playing.
    QByteArray oversized = Plain().Bytes();
    oversized.insert(38, QByteArray("\xFF\xFF\xFF\x7F\x1B\x04", 6));
    EXPECT_EQ(wmf::RenderMetafile(oversized).size(), QSize(100, 50));
    // No window and no bounding box: no size, no picture.
    EXPECT_TRUE(wmf::RenderMetafile(WmfWriter().Add(kRectangle, {1, 1, 0, 0}).Bytes()).isNull());
    // A huge bounding box is scaled down to a picture of bounded size.
    const QImage huge = wmf::RenderMetafile(WmfWriter().Placeable(-32767, 0, 32767, 400, 96).Bytes());
    EXPECT_EQ(huge.size(), QSize(4000, 24));
}

// Small metafiles that would take minutes to play are refused; each row names the bound it meets.
TEST(WmfRendererTest, PlayingBeyondTheBudgetIsRefused) {
    // A 4000-pixel picture (the largest drawn) whose window is 4000 units a side.
    const auto big = [] {
        WmfWriter w;
        w.Add(kSetWindowOrg, {0, 0}).Add(kSetWindowExt, {4000, 4000});
        w.Add(kCreateBrush, SolidBrush(0, 0, 255)).Add(kSelectObject, {0});
        return w;
    };
    WmfWriter checker = big();  // every other cell of a 96 x 96 grid cut out of the clip: 64 KB
    for (int y = 0; y < 96; ++y)
        for (int x = y % 2; x < 96; x += 2)
            checker.Add(kExcludeClip, {y * 41 + 20, x * 41 + 20, y * 41, x * 41});
    checker.Add(kRectangle, {4000, 4000, 0, 0});
    WmfWriter fills = big();  // saved states around full-picture rectangles
    for (int i = 0; i < 3000; ++i)
        fills.Add(kSaveDc, {}).Add(kRectangle, {4000, 4000, 0, 0}).Add(kRestoreDc, {-1});
    WmfWriter widePen = big();  // a polygon of 4000 points with a pen wider than the picture
    widePen.Add(kCreatePen, Concat({0, 30000, 0}, WmfWriter::Colour(0, 0, 0))).Add(kSelectObject, {1});
    std::vector<int> points{4000};
    for (int i = 0; i < 4000; ++i)
        points.insert(points.end(), {(i * 37) % 4000, (i * 91) % 4000});
    widePen.Add(kPolygon, points);
    WmfWriter comb = big();  // a polygon of 200 edges from top to bottom, drawn without a pen
    comb.Add(kCreatePen, NullPen()).Add(kSelectObject, {1});
    std::vector<int> teeth{200};
    for (int i = 0; i < 200; ++i)
        teeth.insert(teeth.end(), {i * 20, i % 2 ? 0 : 4000});
    comb.Add(kPolygon, teeth);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a clip of 4608 pieces cut one by one: kMaxClipRects", checker.Bytes()},
        {"3000 fills of the whole picture: kMaxPictureDrawCost", fills.Bytes()},
        {"a wide pen around 4000 points: kMaxPictureDrawCost", widePen.Bytes()},
        {"a polygon whose edges crowd every row: kMaxPictureDrawCost", comb.Bytes()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(wmf::RenderMetafile(c.bytes).isNull()) << c.what;
}
