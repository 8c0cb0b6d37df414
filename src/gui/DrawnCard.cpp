#include "gui/DrawnCard.h"

#include "core/PoolThread.h"

#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// Set in the widget tests: every reuse of a kept picture is checked against a fresh
// drawing, so that a change of the design that reached no revision fails loudly.
bool CheckingReuse() {
    static const bool checking = qEnvironmentVariableIsSet("QUILLON_CHECK_DRAWN_CARD");
    return checking;
}

QImage Draw(const DrawnCardKey& key, int bands, const std::function<void(QPainter&)>& draw) {
    const QSize pixels(static_cast<int>(std::ceil(key.size.width() * key.pixelRatio)),
                       static_cast<int>(std::ceil(key.size.height() * key.pixelRatio)));
    // Opaque 32 bits: the raster engine's fastest target, and a plain copy onto the window.
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.fill(key.surroundings);
    bands = std::clamp(bands, 1, std::max(1, pixels.height()));
    // Each band is a window on the picture's own rows, with the drawing moved up by its
    // top, so that the bands together hold what one whole drawing would.
    RunOnPoolThreads(bands, [&](int i) {
        const int top = pixels.height() * i / bands, end = pixels.height() * (i + 1) / bands;
        QImage band(picture.bits() + qsizetype(top) * picture.bytesPerLine(), picture.width(), end - top,
                    picture.bytesPerLine(), picture.format());
        band.setDevicePixelRatio(key.pixelRatio);
        QPainter painter(&band);
        painter.translate(0, -top / key.pixelRatio);
        draw(painter);
    });
    picture.setDevicePixelRatio(key.pixelRatio);
    return picture;
}

}  // namespace

const QImage& CDrawnCard::Picture(const DrawnCardKey& key, int bands, const std::function<void(QPainter&)>& draw) {
    if (m_key == key) {
        if (CheckingReuse() && Draw(key, bands, draw) != m_picture)
            qFatal("The design window showed a kept picture of the card that the design no longer matches");
        return m_picture;
    }
    m_key.reset();  // a drawing that throws leaves no picture to reuse
    m_picture = Draw(key, bands, draw);
    ++m_draws;
    m_key = key;
    return m_picture;
}

}  // namespace quillon
