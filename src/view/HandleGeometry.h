#pragma once
#include <QPoint>
#include <QRect>

#include <vector>

#include "elements/Element.h"

namespace quillon {

// The selection marks around one element rectangle, in whichever unit the rectangle
// is given (pixels when drawing, logical units when hit testing).
enum Handle : int {
    kNoHandle = -1,
    kHandleTopLeft = 0,
    kHandleTopRight,
    kHandleBottomRight,
    kHandleBottomLeft,
    kHandleTop,
    kHandleRight,
    kHandleBottom,
    kHandleLeft,
    kHandleInside,
};

inline constexpr int kHandleSize = 5;
inline constexpr int kMinTrackSize = 8;

struct HandleSquare {
    int handle;
    QRect square;  // kHandleSize x kHandleSize
};

ElementRect Normalized(const ElementRect& r);
// Half-open containment: left and top edges inside, right and bottom outside.
bool Contains(const ElementRect& r, QPoint p);

// The one-unit-larger outline and the handles that exist for the rectangle: the
// four corners always, the side handles only when the side is longer than 19.
ElementRect MarkOutline(const ElementRect& rect);
std::vector<HandleSquare> HandleSquares(const ElementRect& rect);

// kNoHandle when the point is outside the marks (the rectangle grown by the handle
// size) or between handles; else the first handle holding it, or kHandleInside.
bool MarksContain(const ElementRect& rect, QPoint p);
int HitHandle(const ElementRect& rect, QPoint p);

// The rectangle after dragging a handle to the mouse: the handle's edges follow it
// and stay at least kMinTrackSize from the opposite edges.
ElementRect DragHandle(const ElementRect& start, int handle, QPoint mouse);
// As DragHandle, but a corner handle keeps the start rectangle's proportions: the
// corner opposite the handle stays, and the size follows the farther of the mouse's
// two directions. Side handles drag as DragHandle does.
ElementRect DragCornerKeepingShape(const ElementRect& start, int handle, QPoint mouse);

}  // namespace quillon
