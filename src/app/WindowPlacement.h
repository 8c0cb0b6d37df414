#pragma once
#include <QSize>

namespace quillon {

// The main window's rectangle as stored in "cs_x", "cs_y", "cs_cx", "cs_cy" (pixels).
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    bool operator==(const WindowPlacement&) const = default;
};

// Width 14/15 and height 12/15 of the screen, offset by a fiftieth of it.
WindowPlacement DefaultWindowPlacement(QSize screen);

// Keeps a stored placement on the desktop: an oversized side shrinks to the
// desktop less 10 pixels at offset 5; a window running off the far edge is centred.
WindowPlacement FitToDesktop(WindowPlacement stored, QSize desktop);

// What closing the window stores: at least 770 x 530, and a left or top edge
// further off screen than -10 becomes 10.
WindowPlacement PlacementToSave(WindowPlacement actual);

}  // namespace quillon
