/*
 * The main window makes one QAction per command table entry and shares it among menu bar, toolbars
 * and shortcuts, while popup menus get actions of their own. RunCommand sends a command first to
 * the window's own toggles, then to the active design window, then to the application's handler.
 * UpdateCommandUI asks the same three layers, in the same order, for each action's state, and runs
 * after activation, clipboard, toolbar and dock changes and before every menu opens. The menu bar
 * is rebuilt whenever having an active design flips.
 */
#include "gui/MainFrame.h"

#include "app/SettingsStore.h"
#include "gui/ArrangeIcons.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIcon.h"
#include "gui/CommandIds.h"
#include "gui/CommandTable.h"
#include "gui/DesignArea.h"
#include "gui/GuiEditorHost.h"
#include "gui/LockKeyPanes.h"
#include "gui/ProgressBar.h"
#include "gui/QuillonView.h"
#include "gui/ToolbarTables.h"
#include "gui/properties/OptionsCommand.h"
#include "gui/properties/PropertyPages.h"
#include "gui/properties/PropertySheetWidget.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace quillon {

namespace {

using namespace cmd;

// saveState's toolbar and dock layout is kept under this key; the recent files sit under this
// group's "Files" key.
const char* const kBarStateKey = "BarState/Layout";
const char* const kRecentGroup = "Recent File List";

// Panes right of the message pane, with their fixed widths.
constexpr std::array<int, 6> kPaneWidths = {150, 150, 80, 200, 40, 40};

}  // namespace

CMainFrame::CMainFrame(CSettingsStore& store, QWidget* parent) : QMainWindow(parent), m_store(store) {
    setWindowTitle(MainWindowTitle(QString()));
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(QColor(128, 128, 128));
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    ShowDesignsAsTabs(*m_mdi);
    // A store without the value shows the side panel (1).
    m_sidePanel = m_store.ReadInt(QStringLiteral("ShowSidePanel"), 1) != 0;
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    // Paste follows what other programs put on the clipboard.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdateCommandUI(); });

    // mid keeps at most the first four stored paths.
    m_recent = m_store.ReadValue(QString::fromLatin1(kRecentGroup) + "/Files").toStringList().mid(0, kMaxRecentFiles);

    // The order is needed: toolbars and menus look actions up by id, the menus need the panes'
    // UpdateCommandUI, and restoreState needs the bars and the dock with their object names.
    CreateActions();
    CreateToolBars();
    CreatePropertiesDock();
    CreateStatusBar();
    BuildMenuBar(MenuNoDesign());
    RestorePlacement();
    // restoreState fails on empty or unreadable data, as at a first start; the bars then take
    // their table places and the dock gets 240 pixels.
    if (!restoreState(m_store.ReadValue(kBarStateKey).toByteArray())) {
        ResetToolBarPositions();
        resizeDocks({m_properties}, {240}, Qt::Horizontal);
    }
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
    m_destroying = true;
    // The design windows are destroyed after this part of the object: nothing of
    // theirs may call back into it.
    m_mdi->disconnect(this);
    m_properties->disconnect(this);
    // Each frame is linked to this window by the lambdas of AddDesignWindow, its destroyed signal
    // included, which would otherwise call OnSubWindowActivated on a half-destroyed window.
    for (CChildFrame* frame : m_mdi->findChildren<CChildFrame*>()) frame->disconnect(this);
}

// Until this call m_enabled is empty, so commands no other layer knows show as disabled.
void CMainFrame::SetCommandHandler(std::function<bool(int)> run, std::function<bool(int)> enabled) {
    m_run = std::move(run);
    m_enabled = std::move(enabled);
    UpdateCommandUI();
}

void CMainFrame::CreateActions() {
    for (const CommandInfo& info : CommandTable()) {
        auto* action = new QAction(this);
        action->setIcon(CommandIcon(info.id));
        // Buttons of commands no menu names are known by their tooltip; a menu gives the others its text.
        action->setText(ToolTip(info));
        action->setStatusTip(StatusPrompt(info));
        action->setToolTip(ToolTip(info));
        action->setShortcuts(Shortcuts(info));
        // Application context lets shortcuts fire from any window of the program, such as a
        // floating dock.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setCheckable(info.checkable);
        action->setData(info.id);
        connect(action, &QAction::triggered, this, [this, id = info.id] { RunCommand(id); });
        addAction(action);  // shortcuts work while the action's menu is not shown
        m_actions[info.id] = action;
    }
}

// Gives null for an id the command table lacks; FillMenu and RefreshRecentActions use the result
// unchecked, so the menu tables and the recent-file ids must name table commands only.
QAction* CMainFrame::Action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateToolBars() {
    for (const ToolbarInfo& info : Toolbars()) {
        auto* bar = new QToolBar(QCoreApplication::translate("Toolbar", info.title), this);
        bar->setObjectName(QString::fromLatin1(info.objectName));
        bar->setIconSize(QSize(16, 16));
        // Keeps the bar out of the main window's built-in list of bars, so only the table's toggle
        // commands show or hide it.
        bar->toggleViewAction()->setVisible(false);
        for (int id : info.buttons) {
            // A 0 in a bar's button list marks a separator.
            if (id == 0) bar->addSeparator();
            else bar->addAction(Action(id));
        }
        connect(bar, &QToolBar::visibilityChanged, this, [this] { UpdateCommandUI(); });
        m_toolbars.push_back(bar);
    }
}

// Matches a bar's toggle command or its place in the table, whichever comes first: for 1, the
// first bar is returned if its toggle command is 1, otherwise the second bar by its index.
QToolBar* CMainFrame::ToolBar(int toggleOrIndex) const {
    const auto bars = Toolbars();
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].toggleCommand == toggleOrIndex || int(i) == toggleOrIndex) return m_toolbars[i];
    return nullptr;
}

// Re-docks every bar in table order into its table area, with a break before bars marked
// breakBefore, keeping each bar's shown or hidden state.
void CMainFrame::ResetToolBarPositions() {
    const auto bars = Toolbars();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Removing a bar hides it; it comes back as it was.
        const bool hidden = m_toolbars[i]->isHidden();
        removeToolBar(m_toolbars[i]);
        if (bars[i].breakBefore) addToolBarBreak(bars[i].area);
        addToolBar(bars[i].area, m_toolbars[i]);
        m_toolbars[i]->setHidden(hidden);
    }
}

void CMainFrame::CreatePropertiesDock() {
    m_properties = new QDockWidget(tr("Properties"), this);
    m_properties->setObjectName(QStringLiteral("properties"));
    m_sheet = new CPropertySheetWidget(m_properties);
    RegisterPropertyPages(*m_sheet);
    m_sheet->showWindow = [this] { m_properties->show(); };
    m_sheet->returnFocus = [this] {
        if (CChildFrame* frame = ActiveDesignWindow()) frame->View().setFocus();
    };
    m_properties->setWidget(m_sheet);
    m_properties->setMinimumWidth(220);
    addDockWidget(Qt::RightDockWidgetArea, m_properties);
    connect(m_properties, &QDockWidget::visibilityChanged, this, [this] { UpdateCommandUI(); });
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    // The message pane: its text shows whenever no menu or button prompt is shown.
    m_panes[0] = new QLabel(tr("Ready"), bar);
    // Stretch 1 gives the message pane all the width the fixed panes leave.
    bar->addWidget(m_panes[0], 1);
    m_progress = std::make_unique<CProgressBar>(*bar, *m_panes[0]);
    for (std::size_t i = 0; i < kPaneWidths.size(); ++i) {
        auto* pane = new QLabel(bar);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setMinimumWidth(kPaneWidths[i]);
        bar->addPermanentWidget(pane);
        // Panes 1 to 6 follow kPaneWidths, so the two 40-pixel panes, 5 and 6, become the Caps
        // Lock and Num Lock panes.
        m_panes[i + 1] = pane;
    }
    // Parented to the window, the filter object is deleted with it and needs no pointer kept.
    new CLockKeyPanes(*m_panes[5], *m_panes[6], this);
}

// Indexes outside 0 to 6 are ignored. For pane 0 a shown prompt is cleared first, so the new text
// is seen at once; a label is set only when its text differs.
void CMainFrame::SetPaneText(int pane, const QString& text) {
    if (pane == 0) statusBar()->clearMessage();
    if (pane >= 0 && pane < int(m_panes.size()) && m_panes[pane]->text() != text) m_panes[pane]->setText(text);
}

QString CMainFrame::PaneText(int pane) const {
    // While a prompt covers pane 0, that prompt is what the user sees, so it is returned.
    if (pane == 0 && !statusBar()->currentMessage().isEmpty()) return statusBar()->currentMessage();
    return pane >= 0 && pane < int(m_panes.size()) ? m_panes[pane]->text() : QString();
}

// The actions survive clearing because the window owns them, not the menus.
void CMainFrame::BuildMenuBar(const std::vector<MenuNode>& menu) {
    menuBar()->clear();
    for (const MenuNode& node : menu) FillMenu(menuBar()->addMenu(MenuText(node)), node.children);
    RefreshRecentActions();
}

void CMainFrame::FillMenu(QMenu* menu, const std::vector<MenuNode>& nodes) {
    // Every menu, submenus too, refreshes the command states just before it opens.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    for (const MenuNode& node : nodes) {
        // The menu holding the Window Tabs item also lists the open designs on each opening, after
        // the command states are refreshed.
        if (node.kind == MenuNode::Kind::Item && node.id == kWindowTabs)
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillDesignList(*menu, *m_mdi); });
        switch (node.kind) {
        case MenuNode::Kind::Separator: menu->addSeparator(); break;
        case MenuNode::Kind::Popup: FillMenu(menu->addMenu(MenuText(node)), node.children); break;
        case MenuNode::Kind::Item:
            QAction* action = Action(node.id);
            action->setText(MenuText(node));
            // The menu text is kept so UpdateCommandUI can keep its mnemonic when a design window
            // supplies a text of its own.
            m_menuTexts.insert(node.id, action->text());
            menu->addAction(action);
            // The menu tables name only the first recent-file item; the other three follow it here
            // and RefreshRecentActions decides which show.
            if (node.id == kFileMru1)
                for (int id = kFileMru1 + 1; id <= kFileMru4; ++id) menu->addAction(Action(id));
            break;
        }
    }
}

// With two files, items 1 and 2 read "&1 name" and "&2 name" and items 3 and 4 hide; with none,
// only item 1 shows as "Recent File", which CommandUiState disables.
void CMainFrame::RefreshRecentActions() {
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        QAction* action = Action(kFileMru1 + i);
        if (i < m_recent.size()) {
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(m_recent[i]).fileName()));
            action->setStatusTip(m_recent[i]);
            action->setVisible(true);
        } else {
            action->setText(QCoreApplication::translate("Menu", "Recent File"));
            action->setVisible(i == 0);
        }
    }
}

void CMainFrame::AddRecentFile(const QString& path) {
    // An absolute path makes one entry of a file reached by different relative paths; it moves to
    // the front and a fifth entry drops off.
    const QString full = QFileInfo(path).absoluteFilePath();
    m_recent.removeAll(full);
    m_recent.prepend(full);
    m_recent = m_recent.mid(0, kMaxRecentFiles);
    RefreshRecentActions();
    UpdateCommandUI();
}

void CMainFrame::RemoveRecentFile(const QString& path) {
    m_recent.removeAll(QFileInfo(path).absoluteFilePath());
    RefreshRecentActions();
    UpdateCommandUI();
}

void CMainFrame::AddDesignWindow(CChildFrame* frame) {
    QMdiSubWindow* sub = m_mdi->addSubWindow(frame);
    // Closing the subwindow then deletes it and the frame, which fires the destroyed handler
    // below.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(ApplicationIcon());
    // Texts from designs in the background are dropped, so the panes show only the active design's
    // state.
    connect(frame, &CChildFrame::statusText, this, [this, frame](int pane, const QString& text) {
        if (frame == ActiveDesignWindow()) SetPaneText(pane, text);
    });
    connect(frame, &CChildFrame::commandRequested, this, &CMainFrame::RunCommand);
    connect(frame, &CChildFrame::popupMenuRequested, this, &CMainFrame::ShowPopupMenu);
    connect(frame, &CChildFrame::stateChanged, this, &CMainFrame::UpdateCommandUI);
    connect(frame, &QObject::destroyed, this, [this] {
        // A closed design leaves the property window on its tips page.
        m_sheet->SetActiveEditor(nullptr);
        m_sheet->ShowProperties(nullptr, false);
        OnSubWindowActivated(m_mdi->activeSubWindow());
    });
    // These callbacks likewise act only for the active design, since the sheet shows one design at
    // a time.
    frame->EditorHost().onShowProperties = [this, frame](CElement* element, bool makeVisible) {
        if (frame == ActiveDesignWindow()) m_sheet->ShowProperties(element, makeVisible);
    };
    frame->EditorHost().onOpenOptions = [this, frame] { RunOptions(*frame, m_store, DesignWindows(), this); };
    frame->EditorHost().onTextEdited = [this, frame](CElement& text) {
        if (frame == ActiveDesignWindow()) m_sheet->ReloadTextPages(text);
    };
    frame->ShowSidePanel(m_sidePanel);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    // OnSubWindowActivated changes the menus and the sheet only when they differ, so a repeat call
    // from the activation signal does little.
    OnSubWindowActivated(sub);
    frame->setFocus();
}

CChildFrame* CMainFrame::ActiveDesignWindow() const {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    // QMdiArea reports no active subwindow while the main window is inactive; the last one in
    // creation order is used then, so commands still reach a design.
    if (!sub && !m_mdi->subWindowList().isEmpty()) sub = m_mdi->subWindowList().constLast();
    return sub ? qobject_cast<CChildFrame*>(sub->widget()) : nullptr;
}

std::vector<CChildFrame*> CMainFrame::DesignWindows() const {
    std::vector<CChildFrame*> frames;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* frame = qobject_cast<CChildFrame*>(sub->widget())) frames.push_back(frame);
    return frames;
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow*) {
    if (m_destroying) return;
    const bool design = ActiveDesignWindow() != nullptr;
    // The menu bar is rebuilt only when switching between having and not having an active design.
    if (design != m_designMenu) {
        m_designMenu = design;
        BuildMenuBar(design ? MenuWithDesign() : MenuNoDesign());
    }
    CChildFrame* active = ActiveDesignWindow();
    // Comparing first keeps the sheet's page when the same editor stays active.
    if (m_sheet->ActiveEditor() != (active ? &active->Editor() : nullptr)) {
        m_sheet->SetActiveEditor(active ? &active->Editor() : nullptr);
        m_sheet->ShowProperties(nullptr, false);
    }
    if (active) active->View().RefreshStatus();
    else for (int pane = 1; pane <= 4; ++pane) SetPaneText(pane, QString());
    UpdateCommandUI();
}

void CMainFrame::RunCommand(int id) {
    if (FrameCommand(id)) {
        UpdateCommandUI();
        return;
    }
    CChildFrame* frame = ActiveDesignWindow();
    // A command neither the frame nor the design window takes goes to the application's handler,
    // whose result is not used.
    if (!(frame && frame->OnCommand(id)) && m_run) m_run(id);
    UpdateCommandUI();
}

bool CMainFrame::FrameCommand(int id) {
    const auto bars = Toolbars();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // A zero id never matches, so a bar whose toggle command is 0 cannot be toggled by
        // command.
        if (bars[i].toggleCommand != id || id == 0) continue;
        m_toolbars[i]->setHidden(!m_toolbars[i]->isHidden());
        // Toggling any bar but the standard one re-docks every bar to its table place.
        if (id != kToolbarStandard) ResetToolBarPositions();
        return true;
    }
    switch (id) {
    case kStatusBar: statusBar()->setHidden(!statusBar()->isHidden()); return true;
    case kWindowCascade: ArrangeDesignWindows(*m_mdi, false); return true;
    case kWindowTile: ArrangeDesignWindows(*m_mdi, true); return true;
    case kWindowArrange: ArrangeMinimizedWindows(*m_mdi); return true;
    case kWindowTabs:
        ShowDesignsAsTabs(*m_mdi);
        if (QMdiSubWindow* active = m_mdi->activeSubWindow()) active->showMaximized();
        return true;
    case kPropertiesPanel: m_properties->setHidden(!m_properties->isHidden()); return true;
    case kSidePanel:
        m_sidePanel = !m_sidePanel;
        m_store.WriteInt(QStringLiteral("ShowSidePanel"), m_sidePanel ? 1 : 0);
        for (CChildFrame* frame : DesignWindows()) frame->ShowSidePanel(m_sidePanel);
        return true;
    case kAppExit: close(); return true;
    default: return false;
    }
}

bool CMainFrame::FrameCommandState(int id, bool& enabled, bool& checked) const {
    const auto bars = Toolbars();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].toggleCommand != id || id == 0) continue;
        enabled = true;
        checked = !m_toolbars[i]->isHidden();
        return true;
    }
    // Checked starts false, so the switch cases that do not set it report unchecked.
    checked = false;
    switch (id) {
    case kStatusBar: enabled = true; checked = !statusBar()->isHidden(); return true;
    case kWindowCascade:
    case kWindowTile:
    case kWindowArrange: enabled = ActiveDesignWindow() != nullptr; return true;
    case kWindowTabs: enabled = true; checked = ShowsDesignsAsTabs(*m_mdi); return true;
    case kSidePanel: enabled = true; checked = m_sidePanel; return true;
    case kPropertiesPanel: enabled = true; checked = !m_properties->isHidden(); return true;
    case kAppExit: enabled = true; return true;
    default: return false;
    }
}

void CMainFrame::UpdateCommandUI() {
    if (m_destroying) return;
    CChildFrame* active = ActiveDesignWindow();
    setWindowTitle(MainWindowTitle(active ? active->Title() : QString()));
    setWindowModified(active && active->Document().IsModified());
    CChildFrame* frame = ActiveDesignWindow();
    for (auto [id, action] : m_actions) {
        bool enabled = false, checked = false;
        CommandUiState(id, enabled, checked);
        action->setEnabled(enabled);
        if (action->isCheckable()) action->setChecked(checked);
        if (frame)
            if (auto text = frame->CommandText(id)) action->setText(KeepMnemonic(*text, m_menuTexts.value(id)));
    }
}

void CMainFrame::CommandUiState(int id, bool& enabled, bool& checked) const {
    CChildFrame* frame = ActiveDesignWindow();
    // The first layer that knows the id decides: window, then design window, then the
    // application's rule, which counts as disabled while no rule is set.
    if (!FrameCommandState(id, enabled, checked) && !(frame && frame->CommandState(id, enabled, checked))) {
        enabled = m_enabled && m_enabled(id);
        checked = false;
    }
    // A recent-file item is enabled just when its slot holds a file, whatever the layers said.
    if (id >= kFileMru1 && id <= kFileMru4) enabled = id - kFileMru1 < m_recent.size();
}

void CMainFrame::ShowPopupMenu(int menuId, QPoint globalPos) {
    QMenu menu(this);
    FillPopup(menu, PopupMenu(menuId));
    // exec blocks until the menu closes; the local menu then deletes its items.
    menu.exec(globalPos);
}

// Popup items are actions of their own: their texts differ from the main menu's.
void CMainFrame::FillPopup(QMenu& menu, const std::vector<MenuNode>& nodes) {
    CChildFrame* frame = ActiveDesignWindow();
    for (const MenuNode& node : nodes) {
        switch (node.kind) {
        case MenuNode::Kind::Separator: menu.addSeparator(); break;
        case MenuNode::Kind::Popup: FillPopup(*menu.addMenu(MenuText(node)), node.children); break;
        case MenuNode::Kind::Item: {
            const auto changed = frame ? frame->CommandText(node.id) : std::nullopt;
            const QString text = MenuText(node);
            QAction* item = menu.addAction(changed ? KeepMnemonic(*changed, text) : text);
            bool enabled = false, checked = false;
            CommandUiState(node.id, enabled, checked);
            item->setEnabled(enabled);
            // The icon comes from the shared action when the command table has one for the id.
            if (QAction* main = Action(node.id)) item->setIcon(main->icon());
            item->setData(node.id);
            connect(item, &QAction::triggered, this, [this, id = node.id] { RunCommand(id); });
            break;
        }
        }
    }
}

void CMainFrame::RestorePlacement() {
    QScreen* screen = this->screen();
    // Without a screen, a 1280 by 1024 desktop is assumed when fitting the saved placement.
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    const WindowPlacement placement = m_store.ReadWindowPlacement(desktop);
    setGeometry(placement.x, placement.y, placement.cx, placement.cy);
}

void CMainFrame::SavePlacement() {
    const QRect inner = geometry();
    m_store.WriteValue(kBarStateKey, saveState());
    m_store.WriteValue(QString::fromLatin1(kRecentGroup) + "/Files", m_recent);
    m_store.WriteWindowPlacement(PlacementToSave({inner.x(), inner.y(), inner.width(), inner.height()}));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Each design may refuse to close; if any subwindow is left the close is refused and nothing
    // is saved.
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    SavePlacement();
    Q_EMIT closing();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    // Only local files pass on; the drop is accepted either way and filesDropped fires only for a
    // non-empty list.
    if (!paths.isEmpty()) Q_EMIT filesDropped(paths);
}

}  // namespace quillon
