/*
 * Draws toolbar and menu icons as vector pictures and picks between them and the desktop icon
 * theme. Each glyph is a function that paints on a 16 x 16 grid, and the Glyphs map ties command
 * ids to these functions. CGlyphEngine wraps one function as a QIcon engine: it scales the grid to
 * whatever rectangle, pixmap size or device pixel ratio Qt asks for, so one drawing serves every
 * size. CommandIcon prefers the theme's icon and falls back to the drawn one. The small helpers
 * leave pen and brush set on the painter, and later strokes in the same glyph rely on that.
 */
#include "gui/CommandIcon.h"

#include "gui/CommandIds.h"
#include "gui/ThemeIconNames.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QtMath>

#include <functional>
#include <unordered_map>

namespace quillon {

namespace {

using namespace cmd;
using Glyph = std::function<void(QPainter&)>;

// Palette shared by the glyphs.
const QColor kInk(40, 52, 72);
const QColor kBlue(40, 110, 210);
const QColor kFill(214, 230, 250);
const QColor kPaper(255, 255, 255);
const QColor kGreen(40, 150, 70);
const QColor kOrange(240, 140, 20);
const QColor kRed(210, 50, 40);

// Round joins and caps keep corners and line ends smooth when a stroke about one grid unit wide is
// scaled down to a small icon.
QPen InkPen(double w = 1.1, QColor c = kInk) {
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// Leaves the ink pen and the fill brush set on the painter. Later calls in the same glyph draw
// with them unless they change them; Disk, for example, draws its second rectangle with the pen
// this sets.
void Shape(QPainter& p, const QPainterPath& path, QColor fill = kFill) {
    p.setPen(InkPen());
    p.setBrush(fill);
    p.drawPath(path);
}

// Closing the subpath makes the outline include the last edge back to the first point, so callers
// list each corner only once.
QPainterPath Poly(std::initializer_list<QPointF> pts) {
    QPolygonF poly(pts);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// Builds 2 * points vertices that alternate between the outer and inner radius, each a half step
// of pi / points apart. The first vertex is at -pi/2, which points straight up because y grows
// downward. For points = 5 the step is 36 degrees, so the five outer tips fall at -90, -18, 54,
// 126 and 198 degrees.
QPainterPath StarPath(QPointF c, double outer, double inner, int points) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = (i % 2) ? inner : outer;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// The two lines after the outline draw the crease of the folded corner, from (10, 1.5) down to
// (10, 4.5) and across to (13, 4.5).
void Page(QPainter& p) {
    Shape(p, Poly({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}}), kPaper);
    p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
    p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
}

void Folder(QPainter& p) {
    Shape(p, Poly({{1.5, 4}, {6, 4}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}), QColor(250, 210, 110));
}

void Disk(QPainter& p) {
    Shape(p, Poly({{2, 2}, {12, 2}, {14, 4}, {14, 14}, {2, 14}}), kBlue);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 2, 7, 4.5));
    p.drawRect(QRectF(4, 9, 8, 5));
}

// A partial arc of the ellipse in (3, 4, 10, 9) with a filled head at its end. Qt counts angles
// anticlockwise, so clockwise runs from 160 to 10 degrees (sweep -150), and the other case runs
// from 20 to 170 degrees.
void Arrow(QPainter& p, bool clockwise, QColor c) {
    p.setPen(InkPen(1.6, c));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    if (clockwise) {
        arc.arcMoveTo(QRectF(3, 4, 10, 9), 160);
        arc.arcTo(QRectF(3, 4, 10, 9), 160, -150);
    } else {
        arc.arcMoveTo(QRectF(3, 4, 10, 9), 20);
        arc.arcTo(QRectF(3, 4, 10, 9), 20, 150);
    }
    p.drawPath(arc);
    // The end of the arc is where the head goes. The sign d mirrors the head's three points so
    // that it faces the way the arc travels.
    const QPointF tip = arc.currentPosition();
    const double d = clockwise ? -1 : 1;
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({tip + QPointF(3 * d, -2), tip + QPointF(-0.5 * d, 3), tip + QPointF(-2.5 * d, -2.5)}));
}

// Each pair gives the left and right x of one horizontal stroke, and the rows move down by dy. For
// kProperties, y0 = 6 and dy = 2.3 put the strokes at y = 6, 8.3 and 10.6.
void Lines(QPainter& p, std::initializer_list<std::pair<double, double>> rows, double y0, double dy) {
    p.setPen(InkPen(1.4));
    double y = y0;
    for (auto [l, r] : rows) {
        p.drawLine(QPointF(l, y), QPointF(r, y));
        y += dy;
    }
}

// The letter is centred in the full 16 x 16 cell at a pixel size of 13; the engine's scale then
// fits it to the requested icon size.
void Letter(QPainter& p, const char* text, bool bold, bool italic, bool underline) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(13);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    // The letter stands on the bar's own background: the palette's text colour keeps it in
    // sight on a dark or high-contrast desktop.
    p.setPen(QGuiApplication::palette().color(QPalette::ButtonText));
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(text));
}

// The shackle is a path whose right leg ends at y = 8 when closed and at y = 4.5 when open. The
// open shackle is also shifted 2.5 right and 1 up, so it looks lifted off the body. The "all"
// variant has an orange body with a white bar across it.
void Lock(QPainter& p, bool open, bool all) {
    p.setPen(InkPen(1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(5, 8);
    shackle.lineTo(5, 5);
    // A half circle over the top of the rectangle (5, 2, 6, 6), from its left point (5, 5) to its
    // right point (11, 5).
    shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
    shackle.lineTo(11, open ? 4.5 : 8);
    if (open) shackle.translate(2.5, -1);
    p.drawPath(shackle);
    Shape(p, QPainterPath([] { QPainterPath r; r.addRoundedRect(QRectF(3, 7.5, 10, 7), 1.2, 1.2); return r; }()),
          all ? kOrange : QColor(240, 200, 60));
    if (all) {
        p.setPen(InkPen(1.2, kPaper));
        p.drawLine(QPointF(6, 11), QPointF(10, 11));
    }
}

void Align(QPainter& p, Qt::Edge edge) {
    const bool vertical = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    p.setPen(InkPen(1.6, kRed));
    const double at = (edge == Qt::LeftEdge || edge == Qt::TopEdge) ? 2 : 14;
    if (vertical) p.drawLine(QPointF(at, 1.5), QPointF(at, 14.5));
    else p.drawLine(QPointF(1.5, at), QPointF(14.5, at));
    p.setPen(InkPen());
    p.setBrush(kFill);
    const double a = (at == 2) ? 3.5 : 12.5;
    const double longLen = 9, shortLen = 5.5;
    auto bar = [&](double offset, double len) {
        const double start = (at == 2) ? a : a - len;
        if (vertical) p.drawRect(QRectF(start, offset, len, 3.5));
        else p.drawRect(QRectF(offset, start, 3.5, len));
    };
    bar(3.5, longLen);
    bar(9, shortLen);
}

// The item rectangle (5, 5.5, 6, 5) is centred on (8, 8). A red line through x = 8 shows
// horizontal centring, and one through y = 8 shows vertical centring; both can be drawn.
void Centre(QPainter& p, bool horz, bool vert) {
    p.setPen(InkPen(1, QColor(150, 150, 150)));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(InkPen(1.2, kRed));
    if (horz) p.drawLine(QPointF(8, 1), QPointF(8, 15));
    if (vert) p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
    p.setPen(InkPen());
    p.setBrush(kFill);
    p.drawRect(QRectF(5, 5.5, 6, 5));
}

// Paint order decides which square shows on top, because the second drawRect covers the overlap of
// the first.
void Stack(QPainter& p, bool front) {
    p.setPen(InkPen());
    const QRectF back(1.5, 1.5, 8, 8), fore(6.5, 6.5, 8, 8);
    // The blue square is the selection: on top for "to front", underneath for "to back".
    p.setBrush(front ? QColor(200, 200, 200) : kBlue);
    p.drawRect(front ? back : fore);
    p.setBrush(front ? kBlue : QColor(200, 200, 200));
    p.drawRect(front ? fore : back);
}

// The handle is drawn before the lens, so the lens's paper fill hides the handle's inner end. A
// vertical stroke across the minus sign turns it into a plus for zoom in.
void Magnifier(QPainter& p, bool in) {
    p.setPen(InkPen(2.2, kInk));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.setPen(InkPen(1.3));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
    p.setPen(InkPen(1.4, kBlue));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (in) p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

void Card(QPainter& p) {
    p.setPen(InkPen(1, kInk));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1, 1);
}

// A function-local static map, built on the first call and shared by every later one. Commands
// without an entry get no drawn icon. The lambdas draw in grid units and depend on the engine
// having already scaled the painter.
const std::unordered_map<int, Glyph>& Glyphs() {
    static const std::unordered_map<int, Glyph> glyphs = {
        {kFileNew, [](QPainter& p) { Page(p); p.setPen(InkPen(1.4, kOrange)); p.drawLine(QPointF(12, 9), QPointF(12, 15)); p.drawLine(QPointF(9, 12), QPointF(15, 12)); }},
        {kFileOpen, [](QPainter& p) { Folder(p); Shape(p, Poly({{3.5, 7}, {15.5, 7}, {13.5, 13.5}, {1.5, 13.5}}), QColor(253, 230, 150)); }},
        {kFileSave, Disk},
        {kExportPdf, [](QPainter& p) { Page(p); p.setPen(Qt::NoPen); p.setBrush(kRed); p.drawRect(QRectF(1, 8, 11, 5.5)); QFont f; f.setPixelSize(5); f.setBold(true); p.setFont(f); p.setPen(kPaper); p.drawText(QRectF(1, 8, 11, 5.5), Qt::AlignCenter, "PDF"); }},
        {kCut, [](QPainter& p) { p.setPen(InkPen(1.2)); p.drawLine(QPointF(5, 1.5), QPointF(10.5, 10)); p.drawLine(QPointF(11, 1.5), QPointF(5.5, 10)); p.setBrush(Qt::NoBrush); p.setPen(InkPen(1.4, kRed)); p.drawEllipse(QRectF(2, 10, 4.5, 4.5)); p.drawEllipse(QRectF(9.5, 10, 4.5, 4.5)); }},
        {kCopy, [](QPainter& p) { p.setPen(InkPen()); p.setBrush(kPaper); p.drawRect(QRectF(1.5, 1.5, 8, 10)); p.setBrush(kFill); p.drawRect(QRectF(6.5, 4.5, 8, 10)); }},
        {kPaste, [](QPainter& p) { Shape(p, Poly({{2, 3}, {12, 3}, {12, 14.5}, {2, 14.5}}), QColor(205, 160, 100)); p.setBrush(kPaper); p.drawRect(QRectF(6.5, 6.5, 8, 8.5)); p.setBrush(QColor(150, 150, 150)); p.drawRect(QRectF(4.5, 1.5, 5, 3)); }},
        {kClearSelection, [](QPainter& p) { p.setPen(InkPen(2.4, kRed)); p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5)); p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5)); }},
        {kUndo, [](QPainter& p) { Arrow(p, false, kBlue); }},
        {kRedo, [](QPainter& p) { Arrow(p, true, kBlue); }},
        {kFilePrint, [](QPainter& p) { p.setPen(InkPen()); p.setBrush(kPaper); p.drawRect(QRectF(4, 1.5, 8, 5)); p.setBrush(QColor(180, 185, 195)); p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1); p.setBrush(kPaper); p.drawRect(QRectF(4, 10, 8, 4.5)); p.setPen(InkPen(1, kGreen)); p.drawPoint(QPointF(12.5, 8)); }},
        {kFilePrintPreview, [](QPainter& p) { Page(p); p.setPen(InkPen(1.8, kInk)); p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5)); p.setPen(InkPen(1.2, kBlue)); p.setBrush(kPaper); p.drawEllipse(QRectF(5, 5, 6.5, 6.5)); }},
        {kProperties, [](QPainter& p) { Card(p); Lines(p, {{4, 12}, {4, 9}, {4, 11}}, 6, 2.3); }},
        {kInsertBackground, [](QPainter& p) { Card(p); p.setPen(Qt::NoPen); p.setBrush(QColor(120, 190, 120)); p.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(6, 7), QPointF(9, 10), QPointF(11, 8), QPointF(14, 12)})); p.setBrush(kOrange); p.drawEllipse(QRectF(10.5, 4.5, 2.5, 2.5)); }},
        {kZoomIn, [](QPainter& p) { Magnifier(p, true); }},
        {kZoomOut, [](QPainter& p) { Magnifier(p, false); }},
        {kGrid, [](QPainter& p) { p.setPen(InkPen(1, QColor(120, 130, 150))); for (double v = 2.5; v < 15; v += 3.5) { p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5)); p.drawLine(QPointF(1.5, v), QPointF(14.5, v)); } }},
        {kHelp, [](QPainter& p) { p.setPen(InkPen(1.1, kBlue)); p.setBrush(kBlue); p.drawEllipse(QRectF(1.5, 1.5, 13, 13)); QFont f; f.setPixelSize(11); f.setBold(true); p.setFont(f); p.setPen(kPaper); p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, "?"); }},
        {kPointer, [](QPainter& p) { Shape(p, Poly({{4, 1.5}, {4, 13}, {7, 10.5}, {9.5, 15}, {11.2, 14}, {8.8, 9.7}, {12.5, 9.5}}), kPaper); }},
        {kRectangle, [](QPainter& p) { Shape(p, [] { QPainterPath r; r.addRect(QRectF(1.5, 3.5, 13, 9)); return r; }()); }},
        {kRoundRect, [](QPainter& p) { Shape(p, [] { QPainterPath r; r.addRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3); return r; }()); }},
        {kEllipse, [](QPainter& p) { Shape(p, [] { QPainterPath r; r.addEllipse(QRectF(1.5, 3, 13, 10)); return r; }()); }},
        {kDiamond, [](QPainter& p) { Shape(p, Poly({{8, 1.5}, {14.5, 8}, {8, 14.5}, {1.5, 8}})); }},
        {kTriangle, [](QPainter& p) { Shape(p, Poly({{8, 2}, {14.5, 14}, {1.5, 14}})); }},
        {kClosedCurve, [](QPainter& p) { QPainterPath c; c.moveTo(3, 9); c.cubicTo(1, 2, 9, 0, 11, 5); c.cubicTo(16, 8, 13, 15, 8, 13); c.cubicTo(5, 12, 4, 14, 3, 9); Shape(p, c, QColor(200, 200, 200)); }},
        {kText, [](QPainter& p) { Letter(p, "A", true, false, false); }},
        {kLine, [](QPainter& p) { p.setPen(InkPen(1.6)); p.drawLine(QPointF(2, 14), QPointF(14, 2)); }},
        {kFreeform, [](QPainter& p) { p.setPen(InkPen(1.4)); p.setBrush(Qt::NoBrush); QPainterPath c; c.moveTo(1.5, 12); c.cubicTo(4, 1, 7, 15, 10, 6); c.quadTo(12, 2, 14.5, 4); p.drawPath(c); }},
        {kInsertPicture, [](QPainter& p) { p.setPen(InkPen()); p.setBrush(QColor(190, 225, 250)); p.drawRect(QRectF(1.5, 2.5, 13, 11)); p.setPen(Qt::NoPen); p.setBrush(kGreen); p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6, 7), QPointF(9, 11), QPointF(11, 9), QPointF(14, 13)})); p.setBrush(kOrange); p.drawEllipse(QRectF(10, 4, 3, 3)); }},
        {kArrowRight, [](QPainter& p) { Shape(p, Poly({{1.5, 5.5}, {8.5, 5.5}, {8.5, 2}, {14.5, 8}, {8.5, 14}, {8.5, 10.5}, {1.5, 10.5}}), QColor(250, 235, 120)); }},
        {kArrowLeft, [](QPainter& p) { Shape(p, Poly({{14.5, 5.5}, {7.5, 5.5}, {7.5, 2}, {1.5, 8}, {7.5, 14}, {7.5, 10.5}, {14.5, 10.5}}), QColor(250, 235, 120)); }},
        {kCalloutLeft, [](QPainter& p) { Shape(p, Poly({{1.5, 2}, {14.5, 2}, {14.5, 10}, {7, 10}, {2.5, 14.5}, {4.5, 10}, {1.5, 10}}), kPaper); }},
        {kCalloutRight, [](QPainter& p) { Shape(p, Poly({{1.5, 2}, {14.5, 2}, {14.5, 10}, {11.5, 10}, {13.5, 14.5}, {9, 10}, {1.5, 10}}), kPaper); }},
        {kSkewedRect, [](QPainter& p) { Shape(p, Poly({{5, 3.5}, {14.5, 3.5}, {11, 12.5}, {1.5, 12.5}})); }},
        {kExplosion, [](QPainter& p) { Shape(p, StarPath({8, 8}, 7.5, 4, 9), QColor(250, 190, 90)); }},
        {kStar, [](QPainter& p) { Shape(p, StarPath({8, 8.6}, 7.2, 3, 5), QColor(250, 225, 90)); }},
        {kSun, [](QPainter& p) { p.setPen(InkPen(1.2, kOrange)); for (int i = 0; i < 8; ++i) { const double a = i * M_PI / 4; p.drawLine(QPointF(8 + 5 * std::cos(a), 8 + 5 * std::sin(a)), QPointF(8 + 7.3 * std::cos(a), 8 + 7.3 * std::sin(a))); } p.setPen(InkPen(1, kOrange)); p.setBrush(QColor(255, 200, 40)); p.drawEllipse(QRectF(4.5, 4.5, 7, 7)); }},
        {kMoon, [](QPainter& p) { QPainterPath outer; outer.addEllipse(QRectF(1.5, 1.5, 13, 13)); QPainterPath bite; bite.addEllipse(QRectF(5.5, 0, 12, 12)); Shape(p, outer.subtracted(bite), QColor(200, 200, 250)); }},
        {kSpelling, [](QPainter& p) { QFont f; f.setPixelSize(7); f.setBold(true); p.setFont(f); p.setPen(kInk); p.drawText(QRectF(0, 0, 16, 8), Qt::AlignCenter, "ABC"); p.setPen(InkPen(1.8, kGreen)); p.drawPolyline(QPolygonF({QPointF(4, 11), QPointF(7, 14), QPointF(13, 8.5)})); }},
        {kBold, [](QPainter& p) { Letter(p, "B", true, false, false); }},
        {kItalic, [](QPainter& p) { Letter(p, "I", false, true, false); }},
        {kUnderline, [](QPainter& p) { Letter(p, "U", false, false, true); }},
        {kAlignLeft, [](QPainter& p) { Align(p, Qt::LeftEdge); }},
        {kAlignRight, [](QPainter& p) { Align(p, Qt::RightEdge); }},
        {kAlignTop, [](QPainter& p) { Align(p, Qt::TopEdge); }},
        {kAlignBottom, [](QPainter& p) { Align(p, Qt::BottomEdge); }},
        {kRotateClockwise, [](QPainter& p) { Arrow(p, true, kGreen); }},
        {kRotateAntiClockwise, [](QPainter& p) { Arrow(p, false, kGreen); }},
        {kCenterHorizontally, [](QPainter& p) { Centre(p, true, false); }},
        {kCenterVertically, [](QPainter& p) { Centre(p, false, true); }},
        {kCenterBoth, [](QPainter& p) { Centre(p, true, true); }},
        {kLock, [](QPainter& p) { Lock(p, false, false); }},
        {kUnlock, [](QPainter& p) { Lock(p, true, false); }},
        {kLockAll, [](QPainter& p) { Lock(p, false, true); }},
        {kUnlockAll, [](QPainter& p) { Lock(p, true, true); }},
        {kFront, [](QPainter& p) { Stack(p, true); }},
        {kBack, [](QPainter& p) { Stack(p, false); }},
    };
    return glyphs;
}

// The offset, translucent rounded rectangle is drawn first so that it shows as a shadow under the
// card. The quill is two cubic curves that meet at (15.3, 0.6) and (9.6, 10.4), and the last line
// is the nib below it.
void DrawAppIcon(QPainter& p) {
    p.setPen(QPen(QColor(60, 70, 90), 0.6));
    p.setBrush(QColor(60, 70, 90, 60));
    p.drawRoundedRect(QRectF(1.6, 4.6, 13, 9), 1, 1);
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1, 4, 13, 9), 1, 1);
    p.setPen(InkPen(0.9, kBlue));
    p.drawLine(QPointF(3, 7), QPointF(8, 7));
    p.setPen(InkPen(0.7, QColor(150, 160, 175)));
    p.drawLine(QPointF(3, 9.2), QPointF(9, 9.2));
    p.drawLine(QPointF(3, 11), QPointF(7.5, 11));
    QPainterPath quill;
    quill.moveTo(15.3, 0.6);
    quill.cubicTo(11, 1.5, 9.5, 6, 9.6, 10.4);
    quill.cubicTo(12.5, 8.5, 14.8, 5, 15.3, 0.6);
    p.setPen(QPen(QColor(150, 60, 20), 0.5));
    p.setBrush(kOrange);
    p.drawPath(quill);
    p.drawLine(QPointF(9.6, 10.4), QPointF(8.6, 12.6));
}

// Draws a glyph designed on a 16 x 16 grid into any rectangle.
class CGlyphEngine : public QIconEngine {
public:
    explicit CGlyphEngine(std::function<void(QPainter&)> draw) : m_draw(std::move(draw)) {}

    // Fits the largest centred square into rect and maps the 16-unit grid onto it. For a 40 x 24
    // rectangle, side = 24, the origin moves 8 right, and the scale is 1.5. Disabled icons are
    // drawn at 35% opacity, and the icon state is ignored. save and restore return the painter's
    // transform, hints and opacity to the caller unchanged.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        const double side = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 16.0, side / 16.0);
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        m_draw(*painter);
        painter->restore();
    }

    // Plain pixmaps are the scale 1.0 case of scaledPixmap.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The pixmap has size * scale physical pixels but records scale as its device pixel ratio, so
    // paint works in logical units. For 16 x 16 at scale 2, the buffer is 32 x 32 and the glyph is
    // drawn into a 16 x 16 logical rectangle. The transparent fill lets the bar's background show
    // around the glyph.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // The copy gets its own copy of the drawing function, so icons copied by Qt keep painting
    // after the original engine is gone.
    QIconEngine* clone() const override { return new CGlyphEngine(m_draw); }

private:
    std::function<void(QPainter&)> m_draw;
};

}  // namespace

// Counts only drawn glyphs, so a command with just a theme icon gives false here.
bool HasCommandIcon(int commandId) { return Glyphs().count(commandId) != 0; }

// The drawn icon is null when the command has no glyph. When a theme name exists, QIcon::fromTheme
// returns the theme's icon and falls back to the drawn one if the theme lacks it. Without a theme
// name, the drawn icon is returned directly.
QIcon CommandIcon(int commandId) {
    auto it = Glyphs().find(commandId);
    const QIcon drawn = it == Glyphs().end() ? QIcon() : QIcon(new CGlyphEngine(it->second));
    const char* themeName = ThemeIconName(commandId);
    return themeName ? QIcon::fromTheme(QString::fromLatin1(themeName), drawn) : drawn;
}

// The same engine as the command glyphs, so the program's icon is sharp at every size the desktop
// asks for.
QIcon ApplicationIcon() { return QIcon(new CGlyphEngine(DrawAppIcon)); }

}  // namespace quillon
