#pragma once
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/SettingsStore.h"

class QPainter;

namespace quillon {

// Everything that decides what a design window shows below its selection marks.
struct DrawnCardKey {
    std::uint64_t revision = 0;  // the design's (CQuillonDoc::Revision)
    int side = 1;
    float zoom = 1.0f;
    QPoint scroll;
    QSize size;  // of the window, in device-independent pixels
    qreal pixelRatio = 1.0;
    ViewSettings settings;
    bool innerBorder = false;
    QRgb surroundings = 0;

    bool operator==(const DrawnCardKey&) const = default;
};

// The design window's picture of the side shown (the area around the card, the card, its
// grid and its elements), drawn again only when its key changes: a click, a hover, a
// focus change or a new selection repaint just the marks over it, however many elements
// the card holds. A scroll keeps what stays in sight and draws only the strips that come into
// it. The picture is drawn on threads of Qt's pool (see core/PoolThread.h), where the raster
// engine draws each fill itself rather than handing it out in pieces.
class CDrawnCard {
public:
    // The picture for `key`, drawn by `draw` (in window coordinates) when the one kept has
    // another key (only the strips a scroll brought into sight when that is all that changed):
    // in `bands` bands of rows at once, each drawing everything clipped to its rows (so more
    // than one pays only where the pixels cost more than the elements' setting up, which each
    // band repeats).
    const QImage& Picture(const DrawnCardKey& key, int bands, const std::function<void(QPainter&)>& draw);
    // Lets the picture go (a window out of sight need not hold one).
    void Forget() {
        m_key.reset();
        m_picture = QImage();
    }
    // Times the picture was drawn.
    int DrawCount() const { return m_draws; }

private:
    std::optional<DrawnCardKey> m_key;
    QImage m_picture;
    int m_draws = 0;
};

}  // namespace quillon
