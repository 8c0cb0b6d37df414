#pragma once

namespace quillon {

// The freedesktop icon-naming name of a command's picture in the desktop's icon
// theme, or nullptr where the theme has none for it.
const char* ThemeIconName(int commandId);

}  // namespace quillon
