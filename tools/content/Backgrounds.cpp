// Background pictures for 3.5 x 2 inch cards and their vertical counterparts, at 300 DPI:
// gradients, soft waves, geometric patterns, paper and linen textures and bokeh, all pale
// enough for dark text. Random choices come from fixed seeds, so every run draws the same.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "Generators.h"

namespace quillon::content {

namespace {

// At 300 DPI a 1050 x 600 image is 3.5 x 2 inches; 300 / 0.0254 rounds to 11811 dots per metre,
// the unit QImage stores.
constexpr int kDpi = 300;
// Byte ceiling for each JPEG, 399360 bytes.
constexpr int kMaxBytes = 390 * 1024;
constexpr double kPi = 3.14159265358979;

using Painter = void (*)(QPainter&, QSizeF, QColor, QColor);

// Blends channel by channel: t 0 gives a, t 1 gives b, t 0.5 the midpoint. Alpha is not blended,
// so the result is opaque.
QColor Mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Diagonal blend from a at the top-left corner to b at the bottom-right.
void Gradient(QPainter& p, QSizeF s, QColor a, QColor b) {
    QLinearGradient g(0, 0, s.width(), s.height());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(QRectF(QPointF(), s), g);
}

// Four translucent bands on a white ground, each filled from a wavy top edge down to the bottom;
// band 0 is pure a and band 3 pure b.
void Waves(QPainter& p, QSizeF s, QColor a, QColor b) {
    p.fillRect(QRectF(QPointF(), s), Qt::white);
    const double w = s.width(), h = s.height();
    for (int band = 0; band < 4; ++band) {
        QPainterPath path;
        // On a 600-pixel-tall card band 0 sits at y 330 with a 30-pixel swing and band 3 at y 546
        // with a 57-pixel swing, so each lower band is deeper and overlaps the one above.
        const double base = h * (0.55 + 0.12 * band), amp = h * (0.05 + 0.015 * band);
        path.moveTo(0, h);
        for (int x = 0; x <= 100; ++x) {
            const double fx = w * x / 100.0;
            // 101 samples across the width; band k makes 1 + 0.3k full cycles, shifted by 0.2k of
            // a cycle, so no two bands line up.
            path.lineTo(fx, base + amp * std::sin(2 * kPi * (x / 100.0 * (1.0 + 0.3 * band) + 0.2 * band)));
        }
        path.lineTo(w, h);
        path.closeSubpath();
        QColor c = Mix(a, b, band / 3.0);
        // At 55 % opacity, bands darken where they overlap.
        c.setAlphaF(0.55);
        p.fillPath(path, c);
    }
}

// Tiles the card with 150-pixel squares, each split along its rising diagonal into two triangles,
// shaded from a at the top-left to b at the bottom-right.
void Triangles(QPainter& p, QSizeF s, QColor a, QColor b) {
    // A fixed seed gives the same shading on every run, and both Triangles designs get the same
    // jitter sequence.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> shade(0, 1);
    const double step = 150;
    // Nothing paints the ground first, so tiles start one step before 0 and run one step past the
    // far edge to leave no bare margin.
    for (double y = -step; y < s.height() + step; y += step) {
        for (double x = -step; x < s.width() + step; x += step) {
            // t is the tile's average position along width and height plus jitter of at most 0.075
            // either way, clamped to 0..1; a tile at the card's centre lands near 0.5.
            const double t = std::clamp((x / s.width() + y / s.height()) / 2 + 0.15 * (shade(rng) - 0.5), 0.0, 1.0);
            const QPointF q[4] = {{x, y}, {x + step, y}, {x + step, y + step}, {x, y + step}};
            const QPointF up[3] = {q[0], q[1], q[3]}, down[3] = {q[1], q[2], q[3]};
            p.setPen(Qt::NoPen);
            p.setBrush(Mix(a, b, t));
            p.drawPolygon(up, 3);
            // The lower triangle sits 0.08 further toward b, giving each square a lit face and a
            // shaded face.
            p.setBrush(Mix(a, b, std::clamp(t + 0.08, 0.0, 1.0)));
            p.drawPolygon(down, 3);
        }
    }
}

void Hexagons(QPainter& p, QSizeF s, QColor a, QColor b) {
    p.fillRect(QRectF(QPointF(), s), a);
    p.setPen(QPen(b, 3));
    p.setBrush(Qt::NoBrush);
    // Pointy-topped hexagons of radius 60 tile with columns r√3 (about 103.9) apart and rows 90
    // apart.
    const double r = 60, dx = r * std::sqrt(3.0), dy = r * 1.5;
    for (int row = -1; row * dy < s.height() + r; ++row) {
        for (int col = -1; col * dx < s.width() + r; ++col) {
            // Every other row shifts by half a column; for row -1, % gives -1, which is true, so
            // it shifts like the other odd rows.
            const QPointF c(col * dx + (row % 2 ? dx / 2 : 0), row * dy);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k)
                hex << c + QPointF(r * std::cos(kPi / 6 + k * kPi / 3), r * std::sin(kPi / 6 + k * kPi / 3));
            p.drawPolygon(hex);
        }
    }
}

void Stripes(QPainter& p, QSizeF s, QColor a, QColor b) {
    p.fillRect(QRectF(QPointF(), s), a);
    p.setPen(QPen(b, 18));
    // Lines run at 45 degrees from (d, 0) to (d + height, height), one every 60 pixels; starting d
    // at minus (width + height) covers the bottom-left corner.
    const double len = s.width() + s.height();
    for (double d = -len; d < len; d += 60)
        p.drawLine(QPointF(d, 0), QPointF(d + s.height(), s.height()));
}

void Dots(QPainter& p, QSizeF s, QColor a, QColor b) {
    p.fillRect(QRectF(QPointF(), s), a);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    // A 50-pixel grid offset by 25 centres each dot in its cell, giving 21 x 12 dots on a
    // horizontal card.
    for (double y = 25; y < s.height(); y += 50)
        for (double x = 25; x < s.width(); x += 50)
            p.drawEllipse(QPointF(x, y), 7, 7);
}

void Chevrons(QPainter& p, QSizeF s, QColor a, QColor b) {
    p.fillRect(QRectF(QPointF(), s), a);
    // Mitre joins keep the zigzag corners sharp; rows every 70 pixels starting at -80 cover the
    // top edge.
    p.setPen(QPen(b, 14, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (double y = -80; y < s.height() + 80; y += 70) {
        QPolygonF zig;
        for (double x = 0; x <= s.width() + 80; x += 80)
            zig << QPointF(x, y + (static_cast<int>(x / 80) % 2 ? 40 : 0));
        p.drawPolyline(zig);
    }
}

void Rings(QPainter& p, QSizeF s, QColor a, QColor b) {
    p.fillRect(QRectF(QPointF(), s), a);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 30; ++i) {
        p.setPen(QPen(b, 4));
        // 29 circles centred on the bottom-right corner, with radii from 45 to 1305. The largest
        // is wider than the 1209-pixel diagonal of a 1050 x 600 card, so rings reach the opposite
        // corner.
        p.drawEllipse(QPointF(s.width(), s.height()), i * 45.0, i * 45.0);
    }
}

// Fine noise over a ground, with fibres (paper) or a woven cross (linen).
void Grain(QPainter& p, QSizeF s, QColor ground, QColor fibre, bool woven) {
    QImage image(s.toSize(), QImage::Format_RGB32);
    // Paper and linen use different seeds and different noise spreads: 3.5 levels for paper, 5 for
    // linen.
    std::mt19937 rng(woven ? 11 : 5);
    std::normal_distribution<double> noise(0, woven ? 5 : 3.5);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            double d = noise(rng);
            if (woven)
                d += 4 * std::sin(x * 0.9) * std::sin(y * 0.13) + 4 * std::sin(y * 0.9) * std::sin(x * 0.11);
            // One offset goes on all three channels, so the grain changes brightness without
            // tinting; clamping keeps each channel within 0..255.
            line[x] = qRgb(std::clamp(static_cast<int>(ground.red() + d), 0, 255),
                           std::clamp(static_cast<int>(ground.green() + d), 0, 255),
                           std::clamp(static_cast<int>(ground.blue() + d), 0, 255));
        }
    }
    p.drawImage(0, 0, image);
    if (!woven) {
        // Fibres draw from the generator after the noise pass, so any change to that pass moves
        // them too. They are 400 strokes, 10 to 40 pixels long, at any angle, at 25 % opacity.
        std::uniform_real_distribution<double> u(0, 1);
        QColor c = fibre;
        c.setAlphaF(0.25);
        p.setPen(QPen(c, 1.2));
        for (int i = 0; i < 400; ++i) {
            const QPointF from(u(rng) * s.width(), u(rng) * s.height());
            const double angle = u(rng) * 2 * kPi, length = 10 + 30 * u(rng);
            p.drawLine(from, from + QPointF(length * std::cos(angle), length * std::sin(angle)));
        }
    }
}

void Paper(QPainter& p, QSizeF s, QColor a, QColor b) { Grain(p, s, a, b, false); }
void Linen(QPainter& p, QSizeF s, QColor a, QColor b) { Grain(p, s, a, b, true); }

void Bokeh(QPainter& p, QSizeF s, QColor a, QColor b) {
    // The ground runs from a to a colour 35 % of the way toward b.
    Gradient(p, s, a, Mix(a, b, 0.35));
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    p.setPen(Qt::NoPen);
    // All draws come from seed 3 in a fixed order, so reordering the u calls changes every disc.
    for (int i = 0; i < 45; ++i) {
        const QPointF c(u(rng) * s.width(), u(rng) * s.height());
        // Multiplying two uniform draws favours small discs: radii range from 30 to 140, most near
        // the low end.
        const double r = 30 + 110 * u(rng) * u(rng);
        QRadialGradient g(c, r);
        // Each disc is b lightened toward white by up to half, at 18 % to 38 % opacity. The
        // gradient holds that flat to 85 % of the radius, then fades to nothing at the edge.
        QColor inner = Mix(b, Qt::white, 0.5 * u(rng)), outer = inner;
        inner.setAlphaF(0.18 + 0.2 * u(rng));
        outer.setAlphaF(0.0);
        g.setColorAt(0, inner);
        g.setColorAt(0.85, inner);
        g.setColorAt(1, outer);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// a and b are opaque ARGB colours whose roles depend on the painter: gradient ends, band colours,
// ground and line colour, or ground and fibre colour.
struct Design {
    const char* name;
    Painter paint;
    QRgb a, b;
};

const Design kDesigns[] = {
    {"Gradient Sky", Gradient, 0xFFDCEBF7, 0xFFFFFFFF},
    {"Gradient Dawn", Gradient, 0xFFFBE3D3, 0xFFFFFBF5},
    {"Gradient Mint", Gradient, 0xFFDDF2E8, 0xFFFFFFFF},
    {"Gradient Slate", Gradient, 0xFFE1E5EA, 0xFFF9FAFB},
    {"Gradient Lavender", Gradient, 0xFFE9E3F4, 0xFFFFFFFF},
    {"Waves Ocean", Waves, 0xFFB9D7EA, 0xFF5C9BC4},
    {"Waves Meadow", Waves, 0xFFCFE6C4, 0xFF7FB069},
    {"Waves Sand", Waves, 0xFFF1E2C6, 0xFFD1A86E},
    {"Triangles Frost", Triangles, 0xFFF4F7FA, 0xFFD8E2EC},
    {"Triangles Blush", Triangles, 0xFFFBF3F1, 0xFFEDD5D0},
    {"Hexagons Grey", Hexagons, 0xFFF7F7F7, 0xFFE6E6E6},
    {"Stripes Cream", Stripes, 0xFFFCF9F2, 0xFFF3ECDC},
    {"Dots Blue", Dots, 0xFFFFFFFF, 0xFFE3ECF5},
    {"Chevrons Sage", Chevrons, 0xFFF6F8F4, 0xFFE3EADF},
    {"Rings Sand", Rings, 0xFFFBF8F3, 0xFFEFE6D6},
    {"Paper Cream", Paper, 0xFFF6F0E2, 0xFF9C8B6E},
    {"Paper White", Paper, 0xFFF8F8F6, 0xFF8E8E8E},
    {"Linen Natural", Linen, 0xFFEDE6D8, 0xFF000000},
    {"Linen Grey", Linen, 0xFFE9E9E7, 0xFF000000},
    {"Bokeh Blue", Bokeh, 0xFFEAF2FA, 0xFF7FA7D6},
    {"Bokeh Gold", Bokeh, 0xFFFBF5E8, 0xFFE0B15E},
    {"Bokeh Green", Bokeh, 0xFFEEF6EC, 0xFF8CC084},
};

// JPEG at the best quality that stays under the size limit.
bool SaveUnderLimit(const QImage& image, const QString& path) {
    // Encodes in memory at quality 90, 85, ... down to 50 and writes the first result that fits.
    // Returns false if encoding or writing fails, or if even quality 50 is too large.
    for (int quality = 90; quality >= 50; quality -= 5) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPEG", quality))
            return false;
        if (bytes.size() <= kMaxBytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
    }
    return false;
}

}  // namespace

// Paints every design at 1050 x 600 and at 600 x 1050 and saves them as "<name>.jpg" and "<name>
// Vertical.jpg", for example "Gradient Sky Vertical.jpg". Returns false at the first image that
// cannot be saved under the limit.
bool WriteBackgrounds(const QString& resources) {
    const QString folder = resources + "/Backgrounds";
    QDir().mkpath(folder);
    for (const Design& d : kDesigns) {
        for (const bool tall : {false, true}) {
            // The image is not cleared first, so each painter has to cover every pixel.
            QImage image(tall ? QSize(600, 1050) : QSize(1050, 600), QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(kDpi / 0.0254));
            image.setDotsPerMeterY(qRound(kDpi / 0.0254));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            d.paint(painter, image.size(), QColor::fromRgb(d.a), QColor::fromRgb(d.b));
            painter.end();
            const QString path =
                QStringLiteral("%1/%2%3.jpg").arg(folder, QString::fromLatin1(d.name), tall ? " Vertical" : "");
            if (!SaveUnderLimit(image, path)) {
                std::fprintf(stderr, "cannot write %s under the size limit\n", qPrintable(path));
                return false;
            }
        }
    }
    return true;
}

}  // namespace quillon::content
