/*
 * Computes the selection marks of a rectangle and how dragging them changes it. The outline,
 * handle and hit functions normalize first, so rectangles with swapped edges behave alike, while
 * both drag functions use the start rectangle as given. Handle codes index kEdges directly, so the
 * Handle order must match its rows. HitHandle builds on MarksContain and HandleSquares, and
 * DragCornerKeepingShape starts from DragHandle's free result.
 */
#include "view/HandleGeometry.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

constexpr int kSideHandleMinLength = 19;

// Which edges a handle moves.
struct HandleEdges {
    bool left, top, right, bottom;
};
// Rows follow the Handle order from kHandleTopLeft to kHandleLeft: corners move two edges, sides
// one.
constexpr HandleEdges kEdges[] = {
    {true, true, false, false},  {false, true, true, false}, {false, false, true, true},
    {true, false, false, true},  {false, true, false, false}, {false, false, true, false},
    {false, false, false, true}, {true, false, false, false},
};

}  // namespace

ElementRect Normalized(const ElementRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

bool Contains(const ElementRect& r, QPoint p) {
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

ElementRect MarkOutline(const ElementRect& rect) {
    const ElementRect r = Normalized(rect);
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

std::vector<HandleSquare> HandleSquares(const ElementRect& rect) {
    const ElementRect r = Normalized(rect);
    const int s = kHandleSize;
    // Centres the side handle: left 0, right 30 and size 5 give -5 + 35 / 2 = 12, a square from 12
    // to 17.
    const int midX = r.left - s + (r.right - r.left + s) / 2;
    const int midY = r.top - s + (r.bottom - r.top + s) / 2;
    std::vector<HandleSquare> squares = {
        {kHandleTopLeft, QRect(r.left - s, r.top - s, s, s)},
        {kHandleTopRight, QRect(r.right, r.top - s, s, s)},
        {kHandleBottomRight, QRect(r.right, r.bottom, s, s)},
        {kHandleBottomLeft, QRect(r.left - s, r.bottom, s, s)},
    };
    // A width of 19 gets no top or bottom handle; 20 gets both.
    if (r.width() > kSideHandleMinLength) {
        squares.push_back({kHandleTop, QRect(midX, r.top - s, s, s)});
        squares.push_back({kHandleBottom, QRect(midX, r.bottom, s, s)});
    }
    if (r.height() > kSideHandleMinLength) {
        squares.push_back({kHandleRight, QRect(r.right, midY, s, s)});
        squares.push_back({kHandleLeft, QRect(r.left - s, midY, s, s)});
    }
    std::sort(squares.begin(), squares.end(), [](const auto& a, const auto& b) { return a.handle < b.handle; });
    return squares;
}

bool MarksContain(const ElementRect& rect, QPoint p) {
    const ElementRect r = Normalized(rect);
    return Contains({r.left - kHandleSize, r.top - kHandleSize, r.right + kHandleSize, r.bottom + kHandleSize}, p);
}

int HitHandle(const ElementRect& rect, QPoint p) {
    if (!MarksContain(rect, p)) return kNoHandle;
    for (const HandleSquare& h : HandleSquares(rect))
        if (h.square.contains(p)) return h.handle;
    // Past the squares, a point within one unit of the rectangle counts as inside; one in the rest
    // of the band around it gets kNoHandle.
    const ElementRect r = Normalized(rect);
    if (Contains({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, p)) return kHandleInside;
    return kNoHandle;
}

ElementRect DragHandle(const ElementRect& start, int handle, QPoint mouse) {
    // kHandleInside, kNoHandle and any other code outside kEdges leave the rectangle as it was.
    if (handle < kHandleTopLeft || handle > kHandleLeft) return start;
    const HandleEdges e = kEdges[handle];
    ElementRect r = start;
    // With right 100, dragging the left edge to 97 stops it at 92, kMinTrackSize short.
    if (e.left) r.left = std::min(mouse.x(), r.right - kMinTrackSize);
    if (e.right) r.right = std::max(mouse.x(), r.left + kMinTrackSize);
    if (e.top) r.top = std::min(mouse.y(), r.bottom - kMinTrackSize);
    if (e.bottom) r.bottom = std::max(mouse.y(), r.top + kMinTrackSize);
    return r;
}

ElementRect DragCornerKeepingShape(const ElementRect& start, int handle, QPoint mouse) {
    const ElementRect free = DragHandle(start, handle, mouse);
    const int w0 = start.right - start.left, h0 = start.bottom - start.top;
    if (handle < kHandleTopLeft || handle > kHandleBottomLeft || w0 <= 0 || h0 <= 0) return free;
    // A 40 x 20 start with a free size of 60 x 25 takes max(1.5, 1.25) = 1.5 and becomes 60 x 30;
    // the floor of kMinTrackSize / 20 = 0.4 keeps the short side at 8 or more.
    double scale = std::max(double(free.right - free.left) / w0, double(free.bottom - free.top) / h0);
    scale = std::max(scale, double(kMinTrackSize) / std::min(w0, h0));
    const int w = static_cast<int>(std::lround(w0 * scale));
    const int h = static_cast<int>(std::lround(h0 * scale));
    const HandleEdges e = kEdges[handle];
    ElementRect r = start;
    if (e.left) r.left = start.right - w;
    else r.right = start.left + w;
    if (e.top) r.top = start.bottom - h;
    else r.bottom = start.top + h;
    return r;
}

}  // namespace quillon
