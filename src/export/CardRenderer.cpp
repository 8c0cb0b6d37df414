#include "export/CardRenderer.h"
#include "core/PoolThread.h"
#include "document/QuillonDoc.h"
#include "elements/graphics/Graphics.h"
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

constexpr qint64 kMaxPixels = 256LL * 1024 * 1024;
constexpr int kMaxSide = 65535;
// Cards of at least this many pixels (600 DPI) are drawn in bands, one a core. Smaller
// ones are drawn whole: there the bands would each set up the fonts for their thread.
constexpr qint64 kBandedPixels = 1024 * 1024;
constexpr int kMaxBands = 4;

// Draws the side's elements into rows [top, top + rows) of the card. The band is a window
// on the card's own pixels, and the drawing is moved up by its top, so every band draws
// exactly what its rows of a whole drawing would hold.
void DrawBand(CQuillonDoc& doc, int side, double dpiFactor, QImage& card, int top, int rows)
{
    QImage band(card.bits() + qsizetype(top) * card.bytesPerLine(), card.width(), rows, card.bytesPerLine(),
                card.format());
    QPainter painter(&band);
    painter.translate(0, -top);
    CGraphics g(painter, dpiFactor);
    // The offsets of half an inch bring the card's corner (50, 50) to the bitmap's corner.
    const Placement placement{1, 1, -0.5f, -0.5f, 0, 0, 0, 0};
    for (const auto& element : doc.Elements()) {
        if (element->m_side == side)
            element->DrawPlaced(g, placement);
    }
}

}  // namespace

QSize CardPixelSize(int cardWidth, int cardHeight, double dpiFactor)
{
    const double w = std::trunc(cardWidth * dpiFactor), h = std::trunc(cardHeight * dpiFactor);
    if (!(w >= 1) || !(h >= 1) || w > kMaxSide || h > kMaxSide || w * h > static_cast<double>(kMaxPixels))
        return {};
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

QImage RenderSide(CQuillonDoc& doc, int side, double dpiFactor)
{
    const QSize size = CardPixelSize(doc.CardWidth(), doc.CardHeight(), dpiFactor);
    if (size.isEmpty())
        return {};
    // Drawn opaque in 32 bits (Qt's fastest target), handed out as 24-bit RGB.
    QImage card(size, QImage::Format_RGB32);
    if (card.isNull())
        return {};
    const QRgb background = doc.BackgroundColor(side);
    card.fill(qRgb(qRed(background), qGreen(background), qBlue(background)));
    const int bands = size.width() * qint64(size.height()) >= kBandedPixels
                          ? std::clamp(QThread::idealThreadCount(), 1, std::min(kMaxBands, size.height()))
                          : 1;
    RunOnPoolThreads(bands, [&](int i) {
        const int top = size.height() * i / bands, end = size.height() * (i + 1) / bands;
        DrawBand(doc, side, dpiFactor, card, top, end - top);
    });
    QImage result = card.convertToFormat(QImage::Format_RGB888);
    const int dotsPerMeter = static_cast<int>(std::lround(100.0 * dpiFactor / 0.0254));
    result.setDotsPerMeterX(dotsPerMeter);
    result.setDotsPerMeterY(dotsPerMeter);
    return result;
}

void DrawPreviewElement(QImage& picture, CElement& element)
{
    QPainter painter(&picture);
    CGraphics g(painter, 1.0);
    element.Draw(g);
}

}  // namespace quillon
