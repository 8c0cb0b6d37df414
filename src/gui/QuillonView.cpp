/*
 * Shows one side of a card in a scroll area at a chosen zoom, and forwards mouse and key input,
 * converted to logical card coordinates, to an optional design editor. Every conversion goes
 * through a ViewMapping built fresh from the card size, the zoom and a scroll position that also
 * centres a design area smaller than the window. Painting takes a cached picture of the card,
 * drawn in one or several bands. Guides, selection marks and the focus frame are painted over it
 * on every paint, optionally through a CMYK proof. After each change the view emits status texts
 * for numbered panes and sends accessibility events when its name or description changes.
 */
#include "gui/QuillonView.h"

#include "app/DisplayUnit.h"
#include "elements/graphics/Graphics.h"
#include "document/QuillonDoc.h"
#include "export/printshop/CardGuides.h"
#include "export/printshop/CmykProfile.h"
#include "gui/AccessibleChrome.h"
#include "gui/InPlaceTextBox.h"
#include "gui/QuillonViewAccessible.h"
#include "gui/printing/ChosenProfile.h"
#include "view/CardFrame.h"
#include "view/DesignEditor.h"
#include "view/SelectionDescription.h"
#include "view/StatusTexts.h"
#include "view/ZoomLevels.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

QPolygon Outline(const PixelFrame& f) {
    return QPolygon({QPoint(f.left, f.top), QPoint(f.right, f.top), QPoint(f.right, f.bottom), QPoint(f.left, f.bottom)});
}

// Editor cursor shapes map one to one onto Qt's; a value outside the switch falls back to the
// arrow.
Qt::CursorShape QtCursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::Arrow: return Qt::ArrowCursor;
    case CursorShape::Crosshair: return Qt::CrossCursor;
    case CursorShape::SizeNWSE: return Qt::SizeFDiagCursor;
    case CursorShape::SizeNESW: return Qt::SizeBDiagCursor;
    case CursorShape::SizeNS: return Qt::SizeVerCursor;
    case CursorShape::SizeWE: return Qt::SizeHorCursor;
    case CursorShape::SizeAll: return Qt::SizeAllCursor;
    }
    return Qt::ArrowCursor;
}

// Draws in the painter's own coordinates (a band of the window moves them) mapped further
// from logical units to the window.
void DrawElement(QPainter& p, const ViewMapping& mapping, CElement& element) {
    // Passing true combines the mapping with the painter's band offset. save and restore bracket
    // that combined transform, so the next element starts from the band's own coordinates. An
    // exception from one element is swallowed, and restore still runs.
    p.save();
    try {
        p.setTransform(mapping.LogicalToWindowTransform(), true);
        CGraphics g(p, 1.0);
        element.Draw(g);
    } catch (...) {
        // a failed drawing leaves the rest of the side to be drawn
    }
    p.restore();
}

}  // namespace

CQuillonView::CQuillonView(CQuillonDoc& doc, const ViewSettings& settings, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_settings(settings) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    InstallDesignViewAccessibility();
    UpdateScrollBars();
}

CQuillonView::~CQuillonView() = default;

// A chosen zoom keeps the point at the window's centre where it is.
void CQuillonView::SetZoom(float zoom) {
    // Choosing a zoom ends fit mode, so later resizes keep this zoom.
    m_fitting = false;
    const QPoint centre = viewport()->rect().center();
    // The logical point is taken before the zoom changes, because the mapping afterwards would
    // give a different one.
    const QPoint logical = WindowToLogical(centre);
    ApplyZoom(zoom);
    CentreOn(logical, centre);
}
void CQuillonView::ZoomIn() { SetZoom(quillon::ZoomIn(m_zoom)); }
void CQuillonView::ZoomOut() { SetZoom(quillon::ZoomOut(m_zoom)); }

// The card with half the design margin around it fills the window; the view keeps
// fitting as the window changes size until the user picks a zoom.
void CQuillonView::FitCard() {
    m_fitting = true;
    const QSize view = viewport()->size();
    const double around = kDesignMargin;  // half the margin on each side
    // With a view of 900 by 500 pixels, a card of 350 by 200 and a margin of 50, the zoom is
    // min(900 / 400, 500 / 250) = 2, so the height limits it.
    const double zoom =
        std::min(view.width() / (m_doc.CardWidth() + around), view.height() / (m_doc.CardHeight() + around));
    ApplyZoom(static_cast<float>(zoom));
    // The card's centre, kCardOrigin plus half of each side in integer logical units, goes to the
    // window's centre.
    CentreOn(QPoint(kCardOrigin + m_doc.CardWidth() / 2, kCardOrigin + m_doc.CardHeight() / 2),
             viewport()->rect().center());
}

// Scrolls so that the logical point shows at the window point, as far as the scroll bars go.
void CQuillonView::CentreOn(QPoint logical, QPoint window) {
    // The scroll bars move by the gap between where the point shows now and where it should show:
    // a point at (500, 300) wanted at (400, 250) adds 100 and 50.
    const QPoint now = Mapping().LogicalToWindow(logical);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + now.x() - window.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + now.y() - window.y());
}

void CQuillonView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Ctrl+wheel zooms around the pointer: the point under it stays under it.
    const int steps = event->angleDelta().y();
    if (steps == 0) return;
    const QPoint at = event->position().toPoint();
    const QPoint logical = WindowToLogical(at);
    SetZoom(static_cast<float>(m_zoom * std::pow(kWheelZoomStep, steps / 120.0)));
    // SetZoom has just centred on the window's middle; this second step puts the point back under
    // the pointer.
    CentreOn(logical, at);
    event->accept();
}

void CQuillonView::SetEditor(CDesignEditor* editor) {
    m_editor = editor;
    // Any previous text box is deleted with the old editor. A null editor leaves the view with
    // none, and StartTextEntry then does nothing.
    delete m_textBox;
    m_textBox = nullptr;
    if (!m_editor) return;
    // The new editor gets the current zoom now, since ApplyZoom only reaches an editor that is
    // already set.
    m_editor->Coordinates().SetZoom(m_zoom);
    m_textBox = new CInPlaceTextBox(*m_editor, viewport());
    connect(m_textBox, &CInPlaceTextBox::finished, this, [this] {
        viewport()->update();
        Q_EMIT inputHandled();
    });
    connect(m_textBox, &CInPlaceTextBox::committed, this, &CQuillonView::textCommitted);
}

void CQuillonView::StartTextEntry(CElement& text) {
    if (m_textBox) m_textBox->Start(text, Mapping(), m_zoom);
}

void CQuillonView::ApplyZoom(float zoom) {
    // Every zoom passes through this clamp, including the fit and wheel zooms.
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (m_editor) m_editor->Coordinates().SetZoom(m_zoom);
    // The scroll ranges must change before originChanged, because the visible origin depends on
    // them.
    UpdateScrollBars();
    RefreshStatus();
    Q_EMIT originChanged(m_zoom, VisibleOrigin());
    viewport()->update();
}

void CQuillonView::ToggleGrid() {
    m_settings.displayGrid = !m_settings.displayGrid;
    viewport()->update();
}

void CQuillonView::SetSettings(const ViewSettings& settings) {
    m_settings = settings;
    RefreshStatus();
    viewport()->update();
}

void CQuillonView::SetInnerBorder(bool shown) {
    m_innerBorder = shown;
    viewport()->update();
}

void CQuillonView::ShowSide(int side) {
    // A one-sided card always shows side 1, whatever side is asked for; asking for the current
    // side does nothing.
    if (m_doc.SideCount() == 1) side = 1;
    if (side == m_doc.CurrentSide()) return;
    m_doc.SwitchSide(side);
    viewport()->update();
    AnnounceChanges();
}

void CQuillonView::SetDesignName(const QString& name) {
    m_designName = name;
    AnnounceChanges();
}

QString CQuillonView::AccessibleName() const { return DesignViewName(m_designName, m_doc.CurrentSide()); }

QString CQuillonView::AccessibleDescription() const {
    return SelectionDescription(m_doc.Selection(), CurrentDisplayUnit());
}

void CQuillonView::AnnounceChanges() {
    // Events go out only when a text differs from the one last announced, so repeated calls after
    // every paint and input stay silent.
    const QString name = AccessibleName(), description = AccessibleDescription();
    if (name != m_spokenName) {
        m_spokenName = name;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (description != m_spokenDescription) {
        m_spokenDescription = description;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        // A description change also goes out as a value change that carries the new text.
        QAccessibleValueChangeEvent value(this, description);
        QAccessible::updateAccessibility(&value);
    }
}

void CQuillonView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();  // the focus frame
}

void CQuillonView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Lightness runs from 0 to 255, so a window colour below the middle counts as dark.
bool CQuillonView::DarkSurroundings() const { return palette().color(QPalette::Window).lightness() < 128; }

QRgb CQuillonView::SurroundingsColour() const {
    // Dark palettes keep their own window colour around the card; light ones get the fixed view
    // background.
    return DarkSurroundings() ? palette().color(QPalette::Window).rgb() : QColor::fromRgb(kViewBackgroundColor).rgb();
}

// The scroll bars' position less the band that centres a design area smaller than the
// window.
QPoint CQuillonView::ScrollPosition() const {
    const QSize card(m_doc.CardWidth(), m_doc.CardHeight());
    const ViewMapping unscrolled = ViewMapping::ForScreen(card, m_zoom);
    const QRect area = unscrolled.LogicalToWindow(DesignArea(card));
    const QSize view = viewport()->size();
    // Only spare room counts. With a window 800 wide and a design area 600 wide, the band is 100,
    // so a scroll value of 0 gives -100 and the area sits centred. A wider area gives no band.
    return {horizontalScrollBar()->value() - std::max(0, (view.width() - area.width()) / 2),
            verticalScrollBar()->value() - std::max(0, (view.height() - area.height()) / 2)};
}

ViewMapping CQuillonView::Mapping() const {
    return ViewMapping::ForScreen(QSize(m_doc.CardWidth(), m_doc.CardHeight()), m_zoom, ScrollPosition());
}

QPoint CQuillonView::LogicalToWindow(QPoint logical) const { return Mapping().LogicalToWindow(logical); }

QPoint CQuillonView::VisibleOrigin() const { return Mapping().WindowToLogical(QPoint(0, 0)); }
QPoint CQuillonView::WindowToLogical(QPoint window) const { return Mapping().WindowToLogical(window); }

void CQuillonView::DocumentChanged() {
    UpdateScrollBars();
    RefreshStatus();
    viewport()->update();
}

void CQuillonView::RefreshStatus() {
    // Pane 3 takes the zoom and pane 1 the card size. RefreshSelectionStatus fills pane 4, and
    // mouseMoveEvent fills pane 2 with the pointer position.
    Q_EMIT statusText(3, ZoomStatusText(m_zoom));
    Q_EMIT statusText(1, CardSizeStatusText(m_doc.ExactCardWidth(), m_doc.ExactCardHeight(),
                                            CurrentDisplayUnit()));
    RefreshSelectionStatus();
    AnnounceChanges();
}

// Zoom In and Zoom Out set these extents; the fixed levels and the first display
// use them too, so that the whole design area can always be scrolled into view.
void CQuillonView::UpdateScrollBars() {
    const ScrollSizes sizes = ZoomScrollSizes(QSize(m_doc.CardWidth(), m_doc.CardHeight()), m_zoom);
    const QSize total = ScreenPixels(sizes.total), page = ScreenPixels(sizes.page);
    const QSize view = viewport()->size();
    // A range never goes below 0, so a design smaller than the window cannot scroll; a total width
    // of 1200 in an 800 window gives 0 to 400.
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, total.height() - view.height()));
    horizontalScrollBar()->setPageStep(std::max(1, page.width()));
    verticalScrollBar()->setPageStep(std::max(1, page.height()));
    // Arrow steps are a tenth of a page and at least one pixel, so a page of 300 steps by 30.
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 10));
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 10));
}

void CQuillonView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    // An empty viewport is skipped, since fitting the card to it would divide zero space.
    if (m_fitting && !viewport()->size().isEmpty()) FitCard();
    Q_EMIT originChanged(m_zoom, VisibleOrigin());  // the centring band follows the size
}

void CQuillonView::scrollContentsBy(int, int) {
    // The deltas are ignored because drawing reads the scroll bars through the mapping, so the
    // whole viewport is repainted.
    Q_EMIT originChanged(m_zoom, VisibleOrigin());
    viewport()->update();
}

DrawnCardKey CQuillonView::CardKey() const {
    // The key holds the inputs that DrawCard and the grid drawing use, from the document revision
    // to the surroundings colour.
    return {m_doc.Revision(), m_doc.CurrentSide(), m_zoom, ScrollPosition(), viewport()->size(),
            viewport()->devicePixelRatioF(), m_settings, m_innerBorder, SurroundingsColour()};
}

void CQuillonView::paintEvent(QPaintEvent*) {
    const DrawnCardKey key = CardKey();
    // Overlays are never part of the cached picture; they are drawn over it on each paint.
    const QImage& card = m_drawnCard.Picture(key, CardBands(), [this, &key](QPainter& p) { DrawCard(p, key); });
    if (!m_proof) {
        QPainter p(viewport());
        p.drawImage(0, 0, card);
        DrawOverCard(p);
    } else {
        // Proofing works on a copy, so the cached picture keeps its screen colours. The inner
        // scope ends the painter before the copy is converted.
        QImage drawn = card.copy();
        {
            QPainter p(&drawn);
            DrawOverCard(p);
        }
        QPainter(viewport()).drawImage(0, 0, m_proof->Proof(drawn));
    }
    // Status and accessibility texts are refreshed on every paint; AnnounceChanges keeps that from
    // repeating events.
    RefreshStatus();
}

void CQuillonView::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    // A hidden view drops its cached picture, and the next paint draws it anew.
    m_drawnCard.Forget();
}

void CQuillonView::SetBleedGuides(bool shown) {
    m_bleedGuides = shown;
    viewport()->update();
}

void CQuillonView::SetProofColours(bool shown) {
    // Any previous proof converter goes first, so a missing or invalid profile leaves proofing off
    // without a message.
    m_proof.reset();
    if (shown) {
        const auto profile = ChosenCmykProfile(ChosenProfilePath());
        if (const auto* cmyk = std::get_if<CmykProfile>(&profile)) {
            auto converter = std::make_unique<CmykConverter>(*cmyk);
            if (converter->IsValid())
                m_proof = std::move(converter);
        }
    }
    viewport()->update();
}

void CQuillonView::DrawBleedGuides(QPainter& p, const ViewMapping& mapping) const {
    const CardGuides guides = PrintShopGuides(QSize(m_doc.CardWidth(), m_doc.CardHeight()));
    const QTransform toWindow = mapping.LogicalToWindowTransform();
    const ElementRect trim = CardRect(QSize(m_doc.CardWidth(), m_doc.CardHeight()));
    const QRectF card = toWindow.mapRect(QRectF(QPointF(trim.left, trim.top), QPointF(trim.right, trim.bottom)));
    const QRectF bleed = toWindow.mapRect(guides.bleed), safe = toWindow.mapRect(guides.safe);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath band;
    band.addRect(bleed);
    band.addRect(card);
    // Odd-even filling of the bleed rectangle with the card rectangle inside it tints only the
    // ring between them.
    band.setFillRule(Qt::OddEvenFill);
    p.fillPath(band, QColor(220, 40, 40, 60));
    p.setBrush(Qt::NoBrush);
    // Pen width 0 is Qt's cosmetic one-pixel pen, the same at every zoom.
    p.setPen(QPen(QColor(200, 30, 30), 0, Qt::DashLine));
    p.drawRect(bleed);
    p.setPen(QPen(QColor(20, 140, 60), 0, Qt::DashLine));
    p.drawRect(safe);
    p.restore();
}

// A card of a few elements draws fastest whole; a crowded one in a band a core.
int CQuillonView::CardBands() const {
    // Only elements on the current side count. With kCrowdedCard or more of them, the card is
    // split into one band per ideal thread.
    const auto& elements = m_doc.Elements();
    const auto shown = std::count_if(elements.begin(), elements.end(),
                                     [side = m_doc.CurrentSide()](const auto& e) { return e->m_side == side; });
    return shown >= kCrowdedCard ? QThread::idealThreadCount() : 1;
}

// Runs on threads of Qt's pool while the window waits: it reads the document and the
// view's state but changes neither.
void CQuillonView::DrawCard(QPainter& p, const DrawnCardKey& key) const {
    const QSize card(m_doc.CardWidth(), m_doc.CardHeight());
    const ViewMapping mapping = ViewMapping::ForScreen(card, key.zoom, key.scroll);
    const ElementRect shadow = CardShadowRect(card, key.zoom);
    p.fillRect(mapping.LogicalToWindow(shadow), QColor::fromRgb(kCardShadowColor));
    // The background colour's top byte is forced to 0xFF, so it always fills opaque.
    p.fillRect(mapping.LogicalToWindow(CardRect(card)), QColor::fromRgb(m_doc.BackgroundColor(key.side) | 0xFF000000u));
    // Grid and borders are drawn under the elements, and again over each element whose m_kind is
    // 121.
    DrawGridAndBorders(p, key.scroll);
    for (const auto& element : m_doc.Elements()) {
        if (element->m_side != key.side) continue;
        DrawElement(p, mapping, *element);
        if (element->m_kind == 121) DrawGridAndBorders(p, key.scroll);
    }
}

// What changes without the design changing: guides, selection marks, the gesture under
// way and the focus frame.
void CQuillonView::DrawOverCard(QPainter& p) const {
    const ViewMapping mapping = Mapping();
    if (m_bleedGuides) DrawBleedGuides(p, mapping);
    DrawEditorMarks(p, mapping);
    if (hasFocus()) DrawFocusFrame(p, *this, viewport()->rect());  // inside the window's edge
}

void CQuillonView::DrawGridAndBorders(QPainter& p, QPoint scroll) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The pixel frame and grid positions are computed without scrolling, so the painter is moved
    // back by the scroll offset.
    p.translate(-scroll);
    const QSize card(m_doc.CardWidth(), m_doc.CardHeight());
    const PixelFrame frame = CardPixelFrame(card, m_zoom);

    if (m_settings.displayGrid) {
        // A nonzero gridType draws solid lines; zero draws dotted ones.
        p.setPen(QPen(QColor::fromRgb(m_settings.gridColor), 0, m_settings.gridType ? Qt::SolidLine : Qt::DotLine));
        const GridLines grid = GridLinePositions(card, m_zoom, m_settings.gridSize);
        for (int x : grid.xs) p.drawLine(x, frame.top, x, frame.bottom);
        for (int y : grid.ys) p.drawLine(frame.left, y, frame.right, y);
    }
    if (m_innerBorder) {
        p.setPen(QPen(QColor::fromRgb(kInnerBorderColor), 0, Qt::DotLine));
        const PixelFrame inner = InnerBorderLines(card, m_zoom);
        // The inner border lines run across the whole card frame, not only between one another.
        p.drawLine(frame.left, inner.top, frame.right, inner.top);
        p.drawLine(frame.left, inner.bottom, frame.right, inner.bottom);
        p.drawLine(inner.left, frame.top, inner.left, frame.bottom);
        p.drawLine(inner.right, frame.top, inner.right, frame.bottom);
    }
    p.setPen(QPen(QColor::fromRgb(kCardOutlineColor), 0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(Outline(frame));
    p.restore();
}

void CQuillonView::DrawEditorMarks(QPainter& p, const ViewMapping& mapping) const {
    if (!m_editor) return;
    const GestureFeedback feedback = m_editor->Feedback();
    const bool dark = DarkSurroundings();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgb(kSelectionMarkColor), 0, Qt::DotLine));
    // The rubber band and the gesture's outlines are dotted, while the outlines of unlocked
    // selections below are solid.
    if (feedback.band) p.drawRect(mapping.LogicalToWindow(*feedback.band));
    for (const ElementRect& outline : feedback.outlines) p.drawRect(mapping.LogicalToWindow(outline));
    for (const SelectionMark& mark : m_editor->Tracker().Marks(mapping)) {
        // Locked marks get no outline, only handles in the locked colour.
        if (!mark.locked) {
            p.setPen(QPen(QColor::fromRgb(kSelectionMarkColor), 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(mark.outline);
        }
        // On a dark area the dark handles get a light edge, so that they stay visible.
        p.setPen(dark ? QPen(palette().color(QPalette::WindowText), 0) : QPen(Qt::NoPen));
        p.setBrush(QColor::fromRgb(mark.locked ? kLockedHandleColor : kHandleColor));
        for (const QRect& handle : mark.handles) p.drawRect(handle);
    }
    p.restore();
    // The element being drawn comes over the marks. Drawing does not change it; it is
    // only declared non-const.
    if (feedback.underConstruction)
        DrawElement(p, mapping, const_cast<CElement&>(*feedback.underConstruction));
}

void CQuillonView::UpdateCursor(QPoint logical) {
    // The editor picks the shape for the logical point; without an editor, the crosshair set in
    // the constructor stays.
    if (m_editor) viewport()->setCursor(QtCursor(m_editor->Cursor(logical)));
}

void CQuillonView::AfterInput() {
    viewport()->update();
    RefreshSelectionStatus();
    AnnounceChanges();
    Q_EMIT inputHandled();
}

void CQuillonView::mousePressEvent(QMouseEvent* event) {
    if (!m_editor) return;
    const QPoint logical = WindowToLogical(event->position().toPoint());
    // Only left and right presses reach the editor; other buttons leave the view untouched.
    if (event->button() == Qt::LeftButton) m_editor->LeftPress(logical, event->modifiers());
    else if (event->button() == Qt::RightButton) m_editor->RightPress(logical, event->modifiers());
    else return;
    UpdateCursor(logical);
    AfterInput();
}

void CQuillonView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_editor) return;
    // A menu key press has no right press before it: the selection decides alone.
    Q_EMIT popupMenuRequested(m_editor->ContextMenu(), event->globalPos());
}

void CQuillonView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_editor || event->button() != Qt::LeftButton) return;
    const QPoint logical = WindowToLogical(event->position().toPoint());
    m_editor->LeftRelease(logical, event->modifiers());
    UpdateCursor(logical);
    AfterInput();
}

void CQuillonView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_editor || event->button() != Qt::LeftButton) return;
    m_editor->LeftDoubleClick(WindowToLogical(event->position().toPoint()));
    AfterInput();
}

void CQuillonView::keyPressEvent(QKeyEvent* event) {
    if (!m_editor) {
        // Without an editor, keys get the scroll area's own handling.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter first tries PlaceWithKeyboard at the visible card centre. When that does not take it,
    // and for every other key, the editor's ordinary key handling runs.
    if (!(enter && m_editor->PlaceWithKeyboard(VisibleCardCentre()))) m_editor->KeyPress(event->key(), event->modifiers());
    AfterInput();
}

void CQuillonView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint logical = WindowToLogical(event->position().toPoint());
    if (m_editor) {
        m_editor->MouseMove(logical, event->modifiers());
        UpdateCursor(logical);
        // The view repaints on a move only during a gesture; otherwise only the cursor and the
        // status texts change.
        if (m_editor->IsGestureActive()) viewport()->update();
    }
    Q_EMIT statusText(2, MouseStatusText(logical, CurrentDisplayUnit()));
    RefreshSelectionStatus();
    // The marker gets the window position with false; leaveEvent sends an empty point with true.
    Q_EMIT mouseMarker(event->position().toPoint(), false);
}

QPoint CQuillonView::VisibleCardCentre() const {
    // The visible window is turned into a logical rectangle and cut with the card. The centre of
    // the overlap is used, or the card's centre when none of the card shows.
    const QRect shown(WindowToLogical(QPoint(0, 0)), WindowToLogical(QPoint(viewport()->width(), viewport()->height())));
    const QRect card(CQuillonDoc::kCardOrigin, CQuillonDoc::kCardOrigin, m_doc.CardWidth(), m_doc.CardHeight());
    const QRect both = shown.normalized() & card;
    return (both.isEmpty() ? card : both).center();
}

void CQuillonView::RefreshSelectionStatus() {
    const auto& selection = m_doc.Selection();
    // Only a single selected element gives a rectangle; none or several pass no rectangle.
    Q_EMIT statusText(4, SelectionStatusText(selection.size() == 1 ? std::optional(selection.front()->GetRect())
                                                                   : std::nullopt, CurrentDisplayUnit()));
}

void CQuillonView::leaveEvent(QEvent* event) {
    Q_EMIT mouseMarker({}, true);
    QAbstractScrollArea::leaveEvent(event);
}

}  // namespace quillon
