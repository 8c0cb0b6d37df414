/*
 * Computes the main window's rectangle with plain integer arithmetic. It gives a default from the
 * screen size, pulls a stored rectangle back onto the desktop when restoring, and sets limits on
 * what is saved at close. Width and height are fitted independently, one axis at a time.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

namespace quillon {
namespace {
// One axis of FitToDesktop: position and length against the desktop's length.
void FitAxis(int& pos, int& length, int desktop) {
    // With a desktop of 1024 and a length of 1200, the length becomes 1014 at position 5.
    if (length >= desktop) {
        length = desktop - 10;
        pos = 5;
    }
    // With pos 900 and length 400 on a 1024 desktop, the window overruns and moves to 512 - 200 =
    // 312.
    if (pos + length > desktop)
        pos = desktop / 2 - length / 2;
}
}  // namespace

WindowPlacement DefaultWindowPlacement(QSize screen) {
    // A 1920x1080 screen gives x 38, y 21, width 1792 and height 864.
    return {screen.width() / 50, screen.height() / 50, screen.width() * 14 / 15,
            screen.height() * 12 / 15};
}

WindowPlacement FitToDesktop(WindowPlacement stored, QSize desktop) {
    FitAxis(stored.x, stored.cx, desktop.width());
    FitAxis(stored.y, stored.cy, desktop.height());
    return stored;
}

WindowPlacement PlacementToSave(WindowPlacement actual) {
    actual.cx = std::max(actual.cx, 770);
    actual.cy = std::max(actual.cy, 530);
    // An x of -5 is kept, while -11 becomes 10.
    if (actual.x < -10)
        actual.x = 10;
    if (actual.y < -10)
        actual.y = 10;
    return actual;
}

}  // namespace quillon
