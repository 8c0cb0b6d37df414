#pragma once
#include <QString>

#include <vector>

namespace quillon {

// One entry of a menu resource: a command item, a separator or a popup.
struct MenuNode {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    int id = 0;
    QString text;
    std::vector<MenuNode> children;
};

// Menu 128 (no design open) and menu 129 (a design window active), as top-level popups.
const std::vector<MenuNode>& MenuNoDesign();
const std::vector<MenuNode>& MenuWithDesign();
// The design view's popup menus: 133 over a selected element, 138 elsewhere.
inline constexpr int kElementPopupMenu = 133;
inline constexpr int kViewPopupMenu = 138;
const std::vector<MenuNode>& PopupMenu(int menuId);

}  // namespace quillon
