#pragma once
#include <QIcon>

namespace quillon {

// A command's toolbar and menu picture: the desktop icon theme's where it has one,
// otherwise drawn as vectors at whatever size and device pixel ratio it is asked for;
// a null icon for commands with neither.
QIcon CommandIcon(int commandId);
bool HasCommandIcon(int commandId);

// The program's own icon (a card with a quill), drawn the same way.
QIcon ApplicationIcon();

}  // namespace quillon
