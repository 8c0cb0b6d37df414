#include "gui/DrawnCard.h"

#include "core/PoolThread.h"

#include <QPainter>
#include <QRegion>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillon {

namespace {

// Set in the widget tests: every reuse of a kept picture is checked against a fresh
// drawing, so that a change of the design that reached no revision fails loudly.
bool CheckingReuse() {
    static const bool checking = qEnvironmentVariableIsSet("QUILLON_CHECK_DRAWN_CARD");
    return checking;
}

// Draws `area` (window coordinates, or all of it when empty) of `picture` afresh: the
// surroundings, then everything `draw` draws, clipped to it; in `bands` bands of the rows it
// spans at once. Each band is a window on the picture's own rows, with the drawing moved up by
// its top, so that the bands together hold what one whole drawing would.
void DrawInto(QImage& picture, const QRegion& area, const DrawnCardKey& key, int bands,
              const std::function<void(QPainter&)>& draw) {
    int first = 0, rows = picture.height();
    if (!area.isEmpty()) {
        const int ratio = static_cast<int>(key.pixelRatio);  // whole when an area is given
        first = std::clamp(area.boundingRect().top() * ratio, 0, picture.height());
        rows = std::clamp((area.boundingRect().bottom() + 1) * ratio, first, picture.height()) - first;
    }
    bands = std::clamp(bands, 1, std::max(1, rows));
    RunOnPoolThreads(bands, [&](int i) {
        const int top = first + rows * i / bands, end = first + rows * (i + 1) / bands;
        if (end <= top) return;
        QImage band(picture.bits() + qsizetype(top) * picture.bytesPerLine(), picture.width(), end - top,
                    picture.bytesPerLine(), picture.format());
        band.setDevicePixelRatio(key.pixelRatio);
        QPainter painter(&band);
        painter.translate(0, -top / key.pixelRatio);
        if (!area.isEmpty()) {
            painter.setClipRegion(area);
            for (const QRect& r : area) painter.fillRect(r, QColor::fromRgb(key.surroundings));
        }
        draw(painter);
    });
}

QImage Draw(const DrawnCardKey& key, int bands, const std::function<void(QPainter&)>& draw) {
    const QSize pixels(static_cast<int>(std::ceil(key.size.width() * key.pixelRatio)),
                       static_cast<int>(std::ceil(key.size.height() * key.pixelRatio)));
    // Opaque 32 bits: the raster engine's fastest target, and a plain copy onto the window.
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.fill(key.surroundings);
    DrawInto(picture, QRegion(), key, bands, draw);
    picture.setDevicePixelRatio(key.pixelRatio);
    return picture;
}

// How far the window scrolled from `before` to `after`, when that is all that changed and the
// picture can follow it in whole device pixels.
std::optional<QPoint> ScrollOnly(const DrawnCardKey& before, const DrawnCardKey& after) {
    DrawnCardKey moved = before;
    moved.scroll = after.scroll;
    if (!(moved == after) || after.pixelRatio != std::round(after.pixelRatio)) return std::nullopt;
    const QPoint delta = after.scroll - before.scroll;
    if (std::abs(delta.x()) >= after.size.width() || std::abs(delta.y()) >= after.size.height())
        return std::nullopt;
    return delta;
}

// `picture` moved by a scroll of `delta` (window pixels): what stays in sight is copied, and
// only the strips that came into sight are drawn.
QImage Scrolled(const QImage& picture, QPoint delta, const DrawnCardKey& key, int bands,
                const std::function<void(QPainter&)>& draw) {
    QImage moved(picture.size(), picture.format());
    if (moved.isNull()) return moved;
    const int ratio = static_cast<int>(key.pixelRatio);
    const int dx = delta.x() * ratio, dy = delta.y() * ratio;
    const int kept = picture.width() - std::abs(dx);
    for (int y = std::max(0, -dy); y < std::min(moved.height(), moved.height() - dy); ++y)
        std::memcpy(moved.scanLine(y) + std::max(0, -dx) * 4,
                    picture.constScanLine(y + dy) + std::max(0, dx) * 4, std::size_t(kept) * 4);
    const QRect window(QPoint(0, 0), key.size);
    const QRegion exposed = QRegion(window) - window.translated(-delta);
    DrawInto(moved, exposed, key, bands, draw);
    moved.setDevicePixelRatio(key.pixelRatio);
    return moved;
}

}  // namespace

const QImage& CDrawnCard::Picture(const DrawnCardKey& key, int bands, const std::function<void(QPainter&)>& draw) {
    if (m_key == key) {
        if (CheckingReuse() && Draw(key, bands, draw) != m_picture)
            qFatal("The design window showed a kept picture of the card that the design no longer matches");
        return m_picture;
    }
    const std::optional<QPoint> scrolled = m_key ? ScrollOnly(*m_key, key) : std::nullopt;
    m_key.reset();  // a drawing that throws leaves no picture to reuse
    if (scrolled) {
        m_picture = Scrolled(m_picture, *scrolled, key, bands, draw);
        if (CheckingReuse() && Draw(key, bands, draw) != m_picture)
            qFatal(
                "The design window scrolled its kept picture of the card to something a drawing does not "
                "show");
    } else {
        m_picture = Draw(key, bands, draw);
    }
    ++m_draws;
    m_key = key;
    return m_picture;
}

}  // namespace quillon
