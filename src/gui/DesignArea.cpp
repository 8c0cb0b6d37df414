/*
 * Switches the area of open designs between tabs and free windows, builds the main window's title,
 * and rebuilds the Window menu's list of open designs. Each list entry and its separator carry a
 * dynamic property. That lets each rebuild remove only what an earlier rebuild added and leave the
 * menu's own items alone.
 */
#include "gui/DesignArea.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>

#include "gui/ChildFrame.h"

namespace quillon {

namespace {
const char* const kDesignEntry = "quillonDesignEntry";
}  // namespace

void ShowDesignsAsTabs(QMdiArea& area) {
    area.setViewMode(QMdiArea::TabbedView);
    area.setDocumentMode(true);
    area.setTabsClosable(true);
    area.setTabsMovable(true);
    area.setTabShape(QTabWidget::Rounded);
    // The tab bar is looked up among the area's children. Non-expanding tabs keep their text width
    // instead of stretching across the bar.
    if (auto* bar = area.findChild<QTabBar*>()) bar->setExpanding(false);
}

bool ShowsDesignsAsTabs(const QMdiArea& area) { return area.viewMode() == QMdiArea::TabbedView; }

void ArrangeDesignWindows(QMdiArea& area, bool tile) {
    if (ShowsDesignsAsTabs(area)) {
        area.setViewMode(QMdiArea::SubWindowView);
        // Windows come out of tabbed view maximized, so each is restored to normal size before
        // being tiled or cascaded.
        for (QMdiSubWindow* sub : area.subWindowList()) sub->showNormal();
    }
    if (tile) area.tileSubWindows();
    else area.cascadeSubWindows();
}

QString MainWindowTitle(const QString& designTitle) {
    const QString program = QStringLiteral("Morvane Quillon");
    // Qt's window-modified mechanism replaces "[*]" with a marker. For example, "Card" gives
    // "Card[*] – Morvane Quillon".
    return designTitle.isEmpty() ? program : designTitle + QStringLiteral("[*] \u2013 ") + program;
}

void FillDesignList(QMenu& menu, QMdiArea& area) {
    for (QAction* action : menu.actions())
        if (action->property(kDesignEntry).toBool()) {
            menu.removeAction(action);
            action->deleteLater();
        }
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    if (windows.isEmpty()) return;
    QAction* separator = menu.addSeparator();
    separator->setProperty(kDesignEntry, true);
    int number = 0;
    for (QMdiSubWindow* sub : windows) {
        auto* frame = qobject_cast<CChildFrame*>(sub->widget());
        if (!frame) continue;
        // The count covers only windows holding a CChildFrame, so skipped windows leave no gap.
        // Entries 1 to 9 get a mnemonic, such as "&3 Card *"; the tenth and later show the bare
        // name.
        ++number;
        const QString name = frame->Title() + (frame->isWindowModified() ? QStringLiteral(" *") : QString());
        QAction* entry = menu.addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(name) : name);
        entry->setProperty(kDesignEntry, true);
        entry->setCheckable(true);
        entry->setChecked(sub == area.activeSubWindow());
        // Using the area as the connection context drops the connection when the area is
        // destroyed, so the captured reference is never used after that.
        QObject::connect(entry, &QAction::triggered, &area, [&area, sub] { area.setActiveSubWindow(sub); });
    }
}

}  // namespace quillon
