/*
 * This code builds the sample documents and the synthetic pictures that the benchmarks and the
 * sample writer use. Helpers in the anonymous namespace take card coordinates and shift them by
 * the document's card origin. They create an element, set its side, and give ownership to the
 * document, returning a reference for further tweaks. The picture makers paint gradients and
 * hills, add deterministic grain, or draw a logo. The public Build functions lay out fixed
 * designs. BuildBenchmarkCard and BuildCrowdedCard share AddMixedElements, which generates a
 * repeatable mix of element kinds.
 */
#include "SampleCards.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <memory>

namespace quillon::samples {

namespace {

// Every helper adds this origin, so the layouts below use 0-based card coordinates.
constexpr int kCorner = CQuillonDoc::kCardOrigin;

// Adds an element of a kind over (x, y, w, h) in card coordinates.
template <class Kind>
Kind& Add(CQuillonDoc& doc, int side, int x, int y, int w, int h)
{
    // For example, x = 8, y = 8, w = 42, h = 36 gives corners (kCorner + 8, kCorner + 8) and
    // (kCorner + 50, kCorner + 44).
    auto element = std::make_unique<Kind>(QPoint(kCorner + x, kCorner + y), QPoint(kCorner + x + w, kCorner + y + h));
    element->m_side = side;
    // The reference is taken before the move. Moving the unique_ptr hands over the pointer, not
    // the element, so the reference still names the element that the document now holds.
    Kind& ref = *element;
    doc.AddElement(std::move(element));
    return ref;
}

template <class Kind>
Kind& AddShape(CQuillonDoc& doc, int side, int x, int y, int w, int h, int pattern, QRgb fill, QRgb patternColour,
               QRgb line = 0xFF000000, int lineWidth = 1)
{
    // The line colour and width default to opaque black and 1 when the caller gives none.
    Kind& shape = Add<Kind>(doc, side, x, y, w, h);
    shape.m_fillPattern = pattern;
    shape.m_fillColor = fill;
    shape.m_patternColor = patternColour;
    shape.m_lineColor = line;
    shape.m_lineWidth = lineWidth;
    // Pattern 0 means no fill. Every other pattern turns the fill on.
    shape.m_noFill = pattern == 0;
    return shape;
}

// Fields fill in this order: face, points, weight, colour, hAlign, vAlign. So TextStyle{"Arial",
// 8, 400, navy, 2, 2} sets all six, while TextStyle{"Arial", 9} keeps weight 400, black and both
// alignments 0.
struct TextStyle {
    const char* face = "Arial";
    int points = 9;
    int weight = 400;
    QRgb color = 0xFF000000;
    int hAlign = 0;
    int vAlign = 0;
};

CText& AddText(CQuillonDoc& doc, int side, int x, int y, int w, int h, const char* text, const TextStyle& style)
{
    CText& t = Add<CText>(doc, side, x, y, w, h);
    t.m_text = text;
    t.m_font.faceName = style.face;
    t.m_font.height = style.points;
    t.m_font.weight = style.weight;
    t.m_textColor = style.color;
    t.m_hAlign = style.hAlign;
    t.m_vAlign = style.vAlign;
    return t;
}

CLine& AddLine(CQuillonDoc& doc, int side, int x, int y, int w, int h, int type, QRgb color, int width, int dash = 0)
{
    // The dash style defaults to 0.
    CLine& line = Add<CLine>(doc, side, x, y, w, h);
    line.m_lineType = type;
    line.m_lineColor = color;
    line.m_lineWidth = width;
    line.m_dashStyle = dash;
    return line;
}

template <class Kind>
Kind& AddCurve(CQuillonDoc& doc, int side, const std::vector<QPointF>& cardPoints)
{
    // The curve starts over a 1 x 1 placeholder. Its points are then shifted by the origin, and
    // RecomputeBounds runs after all of them, so the bounds come from the points.
    Kind& curve = Add<Kind>(doc, side, 0, 0, 1, 1);
    for (const QPointF& p : cardPoints)
        curve.AddPoint(QPointF(p.x() + kCorner, p.y() + kCorner));
    curve.RecomputeBounds();
    return curve;
}

CBtImage& AddPicture(CQuillonDoc& doc, int side, int x, int y, int w, int h, const QImage& picture)
{
    auto element = std::make_unique<CBtImage>(QPoint(kCorner + x, kCorner + y), picture, 10000, 10000, true);
    // SetRect places the picture over x, y, w, h after construction, whatever the picture's own
    // size.
    element->SetRect(kCorner + x, kCorner + y, kCorner + x + w, kCorner + y + h);
    element->m_side = side;
    CBtImage& ref = *element;
    doc.AddElement(std::move(element));
    return ref;
}

void Shadow(CElement& e, int dx = 3, int dy = 3)
{
    // The shadow is turned on with an offset, 3 x 3 by default.
    e.m_shadow = 1;
    e.m_shadowDx = dx;
    e.m_shadowDy = dy;
}

std::vector<QPointF> Wave(double x, double y, double w, double h, int count)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= count; ++i)
        points.emplace_back(x + w * i / count, y + h / 2 + h / 2 * std::sin(i * 6.2831853 / count * 1.5));
    return points;
}

std::vector<QPointF> Blob(double cx, double cy, double r, int count)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= count; ++i) {
        // i % count turns the last point back to angle 0, so the curve ends exactly on its first
        // point.
        const double a = 6.2831853 * (i % count) / count;
        // The radius varies between 0.5 r and r, in three lobes around the centre.
        const double rr = r * (0.75 + 0.25 * std::sin(3 * a));
        points.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return points;
}

}  // namespace

QImage MakePhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_ARGB32);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky runs from blue at the top to warm orange at 60% of the height, and holds that colour
    // below.
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(0.6, QColor(250, 200, 150));
    p.fillRect(photo.rect(), sky);
    // The sun fades to fully transparent at its edge, so only its centre brightens the sky.
    QRadialGradient sun(width * 0.7, height * 0.45, height * 0.25);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(photo.rect(), sun);
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        hills.moveTo(0, height);
        // The step is width / 60 but at least 1, so wide images get about 61 points per hill line
        // and narrow ones a point per column.
        for (int x = 0; x <= width; x += std::max(1, width / 60))
            hills.lineTo(x, height * (0.55 + 0.12 * layer) +
                                height * 0.08 * std::sin(x * (0.01 + 0.004 * layer) * 600.0 / width + layer));
        hills.lineTo(width, height);
        hills.closeSubpath();
        p.fillPath(hills, QColor(40 + 30 * layer, 90 + 35 * layer, 60 + 10 * layer));
    }
    return photo;
}

QImage MakeGrainyPhoto(int width, int height)
{
    // The conversion to RGB32 happens before the grain, so every pixel is opaque and qRgb below
    // keeps it so.
    QImage photo = MakePhoto(width, height).convertToFormat(QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // This linear step from a fixed seed gives the same grain on every call and every
            // size.
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;  // -8..7, the same on every channel
            // Clamping keeps each channel within 0-255 after the grain is added.
            const auto add = [grain](int c) { return std::clamp(c + grain, 0, 255); };
            row[x] = qRgb(add(qRed(row[x])), add(qGreen(row[x])), add(qBlue(row[x])));
        }
    }
    return photo;
}

QImage MakeLogo(int size)
{
    QImage logo(size, size, QImage::Format_ARGB32);
    // The ground is transparent, so only the ball and the white diamond cover the logo.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ball(size * 0.4, size * 0.35, size * 0.6);
    ball.setColorAt(0, QColor(255, 190, 80));
    ball.setColorAt(1, QColor(200, 70, 20));
    p.setBrush(ball);
    p.setPen(Qt::NoPen);
    // The ball is inset by 5% of the size on each side.
    p.drawEllipse(QRectF(size * 0.05, size * 0.05, size * 0.9, size * 0.9));
    p.setBrush(Qt::white);
    const QPointF leaf[] = {{size * 0.5, size * 0.2}, {size * 0.75, size * 0.55}, {size * 0.5, size * 0.8},
                            {size * 0.25, size * 0.55}};
    p.drawPolygon(leaf, 4);
    return logo;
}

void BuildSampler(CQuillonDoc& doc)
{
    // The card is 350 x 200 with two sides. The front shows shapes, lines, curves, pictures and
    // texts. The back shows every fill pattern.
    doc.SetCardSize(350, 200);
    doc.SetSideCount(2);
    doc.SetBackgroundColor(1, 0xFFFFFFFF);
    doc.SetBackgroundColor(2, 0xFFF4F4F0);
    // All colours are opaque ARGB values, with FF in the top byte.
    const QRgb navy = 0xFF1F3A93, sky = 0xFFBFD7F5, cream = 0xFFFFF8E0, grey = 0xFF7F7F7F;

    // Front, row 1: basic shapes and the first symbols.
    Shadow(AddShape<CRectangle>(doc, 1, 8, 8, 42, 36, 1, cream, navy));
    AddShape<CRectRound>(doc, 1, 56, 8, 42, 36, 25, 0xFFFFFFFF, navy, navy, 2);
    AddShape<CCircle>(doc, 1, 104, 8, 42, 36, 37, 0xFFFFFFFF, 0xFFE0301E, grey);
    AddShape<CRhombus>(doc, 1, 152, 8, 42, 36, 3, 0xFFFFFFFF, 0xFF2E8B57);
    AddShape<CTriangle>(doc, 1, 200, 8, 42, 36, 28, 0xFFFFFFFF, 0xFF8A2BE2, 0xFF8A2BE2);
    // The rotation is set through the returned reference, after the shape is already in the
    // document.
    AddShape<CShapeParallelo>(doc, 1, 248, 8, 46, 36, 31, sky, navy, navy).m_rotation = 15;
    AddShape<CShapeArrowL>(doc, 1, 300, 8, 42, 36, 37, 0xFFFFFFFF, 0xFFFFFF00, grey);

    // Row 2: the other symbols and the callouts.
    AddShape<CShapeArrowR>(doc, 1, 8, 54, 42, 36, 35, 0xFFFFFFFF, 0xFFFFC000, grey);
    // The shadow is offset 4 right and 0 down.
    Shadow(AddShape<CShapeStar>(doc, 1, 56, 50, 42, 42, 35, 0xFFFFFFFF, 0xFF0000FF, 0xFFC0C0C0), 4, 0);
    AddShape<CShapeExplosion>(doc, 1, 102, 50, 46, 44, 32, 0xFFFFFFFF, 0xFFE0301E, grey);
    AddShape<CShapeMoon>(doc, 1, 156, 52, 36, 38, 36, 0xFFFFFFFF, 0xFF8080FF, grey);
    AddShape<CShapeSun>(doc, 1, 209, 60, 20, 20, 33, 0xFFFF7F00, 0xFFFFFF00, 0xFFFF7F00);
    Shadow(AddShape<CCalloutBL>(doc, 1, 248, 52, 44, 24, 32, 0xFFFFFFFF, grey, grey));
    AddShape<CCalloutBR>(doc, 1, 300, 52, 44, 24, 40, 0xFFFFFFFF, 0xFF20B2AA, 0xFF20B2AA);

    // Row 3: lines in the five dash styles, curves and a logo.
    AddLine(doc, 1, 8, 104, 40, 30, CLine::kHorizontal, navy, 2, 1);
    AddLine(doc, 1, 56, 102, 30, 34, CLine::kVertical, navy, 2, 2);
    AddLine(doc, 1, 66, 102, 30, 34, CLine::kDiagonalUp, navy, 2, 3);
    Shadow(AddLine(doc, 1, 100, 102, 34, 34, CLine::kDiagonalDown, navy, 2, 4), 2, 2);
    // This red line is given width 0.
    AddLine(doc, 1, 8, 120, 40, 10, CLine::kHorizontal, 0xFFE0301E, 0);
    CFreehandLine& wave = AddCurve<CFreehandLine>(doc, 1, Wave(142, 104, 60, 30, 24));
    wave.m_lineColor = 0xFF2E8B57;
    wave.m_lineWidth = 2;
    CClosedCurve& blob = AddCurve<CClosedCurve>(doc, 1, Blob(228, 120, 18, 36));
    blob.m_fillPattern = 20;
    blob.m_patternColor = 0xFFE0301E;
    // A 128-pixel logo is fitted into a 36 x 36 box. It gets a border of width 1 and a shadow.
    CBtImage& logo = AddPicture(doc, 1, 262, 100, 36, 36, MakeLogo(128));
    logo.m_lineWidth = 1;
    Shadow(logo);
    // A 160 x 120 photo is fitted into 40 x 36 and turned by -10.
    AddPicture(doc, 1, 304, 100, 40, 36, MakePhoto(160, 120)).m_rotation = -10;

    // Row 4: text options.
    TextStyle title{"Arial", 11, 700, navy};
    AddText(doc, 1, 8, 144, 110, 18, "Bold Arial 11", title);
    CText& italic = AddText(doc, 1, 8, 160, 110, 14, "Italic underlined", TextStyle{"Times New Roman", 9});
    italic.m_font.italic = 1;
    italic.m_font.underline = 1;
    AddText(doc, 1, 8, 174, 110, 14, "Struck out", TextStyle{"Arial Narrow", 9}).m_font.strikeOut = 1;
    Shadow(AddText(doc, 1, 8, 186, 110, 14, "Shadowed text", TextStyle{"Arial", 8, 700, 0xFFE0301E}), 1, 1);
    AddText(doc, 1, 122, 142, 100, 54,
            "Centred text that wraps at word boundaries inside its rectangle.",
            TextStyle{"Arial", 8, 400, 0xFF333333, 1, 1});
    AddText(doc, 1, 226, 142, 22, 54, "Vertical", TextStyle{"Arial", 8, 700, navy}).m_vertical = 1;
    AddText(doc, 1, 252, 142, 92, 28,
            "A long text trimmed with an ellipsis in the middle of its last line: beginning ... and the end.",
            TextStyle{"Arial", 8, 400, 0xFF333333, 2, 0});
    AddText(doc, 1, 252, 172, 92, 24, "Right, bottom", TextStyle{"Arial", 8, 400, navy, 2, 2}).m_rotation = 8;

    // Back: the 42 fill patterns, then the five dash styles.
    for (int pattern = 1; pattern <= 42; ++pattern) {
        // The patterns go into 7 columns and 6 rows. Pattern 1 sits at (7, 6) and pattern 42 at
        // column 6, row 5, at (295, 136). It ends at (339, 158), inside the 350 x 200 card.
        const int col = (pattern - 1) % 7, row = (pattern - 1) / 7;
        AddShape<CRectangle>(doc, 2, 7 + col * 48, 6 + row * 26, 44, 22, pattern, 0xFFFFFFFF, navy, grey);
    }
    // There are five 62-wide lines with dash styles 0-4, starting at x = 8, 76, 144, 212 and 280.
    for (int dash = 0; dash <= 4; ++dash)
        AddLine(doc, 2, 8 + dash * 68, 168, 62, 20, CLine::kHorizontal, navy, 2, dash);
    AddText(doc, 2, 8, 176, 334, 20, "Fill patterns 1 to 42 and the five dash styles",
            TextStyle{"Arial", 8, 400, 0xFF555555, 1, 1});
}

void BuildCorporateCard(CQuillonDoc& doc)
{
    // Side 1 keeps its default background. Side 2 is set dark, under light text.
    doc.SetCardSize(350, 200);
    doc.SetSideCount(2);
    doc.SetBackgroundColor(2, 0xFF14285A);
    // This is a left panel, 112 wide and the card's full height, with no border.
    AddShape<CRectangle>(doc, 1, 0, 0, 112, 200, 28, 0xFF3F6FD8, 0xFF14285A, 0xFF000000, 0);
    AddPicture(doc, 1, 26, 40, 60, 60, MakeLogo(160));
    AddText(doc, 1, 4, 110, 104, 40, "NORTHWIND\nCONSULTING", TextStyle{"Arial", 10, 700, 0xFFFFFFFF, 1, 0});
    AddText(doc, 1, 130, 28, 210, 26, "Margaret Ellison", TextStyle{"Arial", 15, 700, 0xFF14285A});
    AddText(doc, 1, 130, 54, 210, 16, "Managing Partner", TextStyle{"Arial Narrow", 10, 400, 0xFF3F6FD8});
    // A height of 0 makes a flat rule 200 wide.
    AddLine(doc, 1, 130, 78, 200, 0, CLine::kHorizontal, 0xFF3F6FD8, 1);
    AddText(doc, 1, 130, 90, 210, 90,
            "2100 Harbour Street, Suite 400\nSeattle, WA 98101\n+1 206 555 0142\nm.ellison@northwind.example",
            TextStyle{"Arial", 8, 400, 0xFF333333});
    AddText(doc, 2, 25, 60, 300, 40, "NORTHWIND CONSULTING", TextStyle{"Arial", 16, 700, 0xFFFFFFFF, 1, 1});
    AddText(doc, 2, 25, 100, 300, 30, "Clear strategy. Measurable results.",
            TextStyle{"Times New Roman", 10, 400, 0xFFBFD7F5, 1, 0})
        .m_font.italic = 1;
}

void BuildStudioCard(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    doc.SetBackgroundColor(1, 0xFFFAF7F2);
    // A 225 x 300 photo fills a 150 x 200 strip. Both are 3:4, so it is scaled evenly.
    AddPicture(doc, 1, 0, 0, 150, 200, MakePhoto(225, 300));
    AddShape<CRectRound>(doc, 1, 170, 20, 160, 6, 1, 0xFFD2691E, 0xFFD2691E, 0xFFD2691E, 0);
    AddText(doc, 1, 170, 36, 170, 30, "Lumen Studio", TextStyle{"Times New Roman", 18, 700, 0xFF2F2F2F});
    AddText(doc, 1, 170, 68, 170, 18, "Landscape & Portrait Photography",
            TextStyle{"Arial Narrow", 9, 400, 0xFFD2691E});
    AddText(doc, 1, 170, 110, 170, 70, "Jonas Berg\n+44 20 7946 0321\nhello@lumen.example\nlumen.example",
            TextStyle{"Arial", 8, 400, 0xFF2F2F2F});
    Shadow(AddShape<CShapeStar>(doc, 1, 312, 160, 24, 24, 35, 0xFFFFFFFF, 0xFFD2691E, 0xFFD2691E), 2, 2);
}

void BuildGardenCard(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    // The meadow picture is as large as the card and is used as its background picture.
    QImage meadow(350, 200, QImage::Format_ARGB32);
    {
        QPainter p(&meadow);
        QLinearGradient g(0, 0, 0, 200);
        g.setColorAt(0, QColor(225, 245, 215));
        g.setColorAt(1, QColor(150, 200, 120));
        p.fillRect(meadow.rect(), g);
    }
    doc.SetBackgroundPicture(meadow);
    AddShape<CShapeSun>(doc, 1, 286, 22, 34, 34, 33, 0xFFFF9F00, 0xFFFFE000, 0xFFFF9F00);
    // The outline ends on its first point, (0, 160), and closes along the card's bottom corners.
    CClosedCurve& hill = AddCurve<CClosedCurve>(
        doc, 1, {{0, 160}, {80, 140}, {170, 165}, {260, 135}, {350, 150}, {350, 200}, {0, 200}, {0, 160}});
    hill.m_fillPattern = 28;
    hill.m_fillColor = 0xFF2E7D32;
    hill.m_patternColor = 0xFF81C784;
    hill.m_lineWidth = 0;
    // The shadow is turned off explicitly, with no border either.
    hill.m_shadow = 0;
    CText& name = AddText(doc, 1, 20, 30, 250, 32, "Greenleaf Gardens", TextStyle{"Arial", 17, 700, 0xFF1E5A28});
    Shadow(name, 1, 1);
    AddText(doc, 1, 20, 62, 250, 20, "Garden design, planting and care", TextStyle{"Arial", 9, 400, 0xFF2E6B30});
    AddText(doc, 1, 20, 96, 250, 50, "Rosa Alvarez  |  +1 503 555 0187\nrosa@greenleaf.example",
            TextStyle{"Arial", 8, 400, 0xFF1E3A20});
}

void BuildTemplateClassic(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    // These template texts hold {{_..._}} field names in capitals in place of real content.
    AddText(doc, 1, 20, 18, 310, 24, "{{_COMPANY_}}", TextStyle{"Times New Roman", 14, 700, 0xFF1A1A1A, 1, 0});
    AddText(doc, 1, 20, 42, 310, 16, "{{_COMPANYSLOGAN1_}}", TextStyle{"Times New Roman", 8, 400, 0xFF555555, 1, 0})
        .m_font.italic = 1;
    AddLine(doc, 1, 125, 66, 100, 0, CLine::kHorizontal, 0xFF8B0000, 1);
    AddText(doc, 1, 20, 76, 310, 22, "{{_NAME_}}", TextStyle{"Times New Roman", 13, 400, 0xFF1A1A1A, 1, 0});
    AddText(doc, 1, 20, 98, 310, 16, "{{_TITLE_}}", TextStyle{"Times New Roman", 9, 400, 0xFF8B0000, 1, 0});
    AddText(doc, 1, 20, 140, 310, 44,
            "{{_ADDRESS_}}, {{_CITY_}}, {{_STATE_}} {{_ZIP_}}\nTel {{_WORKPHONE_}}  \xB7  {{_EMAIL_}}\n{{_WEBSITE_}}",
            TextStyle{"Times New Roman", 7, 400, 0xFF333333, 1, 2});
}

void BuildTemplateModern(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    // A banner with no border sits under the company text, which is left aligned and centred
    // vertically.
    AddShape<CRectangle>(doc, 1, 15, 15, 320, 30, 25, 0xFF00A3A3, 0xFF005F73, 0xFF000000, 0);
    AddText(doc, 1, 24, 15, 300, 30, "{{_COMPANY_}}", TextStyle{"Arial", 12, 700, 0xFFFFFFFF, 0, 1});
    AddText(doc, 1, 24, 60, 220, 26, "{{_NAME_}}", TextStyle{"Arial", 14, 700, 0xFF005F73});
    AddText(doc, 1, 24, 86, 220, 18, "{{_TITLE_}}", TextStyle{"Arial Narrow", 10, 400, 0xFF00A3A3});
    AddText(doc, 1, 24, 112, 220, 70,
            "{{_WORKPHONE_}}\n{{_CELLPHONE_}}\n{{_EMAIL_}}\n{{_WEBSITE_}}", TextStyle{"Arial", 8, 400, 0xFF333333});
    // The circle has the same 84 x 84 box as the city text, which is centred both ways over it.
    AddShape<CCircle>(doc, 1, 250, 70, 84, 84, 37, 0xFF005F73, 0xFF00C2C2, 0xFF000000, 0);
    AddText(doc, 1, 250, 70, 84, 84, "{{_CITY_}}", TextStyle{"Arial", 8, 700, 0xFFFFFFFF, 1, 1});
}

void BuildTemplateBold(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    doc.SetBackgroundColor(1, 0xFF1B1B1B);
    // The dark ground is an element too, so that previews on white show it.
    AddShape<CRectangle>(doc, 1, 15, 15, 320, 170, 1, 0xFF1B1B1B, 0xFF1B1B1B, 0xFF000000, 0);
    // The explosion has a border of width 1 and a 4 x 4 shadow.
    Shadow(AddShape<CShapeExplosion>(doc, 1, 215, 25, 110, 110, 32, 0xFFFFC107, 0xFFFF5722, 0xFFFF5722, 1), 4, 4);
    AddText(doc, 1, 235, 60, 70, 40, "{{_COMPANY_}}", TextStyle{"Arial Narrow", 8, 700, 0xFF1B1B1B, 1, 1});
    AddText(doc, 1, 28, 40, 190, 30, "{{_NAME_}}", TextStyle{"Arial", 16, 700, 0xFFFFC107});
    AddText(doc, 1, 28, 70, 190, 18, "{{_TITLE_}}", TextStyle{"Arial", 9, 400, 0xFFFFFFFF});
    AddLine(doc, 1, 28, 100, 60, 0, CLine::kHorizontal, 0xFFFF5722, 3);
    AddText(doc, 1, 28, 128, 290, 52,
            "{{_WORKPHONE_}}  |  {{_EMAIL_}}\n{{_ADDRESS_}}, {{_CITY_}} {{_ZIP_}}",
            TextStyle{"Arial", 8, 400, 0xFFDDDDDD, 0, 2});
}

void BuildTemplateElegant(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    doc.SetBackgroundColor(1, 0xFFFBF8F1);
    // These are two nested frames with no fill. The outer one spans 15-335 with a width-1 gold
    // border. The inner one spans 20-330, and its width 0 is passed and then set again.
    AddShape<CRectRound>(doc, 1, 15, 15, 320, 170, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFB08D57, 1);
    AddShape<CRectRound>(doc, 1, 20, 20, 310, 160, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFB08D57, 0).m_lineWidth = 0;
    AddText(doc, 1, 30, 40, 290, 30, "{{_NAME_}}", TextStyle{"Times New Roman", 16, 400, 0xFF3B2F1E, 1, 1});
    AddText(doc, 1, 30, 70, 290, 18, "{{_TITLE_}}", TextStyle{"Times New Roman", 9, 400, 0xFFB08D57, 1, 0})
        .m_font.italic = 1;
    // A 10 x 10 diamond spans x 170-180, so its centre is at 175, half of the 350-wide card.
    AddShape<CRhombus>(doc, 1, 170, 94, 10, 10, 1, 0xFFB08D57, 0xFFB08D57, 0xFFB08D57, 0);
    AddText(doc, 1, 30, 112, 290, 16, "{{_COMPANY_}}", TextStyle{"Times New Roman", 10, 700, 0xFF3B2F1E, 1, 0});
    AddText(doc, 1, 30, 140, 290, 36, "{{_WORKPHONE_}}  \xB7  {{_EMAIL_}}\n{{_WEBSITE_}}",
            TextStyle{"Times New Roman", 8, 400, 0xFF5A4A35, 1, 0});
}

void BuildPhotoCard(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    // A 1400 x 800 photo covers the whole card, 4 pixels per card unit. A 256-pixel logo is fitted
    // into 46 x 46.
    AddPicture(doc, 1, 0, 0, 350, 200, MakeGrainyPhoto(1400, 800));
    AddPicture(doc, 1, 290, 14, 46, 46, MakeLogo(256));
    AddText(doc, 1, 16, 120, 250, 26, "Jane Example", TextStyle{"Arial", 16, 700, 0xFFFFFFFF});
    AddText(doc, 1, 16, 148, 250, 40, "Landscape Photography\n+1 555 0100", TextStyle{"Arial", 9, 400, 0xFFFFFFFF});
}

void BuildLargePhotoCard(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    // A 4000 x 3000 photo is fitted into 240 x 180, both 4:3.
    AddPicture(doc, 1, 10, 10, 240, 180, MakeGrainyPhoto(4000, 3000));
    AddText(doc, 1, 260, 20, 80, 40, "Jane Example", TextStyle{"Arial", 10, 700, 0xFF202020});
}

namespace {
// `count` small elements of every kind over the card, `texts` of them wrapped texts.
void AddMixedElements(CQuillonDoc& doc, int count, int texts)
{
    // Each pass of the loop adds exactly one element, so exactly `count` elements are made and
    // none when count is 0. `text` counts the wrapped texts already made.
    int made = 0, text = 0;
    for (int i = 0; made < count; ++i) {
        // Positions wrap within 300 x 160, widths run 30-69 and heights 25-54. For example, i = 3
        // gives x 111, y 159, w 51, h 28.
        const int x = (i * 37) % 300, y = (i * 53) % 160, w = 30 + (i * 7) % 40, h = 25 + (i * 11) % 30;
        const int pattern = 1 + i % 42;
        // The product wraps in unsigned 32 bits. Its low 24 bits become RGB and the alpha is
        // forced to FF.
        const QRgb fill = 0xFFFFFFFF, colour = 0xFF000000 | static_cast<QRgb>((i * 2654435761u) & 0xFFFFFF);
        CElement* e = nullptr;
        // There are 19 slots. Slots 17 and 18 make wrapped texts until `texts` of them exist, then
        // plain rectangles.
        switch (i % 19) {
        case 0: e = &AddShape<CRectangle>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 1: e = &AddShape<CRectRound>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 2: e = &AddShape<CCircle>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 3: e = &AddShape<CRhombus>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 4: e = &AddShape<CTriangle>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 5: e = &AddShape<CShapeParallelo>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 6: e = &AddShape<CShapeArrowL>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 7: e = &AddShape<CShapeArrowR>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 8: e = &AddShape<CShapeExplosion>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        // Stars are square, w x w. Suns are squares of half that width.
        case 9: e = &AddShape<CShapeStar>(doc, 1, x, y, w, w, pattern, fill, colour); break;
        case 10: e = &AddShape<CShapeMoon>(doc, 1, x, y, w, h, pattern, fill, colour); break;
        case 11: e = &AddShape<CShapeSun>(doc, 1, x, y, w / 2, w / 2, pattern, fill, colour); break;
        case 12: e = &AddShape<CCalloutBL>(doc, 1, x, y, w, h / 2, pattern, fill, colour); break;
        case 13: e = &AddShape<CCalloutBR>(doc, 1, x, y, w, h / 2, pattern, fill, colour); break;
        // The line type cycles by i % 4, the width by 1 + i % 3 and the dash by i % 5.
        case 14: e = &AddLine(doc, 1, x, y, w, h, i % 4, colour, 1 + i % 3, i % 5); break;
        case 15: e = &AddCurve<CFreehandLine>(doc, 1, Wave(x, y, w, h, 20)); break;
        case 16: e = &AddCurve<CClosedCurve>(doc, 1, Blob(x + w / 2.0, y + h / 2.0, h / 2.0, 30)); break;
        default:
            if (text < texts) {
                ++text;
                // Every text is 120 x 40. The face alternates by parity, the size is 9-12, and
                // every third text is bold.
                e = &AddText(doc, 1, x, y, 120, 40,
                             "Wrapped text of a benchmark card, long enough to need three lines here.",
                             TextStyle{i % 2 ? "Arial" : "Times New Roman", 9 + i % 4, i % 3 ? 400 : 700, colour});
            } else {
                e = &AddShape<CRectangle>(doc, 1, x, y, w, h, pattern, fill, colour);
            }
            break;
        }
        // Every fifth element is turned by (i * 13) % 360, so i = 5 turns by 65. The others are
        // unrotated.
        e->m_rotation = (i % 5 == 0) ? (i * 13) % 360 : 0;
        // Every seventh element gets a shadow.
        e->m_shadow = i % 7 == 0;
        ++made;
    }
}
}  // namespace

void BuildBenchmarkCard(CQuillonDoc& doc)
{
    doc.SetCardSize(350, 200);
    const QImage photo = MakePhoto(800, 600);
    // Two pictures plus 198 mixed elements give 200 in all. Slots 17 and 18 occur 20 times in 198
    // passes, so 10 become texts and 10 become rectangles.
    AddPicture(doc, 1, 10, 10, 150, 110, photo);
    AddPicture(doc, 1, 190, 80, 150, 110, MakePhoto(640, 480));
    AddMixedElements(doc, 198, 10);
}

void BuildCrowdedCard(CQuillonDoc& doc, int count)
{
    doc.SetCardSize(350, 200);
    // One text is allowed per 20 elements. With count 10000 there are 500 texts, and the remaining
    // text slots become rectangles.
    AddMixedElements(doc, count, count / 20);
}

}  // namespace quillon::samples
