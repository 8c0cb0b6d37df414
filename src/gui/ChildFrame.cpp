#include "gui/ChildFrame.h"

#include "gui/CommandIds.h"
#include "gui/CornerPanes.h"
#include "document/QuillonDoc.h"
#include "gui/PubSizeDlg.h"
#include "gui/QuillonView.h"
#include "gui/RulerView.h"
#include "gui/TabView.h"
#include "view/ZoomLevels.h"
#include "view/CardResize.h"

#include <QCloseEvent>
#include <QGridLayout>


namespace quillon {

using namespace cmd;

namespace {
// Wide enough for the common-task links, which reach 150 pixels with their pale area at 155.
constexpr int kTabsWidth = 158;
}  // namespace

CChildFrame::CChildFrame(std::unique_ptr<CQuillonDoc> doc, const ViewSettings& settings, QWidget* parent)
    : QWidget(parent), m_doc(std::move(doc)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(pal);

    m_sideLabel = new CSideLabelView(this);
    auto* corner = new CCornerView(this);
    m_hRuler = new CRulerView(Qt::Horizontal, this);
    m_tabs = new CTabView(*m_doc, this);
    m_vRuler = new CRulerView(Qt::Vertical, this);
    m_view = new CQuillonView(*m_doc, settings, this);
    for (CRulerView* ruler : {m_hRuler, m_vRuler}) {
        ruler->SetCentimetres(settings.unitType != 0);
        connect(ruler, &CRulerView::clicked, m_view, [this] { m_view->setFocus(); });
    }

    auto* grid = new QGridLayout(this);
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
    connect(m_view, &CQuillonView::originChanged, this, [this](double zoom, QPoint origin) {
        m_hRuler->Update(zoom, origin);
        m_vRuler->Update(zoom, origin);
    });
    connect(m_view, &CQuillonView::mouseMarker, this, [this](QPoint pos, bool clear) {
        m_hRuler->Mark(pos, clear);
        m_vRuler->Mark(pos, clear);
    });
    connect(m_tabs, &CTabView::sideChosen, this, &CChildFrame::ChooseSide);
    connect(m_tabs, &CTabView::commandChosen, this, [this](int id) {
        if (!OnCommand(id)) Q_EMIT commandRequested(id);
    });
    setFocusProxy(m_view);
    m_doc->AddChangeListener([this] {
        m_view->DocumentChanged();
        m_tabs->update();
        Q_EMIT stateChanged();
    });
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::SetTitle(const QString& title) {
    m_title = title;
    setWindowTitle(title);
    Q_EMIT stateChanged();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (m_closeCheck && !m_closeCheck()) event->ignore();
    else event->accept();
}

void CChildFrame::ResizeCard() {
    CPubSizeDlg dialog(QSize(m_doc->CardWidth(), m_doc->CardHeight()), this);
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyCardSize(*m_doc, dialog.NewSize());
    m_doc->SetModified();
    m_doc->UpdateAllViews();
}

void CChildFrame::ChooseSide(int side) {
    m_view->ShowSide(side);
    m_sideLabel->SetSideText(m_doc->CurrentSide() == 2 ? QStringLiteral("Back") : QStringLiteral("Front"));
    m_view->setFocus();
}

bool CChildFrame::OnCommand(int id) {
    if (auto zoom = ZoomForCommand(id)) {
        m_view->SetZoom(*zoom);
    } else {
        switch (id) {
        case kZoomIn: m_view->ZoomIn(); break;
        case kZoomOut: m_view->ZoomOut(); break;
        case kGrid: m_view->ToggleGrid(); break;
        case CTabView::kResizeCard: ResizeCard(); break;
        default: return false;
        }
    }
    Q_EMIT stateChanged();
    return true;
}

bool CChildFrame::CommandState(int id, bool& enabled, bool& checked) const {
    const float zoom = m_view->Zoom();
    enabled = true;
    checked = false;
    if (auto level = ZoomForCommand(id)) {
        checked = ZoomPercent(zoom) == ZoomPercent(*level);
        return true;
    }
    switch (id) {
    case kZoomIn: enabled = CanZoomIn(zoom); return true;
    case kZoomOut: enabled = CanZoomOut(zoom); return true;
    case kGrid: checked = m_view->Grid(); return true;
    default: return false;
    }
}

}  // namespace quillon
