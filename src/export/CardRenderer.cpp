#include "export/CardRenderer.h"
#include "core/PoolThread.h"
#include "document/QuillonDoc.h"
#include "elements/graphics/Graphics.h"
#include <QPainter>
#include <cmath>

namespace quillon {

namespace {

constexpr qint64 kMaxPixels = 256LL * 1024 * 1024;
constexpr int kMaxSide = 65535;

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
    QImage result;
    RunOnPoolThread([&] {
        {
            QPainter painter(&card);
            CGraphics g(painter, dpiFactor);
            // The offsets of half an inch bring the card's corner (50, 50) to the bitmap's corner.
            const Placement placement{1, 1, -0.5f, -0.5f, 0, 0, 0, 0};
            for (const auto& element : doc.Elements()) {
                if (element->m_side == side)
                    element->DrawPlaced(g, placement);
            }
        }
        result = card.convertToFormat(QImage::Format_RGB888);
    });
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
