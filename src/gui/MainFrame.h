#pragma once
#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gui/MenuTables.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QDockWidget;

namespace quillon {

class CChildFrame;
class CProgressBar;
class CPropertySheetWidget;
class CSettingsStore;

// The main window: menus, toolbars, the Properties dock, the status bar and the
// area holding one window per open design. Commands that are not the window's
// own go to the application's handler.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kMaxRecentFiles = 4;

    explicit CMainFrame(CSettingsStore& store, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The application's command handler and its availability rule.
    void SetCommandHandler(std::function<bool(int)> run, std::function<bool(int)> enabled);

    QAction* Action(int id) const;
    const std::map<int, QAction*>& Actions() const { return m_actions; }
    QToolBar* ToolBar(int toggleOrIndex) const;
    const std::vector<QToolBar*>& ToolBars() const { return m_toolbars; }
    QDockWidget* PropertiesDock() const { return m_properties; }
    CPropertySheetWidget& PropertySheet() const { return *m_sheet; }
    bool ShowsDesignMenu() const { return m_designMenu; }

    void AddDesignWindow(CChildFrame* frame);
    CChildFrame* ActiveDesignWindow() const;
    std::vector<CChildFrame*> DesignWindows() const;
    QMdiArea* MdiArea() const { return m_mdi; }

    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;
    CProgressBar& Progress() { return *m_progress; }

    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    QStringList RecentFiles() const { return m_recent; }

    void UpdateCommandUI();
    void RunCommand(int id);
    // The design view's popup menu 133 or 138 at a screen position.
    void ShowPopupMenu(int menuId, QPoint globalPos);

Q_SIGNALS:
    void filesDropped(const QStringList& paths);
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateToolBars();
    void CreateStatusBar();
    void CreatePropertiesDock();
    void BuildMenuBar(const std::vector<MenuNode>& menu);
    void FillMenu(QMenu* menu, const std::vector<MenuNode>& nodes);
    void RefreshRecentActions();
    void ResetToolBarPositions();
    bool FrameCommand(int id);
    bool FrameCommandState(int id, bool& enabled, bool& checked) const;
    void CommandUiState(int id, bool& enabled, bool& checked) const;
    void FillPopup(QMenu& menu, const std::vector<MenuNode>& nodes);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void RestorePlacement();
    void SavePlacement();

    CSettingsStore& m_store;
    std::map<int, QAction*> m_actions;
    QHash<int, QString> m_menuTexts;  // each action's text in the menu bar, whose key run-time texts keep
    std::vector<QToolBar*> m_toolbars;
    QDockWidget* m_properties = nullptr;
    CPropertySheetWidget* m_sheet = nullptr;
    QMdiArea* m_mdi = nullptr;
    std::array<QLabel*, 7> m_panes{};
    std::unique_ptr<CProgressBar> m_progress;
    std::function<bool(int)> m_run;
    std::function<bool(int)> m_enabled;
    QStringList m_recent;
    bool m_designMenu = false;
    bool m_destroying = false;
    bool m_sidePanel = true;  // the card sides and common tasks beside each design
};

}  // namespace quillon
