/*
 * Builds one design window. It owns the document, editor host, clipboard and editor, lays out the
 * side label, corner, rulers, side tabs and design view in a grid, and wires the view's and tabs'
 * signals to the rulers and the frame. Commands reach OnCommand, which handles zoom and view
 * toggles itself and passes the editor's commands to the editor; CommandState and CommandText
 * answer menus the same way. Every document change refreshes the view, side label and tabs and
 * emits stateChanged, which also updates the window's modified mark.
 */
#include "gui/ChildFrame.h"

#include "app/DisplayUnit.h"

#include "gui/CommandIds.h"
#include "gui/CornerPanes.h"
#include "gui/GuiEditorHost.h"
#include "gui/SystemClipboard.h"
#include "elements/ElementRegistry.h"
#include "elements/TextElement.h"
#include "view/DesignEditor.h"
#include "document/QuillonDoc.h"
#include "gui/PubSizeDlg.h"
#include "gui/QuillonView.h"
#include "gui/RulerView.h"
#include "gui/TabView.h"
#include "view/ZoomLevels.h"
#include "view/CardResize.h"

#include <QCloseEvent>
#include <algorithm>
#include <QGridLayout>


namespace quillon {

using namespace cmd;

namespace {
// Wide enough for the common-task links, which reach 150 pixels with their pale area at 155.
constexpr int kTabsWidth = 158;

// The commands the design's editor runs and reports on, besides its drawing tools.
constexpr int kEditorCommands[] = {
    kCopy, kCut, kPaste, kDelete, kUndo, kRedo, kProperties, kFront, kBack, kOneStepFront, kOneStepBack,
    kClearSelection, kDuplicate, kSelectAll, kSelectBackground, kAlignLeft, kAlignRight, kAlignCenter, kAlignTop,
    kAlignBottom, kAlignMiddle, kSameWidth, kSameHeight, kSameSize, kOptions, kLock, kUnlock, kLockAll,
    kUnlockAll, kBold, kItalic, kUnderline, kRemoveBackground, kRotateClockwise, kRotateAntiClockwise, kInsertBackground, kBackSide,
    kInsertPicture, kCenterHorizontally, kCenterVertically, kCenterBoth, kPointer};

// A command is the editor's when it is listed in kEditorCommands or is the command of an element
// kind from ElementKinds, so a new kind needs no entry in the list.
bool IsEditorCommand(int id) {
    if (std::find(std::begin(kEditorCommands), std::end(kEditorCommands), id) != std::end(kEditorCommands))
        return true;
    const auto kinds = ElementKinds();
    return std::any_of(kinds.begin(), kinds.end(), [id](const ElementKindInfo& info) { return info.commandId == id; });
}
}  // namespace

// The editor is built from references to the document, host and clipboard set just before it, so
// those members must be declared before m_editor.
CChildFrame::CChildFrame(std::unique_ptr<CQuillonDoc> doc, const ViewSettings& settings, QWidget* parent)
    : QWidget(parent),
      m_doc(std::move(doc)),
      m_host(std::make_unique<CGuiEditorHost>(this)),
      m_clipboard(std::make_unique<CSystemClipboard>()),
      m_editor(std::make_unique<CDesignEditor>(*m_doc, *m_host, *m_clipboard)) {
    // The gaps between the panes in the palette's darker shade, so that a dark or
    // high-contrast palette reaches every pane.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);

    m_sideLabel = new CSideLabelView(this);
    auto* corner = new CCornerView(this);
    m_hRuler = new CRulerView(Qt::Horizontal, this);
    m_tabs = new CTabView(*m_doc, this);
    m_vRuler = new CRulerView(Qt::Vertical, this);
    m_view = new CQuillonView(*m_doc, settings, this);
    // The document keeps a copy of the view's shadow defaults, stored with the design.
    m_doc->SetShadow(settings.shadowColor, settings.shadowLength);
    // The view drives the design through this editor; the destructor takes it back before the
    // editor member is destroyed.
    m_view->SetEditor(m_editor.get());
    // The editor's request to type into a text is routed to the view's in-place text entry.
    m_host->onStartTextEntry = [this](CText* text) { m_view->StartTextEntry(*text); };
    connect(m_view, &CQuillonView::inputHandled, this, &CChildFrame::stateChanged);
    connect(m_view, &CQuillonView::textCommitted, this, [this](CElement* text) {
        if (m_host->onTextEdited) m_host->onTextEdited(*text);
    });
    // The program-wide unit follows the settings each new view is made with.
    SetCurrentDisplayUnit(DisplayUnitFromStored(settings.unitType));
    for (CRulerView* ruler : {m_hRuler, m_vRuler}) {
        // Any unit type other than 0 shows the rulers in centimetres.
        ruler->SetCentimetres(settings.unitType != 0);
        // A click on a ruler returns the focus to the view, so keys keep reaching the design.
        connect(ruler, &CRulerView::clicked, m_view, [this] { m_view->setFocus(); });
    }

    // Row 0 holds the side label, corner and horizontal ruler, and row 1 holds the tabs, vertical
    // ruler and view. Only column 2 and row 1 stretch, so the view takes all free space.
    auto* grid = m_grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(m_sideLabel, 0, 0);
    grid->addWidget(corner, 0, 1);
    grid->addWidget(m_hRuler, 0, 2);
    grid->addWidget(m_tabs, 1, 0);
    grid->addWidget(m_vRuler, 1, 1);
    grid->addWidget(m_view, 1, 2);
    grid->setColumnMinimumWidth(0, kTabsWidth);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    m_tabs->setFixedWidth(kTabsWidth);
    m_sideLabel->setFixedWidth(kTabsWidth);

    connect(m_view, &CQuillonView::statusText, this, &CChildFrame::statusText);
    connect(m_view, &CQuillonView::popupMenuRequested, this, &CChildFrame::popupMenuRequested);
    connect(m_view, &CQuillonView::originChanged, this, [this](double zoom, QPoint origin) {
        m_hRuler->Update(zoom, origin);
        m_vRuler->Update(zoom, origin);
    });
    connect(m_view, &CQuillonView::mouseMarker, this, [this](QPoint pos, bool clear) {
        m_hRuler->Mark(pos, clear);
        m_vRuler->Mark(pos, clear);
    });
    connect(m_tabs, &CTabView::sideChosen, this, &CChildFrame::ChooseSide);
    // Tab commands go to OnCommand first. Only those it rejects are passed up through
    // commandRequested.
    connect(m_tabs, &CTabView::commandChosen, this, [this](int id) {
        if (!OnCommand(id)) Q_EMIT commandRequested(id);
    });
    // Focus given to the frame goes on to the design view.
    setFocusProxy(m_view);
    ShowSideName();
    m_tabs->Refresh();
    // The tab and the window title mark unsaved changes.
    connect(this, &CChildFrame::stateChanged, this, [this] { setWindowModified(m_doc->IsModified()); });
    // The view is refreshed before the label and tabs. The final stateChanged also updates the
    // modified mark through the connection above.
    m_doc->AddChangeListener([this] {
        m_view->DocumentChanged();
        ShowSideName();
        m_tabs->Refresh();
        Q_EMIT stateChanged();
    });
}

// The view, a child widget, is destroyed after this frame's members, so it must not keep a pointer
// to the destroyed editor.
CChildFrame::~CChildFrame() { m_view->SetEditor(nullptr); }

// Unlike the constructor, this changes only this view's settings and rulers and leaves the
// program-wide display unit as it is.
void CChildFrame::SetUnit(int unitType) {
    ViewSettings settings = m_view->Settings();
    settings.unitType = unitType;
    m_view->SetSettings(settings);
    for (CRulerView* ruler : {m_hRuler, m_vRuler}) ruler->SetCentimetres(unitType != 0);
    m_view->RefreshStatus();
}

void CChildFrame::SetTitle(const QString& title) {
    m_title = title;
    // "[*]" is where Qt shows the modified mark that setWindowModified turns on.
    setWindowTitle(title + QStringLiteral("[*]"));
    m_view->SetDesignName(title);
    Q_EMIT stateChanged();
}

void CChildFrame::ShowSidePanel(bool shown) {
    m_sideLabel->setVisible(shown);
    m_tabs->setVisible(shown);
    m_grid->setColumnMinimumWidth(0, shown ? kTabsWidth : 0);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // With no close check set, the window always closes; a check that returns false keeps it open.
    if (m_closeCheck && !m_closeCheck()) event->ignore();
    else event->accept();
}

void CChildFrame::ResizeCard() {
    // The dialog starts from the current card size and does not resize anything itself. It passes
    // each request it builds to the editor's ChangeCardSize.
    CPubSizeDlg dialog(QSize(m_doc->CardWidth(), m_doc->CardHeight()),
                       [this](const CardResizeRequest& request) { return m_editor->ChangeCardSize(request); }, this);
    dialog.exec();
}

// The corner pane names the side shown, also after the back side is removed.
void CChildFrame::ShowSideName() {
    // Any side other than 2 is named Front.
    m_sideLabel->SetSideText(m_doc->CurrentSide() == 2 ? tr("Back") : tr("Front"));
}

void CChildFrame::ChooseSide(int side) {
    // The tabs' focus is read before the side changes, to tell a keyboard choice from a click.
    const bool fromKeys = m_tabs->hasFocus();
    m_editor->ShowSide(side);
    m_view->viewport()->update();
    m_view->RefreshStatus();
    ShowSideName();
    m_tabs->Refresh();
    // A side chosen with the keyboard keeps the focus on the tabs, one clicked goes to the design.
    if (fromKeys) m_tabs->setFocus(Qt::OtherFocusReason);
    else m_view->setFocus();
}

// Returns true and emits stateChanged for every zoom and view command and for each editor command
// the editor runs. It returns false, with no signal, for other commands and for those Execute
// refuses.
bool CChildFrame::OnCommand(int id) {
    // The fixed zoom-level commands map to a zoom through ZoomForCommand; zoom in and out step
    // from the current zoom.
    if (auto zoom = ZoomForCommand(id)) {
        m_view->SetZoom(*zoom);
    } else {
        switch (id) {
        case kZoomIn: m_view->ZoomIn(); break;
        case kZoomOut: m_view->ZoomOut(); break;
        case kGrid: m_view->ToggleGrid(); break;
        case kBleedGuides: m_view->SetBleedGuides(!m_view->BleedGuides()); break;
        case kProofColours: m_view->SetProofColours(!m_view->ProofColours()); break;
        case kFitCard: m_view->FitCard(); break;
        case CTabView::kResizeCard: ResizeCard(); break;
        default:
            // The editor only ever receives commands from its own set.
            if (!IsEditorCommand(id) || !m_editor->Execute(id)) return false;
            // Undo and redo leave nothing selected: the property window shows its tips
            // rather than the values of an element that is no longer there.
            if ((id == kUndo || id == kRedo) && m_doc->Selection().empty()) m_host->ShowProperties(nullptr, false);
            // A drawing tool chosen from the menu waits in the view for Enter (or a drag).
            if (m_doc->CurrentTool() != kPointerTool) m_view->setFocus(Qt::ShortcutFocusReason);
            // After an editor command, the design is repainted and the status text refreshed,
            // whatever the command changed.
            m_view->viewport()->update();
            m_view->RefreshStatus();
            break;
        }
    }
    Q_EMIT stateChanged();
    return true;
}

bool CChildFrame::CommandState(int id, bool& enabled, bool& checked) const {
    const float zoom = m_view->Zoom();
    // Both outputs are set first, so every path leaves them defined. A command the frame does not
    // know returns false with enabled true and checked false.
    enabled = true;
    checked = false;
    if (auto level = ZoomForCommand(id)) {
        // A zoom level shows as checked when its ZoomPercent equals the current zoom's, rather
        // than when the floats are equal.
        checked = ZoomPercent(zoom) == ZoomPercent(*level);
        return true;
    }
    switch (id) {
    case kZoomIn: enabled = CanZoomIn(zoom); return true;
    case kZoomOut: enabled = CanZoomOut(zoom); return true;
    case kGrid: checked = m_view->Grid(); return true;
    case kBleedGuides: checked = m_view->BleedGuides(); return true;
    case kProofColours: checked = m_view->ProofColours(); return true;
    // Fit Card is always enabled and never checked.
    case kFitCard: return true;
    default: break;
    }
    if (!IsEditorCommand(id)) return false;
    const quillon::CommandState state = m_editor->State(id);
    enabled = state.enabled;
    checked = state.checked;
    return true;
}

std::optional<QString> CChildFrame::CommandText(int id) const {
    // Only editor commands can supply their own text; others give nullopt, so the menu keeps its
    // own.
    return IsEditorCommand(id) ? m_editor->State(id).text : std::nullopt;
}

}  // namespace quillon
