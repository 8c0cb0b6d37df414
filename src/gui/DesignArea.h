#pragma once
#include <QString>

class QMdiArea;
class QMenu;

namespace quillon {

// The main window's area of open designs: tabs that can be closed and moved, or free
// windows once the user cascades or tiles them.
void ShowDesignsAsTabs(QMdiArea& area);
bool ShowsDesignsAsTabs(const QMdiArea& area);
// Cascade and Tile arrange free windows, so they leave the tabs first.
void ArrangeDesignWindows(QMdiArea& area, bool tile);

// "name[*] – Morvane Quillon" for the active design (the marker shows while it has
// unsaved changes), "Morvane Quillon" without one.
QString MainWindowTitle(const QString& designTitle);

// Below the Window menu's own items: one entry per open design, the active one
// checked; choosing an entry brings that design to the front.
void FillDesignList(QMenu& menu, QMdiArea& area);

}  // namespace quillon
