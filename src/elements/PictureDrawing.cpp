// Figures of the logo/photo and the background picture.
#include "elements/PictureElements.h"
#include "elements/graphics/Graphics.h"

#include <atomic>

namespace quillon {

namespace {
constexpr int kCardOrigin = 50;
}  // namespace

bool CBtImage::IsAtPrintGrid() const
{
    return !m_picture.isNull() && m_picture.width() == kPrintGridPixels * m_rect.width() &&
           m_picture.height() == kPrintGridPixels * m_rect.height();
}

void CBtImage::DrawFigure(CGraphics& g, const Figure& f)
{
    // A drawn logo/photo is stored with fill pattern 1. The bands of one card draw it on
    // several threads at once.
    std::atomic_ref(m_fillPattern).store(1, std::memory_order_relaxed);
    if (f.shadow) {
        if (m_noFill == 0)
            g.FillRectangle(CBrush::Solid(ShadowColour()), f.rect.translated(f.shift));
        return;
    }
    if (m_lineWidth > 0) {
        CPen pen = BorderPen();
        pen.width += 1;
        g.DrawRectangle(pen, f.rect);
    }
    // The picture keeps its own alphas; it covers the inner half of the border.
    g.DrawImageRect(m_picture, f.rect, !IsAtPrintGrid());
}

void CBkgImage::DrawFigure(CGraphics& g, const Figure& f)
{
    if (f.shadow)
        return;
    g.DrawImageRect(m_picture, QRectF(kCardOrigin + f.origin.x(), kCardOrigin + f.origin.y(), m_rect.width(),
                                      m_rect.height()));
}

}  // namespace quillon
