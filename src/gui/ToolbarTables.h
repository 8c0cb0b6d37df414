#pragma once
#include <Qt>

#include <span>
#include <vector>

namespace quillon {

// A toolbar resource: its title, the command that toggles it (0 for none), where it
// docks by default and its buttons in order, 0 standing for a separator.
struct ToolbarInfo {
    const char* title;  // translated in the context "Toolbar" where shown
    const char* objectName;  // key of the saved bar layout
    int toggleCommand;
    Qt::ToolBarArea area;
    bool breakBefore;  // starts a new row or column of its dock area
    std::vector<int> buttons;
};

std::span<const ToolbarInfo> Toolbars();

}  // namespace quillon
