#include "effects/CutEdges.h"

#include <QPainter>
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "effects/Convolution.h"
#include "effects/CutPolygons.h"
#include "effects/PictureAlpha.h"
#include "elements/PixelRows.h"

namespace quillon {
namespace {

constexpr QRgb kShadowGrey = 0xFF6F6F6Fu;  // red, green and blue 111
constexpr int kShadowMargin = 3;           // the mask sits at (3, 3) of the shadow raster
constexpr int kShadowShift = 2;            // the shadow raster sits at (2, 2) of the result

// Draws the picture over the marker colour, in place: every pixel becomes opaque.
void Flatten(QImage& picture) {
    const int m[3] = {qRed(kMarkerColour), qGreen(kMarkerColour), qBlue(kMarkerColour)};
    pixels::ForEachPixel(picture, [&m](QRgb p) {
        const int a = qAlpha(p);
        if (a == 255) return p;
        auto over = [a](int c, int marker) { return (c * a + marker * (255 - a) + 127) / 255; };
        return qRgb(over(qRed(p), m[0]), over(qGreen(p), m[1]), over(qBlue(p), m[2]));
    });
}

std::vector<QPolygon> BuildPolygons(const CutSettings& settings, int w, int h, QRandomGenerator& random) {
    std::vector<QPolygon> polygons;
    const std::pair<bool, CutEdge> order[] = {{settings.edges.left, CutEdge::Left},
                                              {settings.edges.top, CutEdge::Top},
                                              {settings.edges.right, CutEdge::Right},
                                              {settings.edges.bottom, CutEdge::Bottom}};
    for (const auto& [selected, edge] : order) {
        if (!selected) continue;
        switch (settings.style) {
            case CutStyle::Torn:
                polygons.push_back(TornPolygon(edge, w, h, settings.size, random));
                break;
            case CutStyle::Saw:
                polygons.push_back(SawPolygon(edge, w, h, settings.size, settings.edges));
                break;
            case CutStyle::Sharktooth:
                polygons.push_back(SharktoothPolygon(edge, w, h, settings.size, settings.edges));
                break;
            case CutStyle::Wave:
                polygons.push_back(WavePolygon(edge, w, h, settings.size));
                break;
        }
    }
    return polygons;
}

// Fills the polygons, shifted by offset and limited to clip, in one colour,
// even-odd and without anti-aliasing.
void FillPolygons(QImage& raster, const std::vector<QPolygon>& polygons, QRgb colour, QPoint offset = {},
                  QRect clip = {}) {
    QPainter painter(&raster);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    if (!clip.isNull()) painter.setClipRect(clip);
    painter.translate(offset);
    for (const QPolygon& polygon : polygons) {
        if (polygon.size() >= 3) painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
}

// How far the polygons reach into the picture from the border each one lies on.
int Reach(const std::vector<QPolygon>& polygons, int w, int h) {
    int reach = 0;
    for (const QPolygon& polygon : polygons) {
        if (polygon.isEmpty()) continue;
        const QRect b = polygon.boundingRect();
        reach = std::max(reach, std::min({b.right() + 1, b.bottom() + 1, w - b.left(), h - b.top()}));
    }
    return reach;
}

// The shadow raster: the picture's grey mask at (3, 3) with the cut areas in
// the back colour, on a back-coloured margin, blurred near its border. It is
// read only near its border, by the band blur and where the picture was cut
// away, so only a frame that holds those reads is filled and blurred: the
// inside, plain grey, is never touched.
QImage MakeShadow(int w, int h, const std::vector<QPolygon>& polygons, const CutSettings& settings) {
    QImage shadow(w + 2 * kShadowMargin, h + 2 * kShadowMargin, QImage::Format_ARGB32);
    if (shadow.isNull()) throw std::bad_alloc();
    const int band = settings.size + 20;
    constexpr int kBlurRadius = 2;
    const int frame =
        std::max(band + kBlurRadius, Reach(polygons, w, h) + 2 * kShadowMargin + kShadowShift) + 1;
    const QRect all = shadow.rect();
    const QRect inside = all.adjusted(frame, frame, -frame, -frame);
    std::vector<QRect> parts{all};
    if (inside.isValid()) {
        parts = {QRect(0, 0, all.width(), frame), QRect(0, inside.bottom() + 1, all.width(), frame),
                 QRect(0, frame, frame, inside.height()),
                 QRect(inside.right() + 1, frame, frame, inside.height())};
    }
    const QRect maskRect(kShadowMargin, kShadowMargin, w, h);
    {
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& part : parts) {
            painter.fillRect(part, QColor::fromRgba(settings.backColour));
            painter.fillRect(part & maskRect, QColor::fromRgba(kShadowGrey));
        }
    }
    FillPolygons(shadow, polygons, settings.backColour, maskRect.topLeft(), maskRect);
    Convolve(shadow, ConvolutionKernel::Blur5, BorderBand{band, band});
    return shadow;
}

}  // namespace

void CutEdges(QImage& picture, const CutSettings& settings, QRandomGenerator& random) {
    if (picture.isNull()) return;
    Flatten(picture);
    const int w = picture.width();
    const int h = picture.height();
    if (settings.size + 5 >= w) return;
    const std::vector<QPolygon> polygons = BuildPolygons(settings, w, h, random);
    if (!settings.shadow) {
        FillPolygons(picture, polygons, settings.backColour);
        return;
    }
    // The cut areas are marked by alpha 0: the picture is otherwise opaque.
    FillPolygons(picture, polygons, 0x00FFFFFFu);

    const QImage shadow = MakeShadow(w, h, polygons, settings);

    // The shadow raster lies at (2, 2) under the picture, on the back colour,
    // and shows where the picture was cut away.
    for (int y = 0; y < h; ++y) {
        QRgb* out = pixels::Row(picture, y);
        const QRgb* under = y >= kShadowShift
                                ? reinterpret_cast<const QRgb*>(shadow.constScanLine(y - kShadowShift))
                                : nullptr;
        for (int x = 0; x < w; ++x) {
            if (qAlpha(out[x]) == 0)
                out[x] = under && x >= kShadowShift ? under[x - kShadowShift] : settings.backColour;
        }
    }
}

}  // namespace quillon
