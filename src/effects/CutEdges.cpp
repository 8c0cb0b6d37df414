#include "effects/CutEdges.h"

#include <QPainter>

#include <new>
#include <vector>

#include "effects/Convolution.h"
#include "effects/CutPolygons.h"
#include "effects/PictureAlpha.h"
#include "effects/PixelRows.h"

namespace quillon {
namespace {

constexpr QRgb kShadowGrey = 0xFF6F6F6Fu;  // red, green and blue 111
constexpr int kShadowMargin = 3;           // the mask sits at (3, 3) of the shadow raster
constexpr int kShadowShift = 2;            // the shadow raster sits at (2, 2) of the result

QImage NewRaster(int w, int h, QRgb fill) {
    QImage raster(w, h, QImage::Format_ARGB32);
    if (raster.isNull())
        throw std::bad_alloc();
    raster.fill(fill);
    return raster;
}

// The picture drawn over the marker colour into an opaque raster.
QImage Flatten(const QImage& source) {
    QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    QImage flat = NewRaster(picture.width(), picture.height(), kMarkerColour);
    const int marker[3] = {qRed(kMarkerColour), qGreen(kMarkerColour), qBlue(kMarkerColour)};
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* out = pixels::Row(flat, y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = in[x];
            const int a = qAlpha(p);
            if (a == 255) {
                out[x] = p;
            } else if (a != 0) {
                auto over = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
                out[x] = qRgb(over(qRed(p), marker[0]), over(qGreen(p), marker[1]), over(qBlue(p), marker[2]));
            }
        }
    }
    return flat;
}

std::vector<QPolygon> BuildPolygons(const CutSettings& settings, int w, int h, QRandomGenerator& random) {
    std::vector<QPolygon> polygons;
    const std::pair<bool, CutEdge> order[] = {{settings.edges.left, CutEdge::Left},
                                              {settings.edges.top, CutEdge::Top},
                                              {settings.edges.right, CutEdge::Right},
                                              {settings.edges.bottom, CutEdge::Bottom}};
    for (const auto& [selected, edge] : order) {
        if (!selected)
            continue;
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
    if (!clip.isNull())
        painter.setClipRect(clip);
    painter.translate(offset);
    for (const QPolygon& polygon : polygons) {
        if (polygon.size() >= 3)
            painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
}

}  // namespace

QImage CutEdges(const QImage& picture, const CutSettings& settings, QRandomGenerator& random) {
    if (picture.isNull())
        return picture;
    QImage flat = Flatten(picture);
    const int w = flat.width();
    const int h = flat.height();
    if (settings.size + 5 >= w)
        return flat;
    const std::vector<QPolygon> polygons = BuildPolygons(settings, w, h, random);
    if (!settings.shadow) {
        FillPolygons(flat, polygons, settings.backColour);
        return flat;
    }
    FillPolygons(flat, polygons, 0xFFFFFFFFu);
    QImage stencil = NewRaster(w, h, 0xFFFFFFFFu);
    FillPolygons(stencil, polygons, 0xFF000000u);

    // The shadow raster: the grey mask with the cut areas in the back colour,
    // on a back-coloured margin, blurred near its border.
    QImage shadow = NewRaster(w + 2 * kShadowMargin, h + 2 * kShadowMargin, settings.backColour);
    const QRect maskRect(kShadowMargin, kShadowMargin, w, h);
    {
        QPainter painter(&shadow);
        painter.fillRect(maskRect, QColor::fromRgba(kShadowGrey));
    }
    FillPolygons(shadow, polygons, settings.backColour, maskRect.topLeft(), maskRect);
    Convolve(shadow, ConvolutionKernel::Blur5, BorderBand{settings.size + 20, settings.size + 20});

    // Result (x, y) = (shadow under the picture | stencil) & picture, for the
    // top-left w x h of the composition; the rest would be dropped.
    for (int y = 0; y < h; ++y) {
        QRgb* out = pixels::Row(flat, y);
        const QRgb* mask = reinterpret_cast<const QRgb*>(stencil.constScanLine(y));
        const QRgb* under =
            y >= kShadowShift ? reinterpret_cast<const QRgb*>(shadow.constScanLine(y - kShadowShift)) : nullptr;
        for (int x = 0; x < w; ++x) {
            const QRgb below = under && x >= kShadowShift ? under[x - kShadowShift] : settings.backColour;
            out[x] = (below | mask[x]) & out[x];
        }
    }
    return flat;
}

}  // namespace quillon
