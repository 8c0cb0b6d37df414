// Contact icons (phone, mobile, e-mail, web, address, fax, chat, share, person, hours) in
// several styles, drawn as vector paths at 512 pixels with transparent surrounds.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

#include "Generators.h"

namespace quillon::content {

namespace {

// Glyphs are drawn in a 100-unit box and scaled by kSize / 100 = 5.12, so the glyph centre (50,
// 50) lands on pixel 256.
constexpr int kSize = 512;

// Glyphs in a 100 x 100 box. Outlines are stroked; shapes are filled.
struct Glyph {
    // Filled with no pen, so only its area counts; subtracted holes become transparent cutouts.
    QPainterPath shape;    // filled parts
    // Stroked with a 7-unit round pen, which is about 36 pixels at full size.
    QPainterPath outline;  // stroked parts
};

Glyph Phone() {
    QPainterPath p;
    p.moveTo(30, 18);
    p.cubicTo(22, 18, 16, 26, 18, 36);
    p.cubicTo(24, 62, 40, 78, 64, 84);
    p.cubicTo(74, 86, 82, 80, 82, 72);
    p.lineTo(82, 66);
    p.lineTo(68, 58);
    p.lineTo(60, 66);
    p.cubicTo(48, 60, 40, 52, 34, 40);
    p.lineTo(42, 32);
    p.lineTo(36, 18);
    p.closeSubpath();
    return {p, {}};
}

// Subtracting the screen and button from the body leaves both see-through, so a backdrop shows
// through them.
Glyph Mobile() {
    QPainterPath body;
    body.addRoundedRect(QRectF(30, 12, 40, 76), 7, 7);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(35, 22, 30, 50), 2, 2);
    hole.addEllipse(QPointF(50, 80), 3.5, 3.5);
    return {body.subtracted(hole), {}};
}

// The envelope and its flap are stroked, not filled; the flap is left open so the stroke does not
// join its two top ends.
Glyph Mail() {
    QPainterPath envelope, flap;
    envelope.addRoundedRect(QRectF(14, 26, 72, 48), 5, 5);
    flap.moveTo(16, 30);
    flap.lineTo(50, 56);
    flap.lineTo(84, 30);
    envelope.addPath(flap);
    return {{}, envelope};
}

// Each moveTo starts a separate subpath, so the three latitude lines and the vertical axis are
// stroked as loose lines.
Glyph Web() {
    QPainterPath o;
    o.addEllipse(QPointF(50, 50), 34, 34);
    o.addEllipse(QPointF(50, 50), 14, 34);
    o.moveTo(16, 50);
    o.lineTo(84, 50);
    o.moveTo(22, 32);
    o.lineTo(78, 32);
    o.moveTo(22, 68);
    o.lineTo(78, 68);
    o.moveTo(50, 16);
    o.lineTo(50, 84);
    return {{}, o};
}

// The arc starts at 180 degrees, the left point (22, 38), and sweeps -180 over the top to (78,
// 38); the second curve then runs down to the tip at (50, 90).
Glyph Pin() {
    QPainterPath p;
    p.moveTo(50, 90);
    p.cubicTo(38, 70, 22, 56, 22, 38);
    p.arcTo(QRectF(22, 10, 56, 56), 180, -180);
    p.cubicTo(78, 56, 62, 70, 50, 90);
    p.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 38), 11, 11);
    return {p.subtracted(hole), {}};
}

// The body is joined to a sheet above and a sheet below; the slot then cuts a window through the
// lower sheet and body, and a button dot at (74, 50).
Glyph Fax() {
    QPainterPath p;
    p.addRoundedRect(QRectF(14, 40, 72, 34), 5, 5);
    QPainterPath paper;
    paper.addRect(QRectF(28, 14, 44, 30));
    paper.addRect(QRectF(28, 64, 44, 24));
    QPainterPath slot;
    slot.addRect(QRectF(32, 68, 36, 16));
    slot.addEllipse(QPointF(74, 50), 3.5, 3.5);
    return {(p + paper).subtracted(slot), {}};
}

// The three dots at x 34, 50 and 66 are cut out of the bubble and its tail.
Glyph Chat() {
    QPainterPath p;
    p.addRoundedRect(QRectF(14, 18, 72, 50), 14, 14);
    QPainterPath tail;
    tail.moveTo(28, 60);
    tail.lineTo(24, 86);
    tail.lineTo(48, 64);
    tail.closeSubpath();
    QPainterPath dots;
    for (int i = 0; i < 3; ++i)
        dots.addEllipse(QPointF(34 + 16 * i, 43), 5, 5);
    return {(p + tail).subtracted(dots), {}};
}

// The nodes are filled and the links are stroked through the middle node b.
Glyph Share() {
    QPainterPath nodes, links;
    const QPointF a(70, 24), b(30, 50), c(70, 76);
    for (QPointF n : {a, b, c})
        nodes.addEllipse(n, 11, 11);
    links.moveTo(a);
    links.lineTo(b);
    links.lineTo(c);
    return {nodes, links};
}

Glyph Person() {
    QPainterPath p;
    p.addEllipse(QPointF(50, 34), 17, 17);
    QPainterPath body;
    body.moveTo(18, 88);
    body.cubicTo(18, 64, 32, 56, 50, 56);
    body.cubicTo(68, 56, 82, 64, 82, 88);
    body.closeSubpath();
    return {p + body, {}};
}

// The hands run up from the centre to (50, 28) and down-right to (66, 60).
Glyph Clock() {
    QPainterPath o;
    o.addEllipse(QPointF(50, 50), 34, 34);
    o.moveTo(50, 28);
    o.lineTo(50, 50);
    o.lineTo(66, 60);
    return {{}, o};
}

// The name is used as the PNG file name, so Mail is written as Email, Pin as Address and Clock as
// Hours.
struct Named {
    const char* name;
    Glyph (*make)();
};

const Named kGlyphs[] = {{"Phone", Phone}, {"Mobile", Mobile}, {"Email", Mail},   {"Web", Web},
                         {"Address", Pin}, {"Fax", Fax},       {"Chat", Chat},    {"Share", Share},
                         {"Person", Person}, {"Hours", Clock}};

// Styles: a backdrop (none, circle, rounded square) and the glyph's colour on it.
struct StyleSpec {
    const char* folder;
    // Ring draws only a 5-unit stroke in backdropColour, with no fill.
    int backdrop;  // 0 none, 1 circle, 2 rounded square, 3 ring
    QRgb backdropColour;
    QRgb glyphColour;
};

// The none styles never draw a backdrop, so their backdrop colour is not used.
const StyleSpec kStyles[] = {
    {"Solid Black", 0, 0, 0xFF1A1A1A},
    {"Solid Navy", 0, 0, 0xFF1F3A68},
    {"Circle Teal", 1, 0xFF2A8A83, 0xFFFFFFFF},
    {"Circle Charcoal", 1, 0xFF333333, 0xFFFFFFFF},
    {"Square Blue", 2, 0xFF2F5D8A, 0xFFFFFFFF},
    {"Square Coral", 2, 0xFFD9604C, 0xFFFFFFFF},
    {"Ring Gold", 3, 0xFFB08D57, 0xFFB08D57},
};

void DrawIcon(QPainter& p, const Glyph& g, const StyleSpec& s) {
    const bool inset = s.backdrop != 0;
    p.save();
    const QColor backdrop = QColor::fromRgb(s.backdropColour);
    p.setPen(s.backdrop == 3 ? QPen(backdrop, 5) : QPen(Qt::NoPen));
    p.setBrush(s.backdrop == 3 ? QBrush(Qt::NoBrush) : QBrush(backdrop));
    if (s.backdrop == 1 || s.backdrop == 3)
        p.drawEllipse(QRectF(5, 5, 90, 90));
    else if (s.backdrop == 2)
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
    if (inset) {
        // Order matters: move the centre to the origin, scale, then move it back, so the shrink is
        // about (50, 50) and not about the corner.
        p.translate(50, 50);
        p.scale(0.6, 0.6);
        p.translate(-50, -50);
    }
    const QColor colour = QColor::fromRgb(s.glyphColour);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The fill is drawn before the stroke, so strokes lie on top of the filled parts.
    p.drawPath(g.shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(g.outline);
    // Undoes the inset transform and pen, so the caller's 5.12 scale is left as it was.
    p.restore();
}

}  // namespace

// Writes 7 styles × 10 glyphs = 70 images and stops at the first save that fails, keeping the
// files already written.
bool WriteContactIcons(const QString& resources) {
    for (const StyleSpec& style : kStyles) {
        const QString folder = resources + "/Graphics/Contact Icons/" + QString::fromLatin1(style.folder);
        QDir().mkpath(folder);
        for (const Named& glyph : kGlyphs) {
            QImage image(kSize, kSize, QImage::Format_ARGB32);
            // A new ARGB32 image is not initialised, so it is cleared to transparent to give the
            // clear surround.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(kSize / 100.0, kSize / 100.0);
            // The glyph paths are built fresh for each image.
            DrawIcon(painter, glyph.make(), style);
            // The painter is ended before saving, so all drawing is finished in the image.
            painter.end();
            const QString path = folder + "/" + QString::fromLatin1(glyph.name) + ".png";
            if (!image.save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return false;
            }
        }
    }
    return true;
}

}  // namespace quillon::content
