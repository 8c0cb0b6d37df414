/*
 * Builds the fill polygons for the four cut styles. Points are made in (along, across) terms
 * through At, Along and SetAlong, so one body serves all four borders. Border gives the across
 * coordinate of the border itself, and Inside moves a depth towards the middle of the picture.
 * Each non-empty polygon starts and ends on the border line, so its fill lies between the cut line
 * and the border. Only TornPolygon draws from the random generator, once per row or column.
 */
#include "effects/CutPolygons.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace quillon {
namespace {

bool IsVertical(CutEdge edge) { return edge == CutEdge::Left || edge == CutEdge::Right; }

// Points are built as (along, across): along runs down a vertical edge or
// across a horizontal one, across is the distance axis from that border.
QPoint At(CutEdge edge, int along, int across) {
    return IsVertical(edge) ? QPoint(across, along) : QPoint(along, across);
}
int Along(CutEdge edge, QPoint p) { return IsVertical(edge) ? p.y() : p.x(); }
void SetAlong(CutEdge edge, QPoint& p, int along) {
    if (IsVertical(edge))
        p.setY(along);
    else
        p.setX(along);
}

// The border's coordinate on the across axis and the length along it.
int Border(CutEdge edge, int w, int h) {
    // Right and Bottom give w and h, one past the last pixel, so the border line lies at the outer
    // edge of the picture.
    switch (edge) {
        case CutEdge::Left:
        case CutEdge::Top:
            return 0;
        case CutEdge::Right:
            return w;
        case CutEdge::Bottom:
            return h;
    }
    return 0;
}
int Length(CutEdge edge, int w, int h) { return IsVertical(edge) ? h : w; }

// A cut line at the given depth inside the border.
int Inside(CutEdge edge, int border, int depth) {
    // Left and Top count the depth up from the border, Right and Bottom count it down; e.g. Right
    // with w 200 and depth 15 gives 185.
    return edge == CutEdge::Left || edge == CutEdge::Top ? border + depth : border - depth;
}

}  // namespace

QPolygon TornPolygon(CutEdge edge, int w, int h, int size, QRandomGenerator& random) {
    const int border = Border(edge, w, h);
    const int length = Length(edge, w, h);
    if (length <= 0) return {};
    QPolygon p(length);
    for (int i = 0; i < length; ++i)
        p[i] = At(edge, i, Inside(edge, border, size > 0 ? static_cast<int>(random.bounded(size)) : 0));
    const int b = size / 2;
    // A point fewer than size / 2 along from the point before it is replaced by that point, along
    // coordinate included. With size 10, rows 1 to 4 repeat row 0 and row 5 keeps its own depth;
    // with size below 2 nothing is replaced.
    for (int i = 1; i < length; ++i) {
        if (std::abs(Along(edge, p[i]) - Along(edge, p[i - 1])) < b) p[i] = p[i - 1];
    }
    // The end points lie on the border, and their neighbours are pulled to along 0 and length,
    // closing the polygon over the ends of the edge.
    p[0] = At(edge, 0, border);
    if (length > 1) SetAlong(edge, p[1], 0);
    if (length > 1) SetAlong(edge, p[length - 2], length);
    p[length - 1] = At(edge, length, border);
    return p;
}

QPolygon SawPolygon(CutEdge edge, int w, int h, int size, EdgeSet selected) {
    // Where the teeth start and end along the edge, and which way they run.
    int start = 0, end = 0, direction = 1;
    // Left and Bottom run backwards from start towards 0, so length equals start; a selected
    // neighbouring edge moves start size pixels in.
    switch (edge) {
        case CutEdge::Left:
            start = selected.bottom ? h - size : h;
            direction = -1;
            break;
        case CutEdge::Top:
            start = selected.left ? size : 0;
            end = w;
            break;
        case CutEdge::Right:
            start = selected.top ? size : 0;
            end = h;
            break;
        case CutEdge::Bottom:
            start = selected.right ? w - size : w;
            direction = -1;
            break;
    }
    const int length = direction * (end - start);
    const int half = size / 2;
    if (half < 1 || length <= 0) return {};
    // k points give m / 2 teeth; e.g. length 100 and size 20 give half 10, k 10 raised to 11, m
    // 10, and five teeth of pitch 20 with remainder 0.
    int k = length / half;
    if (k % 2 == 0) ++k;
    const int m = k - 1;
    if (m / 2 < 1) return {};
    const int pitch = length / (m / 2);
    const int remainder = length % (m / 2);
    const int base = Border(edge, w, h);
    const int tip = Inside(edge, base, size);

    QPolygon p(k);
    p[0] = At(edge, start, base);
    for (int i = 1; i <= m - 1; ++i) {
        const int previous = Along(edge, p[i - 1]);
        // Odd points step along by pitch out to the tip, which makes the slanted side; even points
        // drop straight back to the base at the same along coordinate.
        if (i % 2 == 1)
            p[i] = At(edge, previous + direction * (pitch + (i <= remainder ? 1 : 0)), tip);
        else
            p[i] = At(edge, previous, base);
    }
    // The last tip is set at end, so rounding of the pitch leaves no gap before the closing base
    // point.
    p[k - 2] = At(edge, end, tip);
    p[k - 1] = At(edge, end, base);
    return p;
}

QPolygon SharktoothPolygon(CutEdge edge, int w, int h, int size, EdgeSet selected) {
    if (size < 1) return {};
    const int base = Border(edge, w, h);
    const int tip = Inside(edge, base, size);
    // Vertical edges span the full height and ignore the selected edges; the teeth run from a tip
    // at along 0 to a tip at h.
    if (IsVertical(edge)) {
        int k = h / size + 2;
        if (k % 2 == 0) ++k;
        const int j = k - 2;
        if (j - 1 < 1) return {};
        const int step = h / (j - 1);
        const int remainder = h % (j - 1);
        QPolygon p(k);
        p[0] = At(edge, 0, base);
        p[1] = At(edge, 0, tip);
        // Odd points sit at the tip and even points at the base; the first remainder - 1 steps are
        // one pixel longer.
        for (int i = 2; i <= j - 1; ++i)
            p[i] =
                At(edge, Along(edge, p[i - 1]) + step + (i - 2 < remainder - 1 ? 1 : 0), i % 2 ? tip : base);
        p[j] = At(edge, h, tip);
        p[j + 1] = At(edge, h, base);
        return p;
    }
    // Horizontal edges are shortened by size at each end whose side edge is selected.
    const int x0 = selected.left ? size : 0;
    const int x1 = selected.right ? w - size : w;
    const int n = std::abs(x1 - x0);
    int k = n / size;
    if (k % 2 == 0) ++k;
    const int m = k - 1;
    if (m < 1) return {};
    const int step = n / m;
    const int remainder = n % m;
    QPolygon p(k);
    p[0] = At(edge, x0, base);
    for (int i = 1; i <= m - 1; ++i)
        p[i] = At(edge, Along(edge, p[i - 1]) + step + (i - 1 < remainder - 1 ? 1 : 0), i % 2 ? tip : base);
    p[k - 1] = At(edge, x1, base);
    return p;
}

QPolygon WavePolygon(CutEdge edge, int w, int h, int amplitude) {
    if (amplitude < 1) return {};
    const int border = Border(edge, w, h);
    const int length = Length(edge, w, h);
    const int waves = length / 2;
    const int k = waves + 2;
    const double s = amplitude;
    QPolygon p(k);
    p[0] = At(edge, 0, border);
    for (int i = 1; i <= waves; ++i) {
        // The phase moves 100 / amplitude degrees per point, with points two pixels apart; e.g.
        // amplitude 4 gives 25 degrees per point and a period of 28.8 pixels.
        const int degrees = 100 * i / amplitude;
        const double sine = std::sin(degrees * std::numbers::pi / 180.0);
        // The line swings between 0 and 2 * amplitude inside the border, centred at amplitude from
        // it.
        const double across =
            edge == CutEdge::Left || edge == CutEdge::Top ? s + s * sine : border - s * sine - s;
        p[i] = At(edge, 2 * i, static_cast<int>(across));
    }
    // The first and last wave points are pulled to the ends of the edge, so the polygon covers its
    // full length.
    SetAlong(edge, p[1], 0);
    SetAlong(edge, p[k - 2], length);
    p[k - 1] = At(edge, length, border);
    return p;
}

}  // namespace quillon
