#pragma once
#include <QString>

#include <vector>

namespace quillon {

// One entry of a menu resource: a command item, a separator or a popup. Its text is the
// source text, translated in the context "Menu" where it is shown.
struct MenuNode {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    int id = 0;
    QString text;
    std::vector<MenuNode> children;
};

// Menu 128 (no design open) and menu 129 (a design window active), as top-level popups.
// The text a node shows: its source text (the English one) in the program's language.
QString MenuText(const MenuNode& node);

const std::vector<MenuNode>& MenuNoDesign();
const std::vector<MenuNode>& MenuWithDesign();
// The design view's popup menus: 133 over a selected element, 138 elsewhere.
inline constexpr int kElementPopupMenu = 133;
inline constexpr int kViewPopupMenu = 138;
const std::vector<MenuNode>& PopupMenu(int menuId);

// The key of a menu text ("Save &As..." has "a"), lower case; null when it has none.
QChar MnemonicOf(const QString& menuText);
// A text a design changes at run time ("Add Back Side of Card") with the key its menu
// text gives ("Add/Remove Back &Side"), so that the item keeps its key.
QString KeepMnemonic(const QString& text, const QString& menuText);

}  // namespace quillon
