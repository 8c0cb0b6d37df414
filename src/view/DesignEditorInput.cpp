// Mouse and keyboard input of the design editor: selection, band, group move,
// handle resize and drawing new elements.
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "elements/ElementRegistry.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "view/CommandIds.h"
#include "view/DesignEditor.h"
#include "view/ElementMaker.h"
#include "view/HandleGeometry.h"
#include "view/PickRules.h"
#include "view/ViewMapping.h"

namespace quillon {

namespace {

// Turned into design units by the zoom: at zoom 2 the minimum is 4 units, at zoom 0.5 it is 16.
constexpr int kBandMinPixels = 8;
// Arrow keys move by 1 unit, or by 10 with Ctrl.
constexpr int kSmallStep = 1;
constexpr int kLargeStep = 10;

// These tools collect points while dragging, instead of being rebuilt from two corners.
bool IsCurveTool(int16_t tool) { return tool == CFreehandLine::kKind || tool == CClosedCurve::kKind; }

// Negative coordinates are raised to 0 on each axis.
QPoint ClampToPositive(QPoint p) { return {std::max(0, p.x()), std::max(0, p.y())}; }

// A curve's rectangle is the box of its points.
void FitCurveBounds(CElement& element) {
    // Each cast fails for other kinds, so other elements keep their rectangle.
    if (auto* line = dynamic_cast<CFreehandLine*>(&element)) line->RecomputeBounds();
    if (auto* curve = dynamic_cast<CClosedCurve*>(&element)) curve->RecomputeBounds();
}

}  // namespace

bool CDesignEditor::IsGestureActive() const { return m_gesture != GestureKind::None; }

// Shift adds to and takes from the selection as Ctrl does.
bool CDesignEditor::AddsToSelection(Qt::KeyboardModifiers modifiers) {
    return modifiers.testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier);
}

// Shift on a picture's corner keeps the picture's proportions.
ElementRect CDesignEditor::ResizedRect(QPoint mouse, Qt::KeyboardModifiers modifiers) const {
    // Only a CBtImage with Shift keeps its proportions; anything else follows the mouse freely.
    if ((modifiers & Qt::ShiftModifier) && dynamic_cast<const CBtImage*>(m_resizeTarget))
        return DragCornerKeepingShape(m_resizeStart, m_resizeHandle, mouse);
    return DragHandle(m_resizeStart, m_resizeHandle, mouse);
}

void CDesignEditor::LeftPress(QPoint point, Qt::KeyboardModifiers modifiers) {
    // A press while a gesture runs is ignored.
    if (IsGestureActive()) return;
    BeginPress(point, modifiers);
}

void CDesignEditor::BeginPress(QPoint point, Qt::KeyboardModifiers modifiers) {
    m_start = m_current = point;
    m_mouseMoved = false;
    m_pressModifiers = modifiers;
    const bool drawing = m_doc.CurrentTool() != kPointerTool;
    // With a drawing tool the gesture is Drawing from the press on, whatever the hit test finds.
    if (drawing) m_gesture = GestureKind::Drawing;

    const CMultiRectTracker::Hit hit = m_tracker.HitTest(point);
    // A press away from the tracked elements resets the style flags, and it empties the tracker
    // unless Ctrl or Shift is held.
    if (hit.handle == kNoHandle) {
        m_styleBold = m_styleItalic = m_styleUnderline = false;
        if (!AddsToSelection(modifiers)) m_tracker.RemoveAll();
        if (!drawing) {
            // With the pointer tool, picking waits for the release, where FinishBand tells a click
            // from a band.
            m_gesture = GestureKind::Band;  // finished at the release
            return;
        }
        // While drawing, the element under the point joins the tracker before the press ends.
        if (CElement* picked = ClickPick(m_doc.Elements(), m_doc.CurrentSide(), point)) m_tracker.Add(picked);
    } else if (hit.handle != kHandleInside) {
        // A handle: the tracked elements shrink to that element, also when drawing.
        m_tracker.RemoveAll();
        m_tracker.Add(hit.element);
        if (!drawing) {
            m_gesture = GestureKind::HandleResize;
            m_resizeTarget = hit.element;
            m_resizeHandle = hit.handle;
            // Both rectangles start normalised and equal. The release compares them to tell
            // whether anything changed.
            m_resizeStart = m_resizeRect = Normalized(hit.element->GetRect());
            return;
        }
    } else if (!drawing) {
        m_gesture = GestureKind::GroupMove;
        return;
    }
    FinishPress();
}

// Ends a press with the tracked elements selected. A gesture that changed the design
// recorded that change through Edit already.
void CDesignEditor::FinishPress() {
    RebuildSelectionFromTracker();
    ShowPropertiesOfSelection(false);
    m_doc.UpdateAllViews(CQuillonDoc::ViewChange::Selection);
}

void CDesignEditor::MouseMove(QPoint point, Qt::KeyboardModifiers modifiers) {
    if (m_gesture == GestureKind::None) return;
    // The flag stays set once the mouse has left the press point, even if it comes back.
    if (point != m_start) m_mouseMoved = true;
    switch (m_gesture) {
    case GestureKind::HandleResize:
        m_resizeRect = ResizedRect(point, modifiers);
        break;
    case GestureKind::Drawing: {
        m_start = ClampToPositive(m_start);
        m_current = ClampToPositive(m_current);
        const int16_t tool = m_doc.CurrentTool();
        if (IsCurveTool(tool)) {
            // The first move creates the curve, and every move adds the mouse point to it.
            if (!m_underConstruction) {
                if (tool == CFreehandLine::kKind)
                    m_underConstruction = std::make_unique<CFreehandLine>(m_start, m_current);
                else
                    m_underConstruction = std::make_unique<CClosedCurve>(m_start, m_current);
            }
            m_underConstruction->AddPoint(QPointF(point));
        } else {
            m_underConstruction.reset();
            // Other tools rebuild the element from the press point to the mouse point on each
            // move. MakeElement may give none.
            if (tool != kPointerTool)
                m_underConstruction =
                    MakeElement(tool, m_start, point, QSize(m_doc.CardWidth(), m_doc.CardHeight()));
        }
        break;
    }
    default: break;
    }
    // m_current is updated after the switch, so the Drawing branch above clamps the previous
    // point.
    m_current = point;
}

void CDesignEditor::LeftRelease(QPoint point, Qt::KeyboardModifiers modifiers) {
    switch (m_gesture) {
    case GestureKind::None: return;
    case GestureKind::Band:
        m_current = point;
        // The band checks for motion again at the release, because MouseMove may not have been
        // called for the final point.
        if (point != m_start) m_mouseMoved = true;
        FinishBand(m_mouseMoved, m_pressModifiers);
        break;
    case GestureKind::GroupMove:
        m_current = point;
        FinishGroupMove();
        break;
    case GestureKind::HandleResize:
        // The resize is recomputed from the release point and the release modifiers.
        m_resizeRect = ResizedRect(point, modifiers);
        FinishHandleResize(false);
        break;
    case GestureKind::Drawing:
        m_current = point;
        FinishDrawing(modifiers);
        break;
    }
    // Every finished gesture leaves the editor idle.
    m_gesture = GestureKind::None;
}

// The band rectangle, normalised and at least 8 pixels each way at the current zoom.
ElementRect CDesignEditor::BandRect() const {
    // Start (50,40) and current (52,41) at zoom 1 give (50,40)-(58,48).
    ElementRect band = Normalized({m_start.x(), m_start.y(), m_current.x(), m_current.y()});
    const int minimum = static_cast<int>(std::ceil(kBandMinPixels / m_coords.Zoom()));
    band.right = std::max(band.right, band.left + minimum);
    band.bottom = std::max(band.bottom, band.top + minimum);
    return band;
}

void CDesignEditor::FinishBand(bool changed, Qt::KeyboardModifiers modifiers) {
    // Whether the band adds to the selection was decided at the press, when the tracker was
    // emptied or kept.
    Q_UNUSED(modifiers);
    if (changed) {
        const ElementRect band = BandRect();
        for (const auto& e : m_doc.Elements()) {
            // Elements on the other side, or already tracked, are skipped.
            if (e->m_side != m_doc.CurrentSide() || m_tracker.Contains(e.get())) continue;
            const ElementRect r = Normalized(e->GetRect());
            // Only elements lying wholly inside the band are added.
            if (r.left >= band.left && r.top >= band.top && r.right <= band.right && r.bottom <= band.bottom)
                m_tracker.Add(e.get());
        }
    } else if (CElement* picked = ClickPick(m_doc.Elements(), m_doc.CurrentSide(), m_start)) {
        if (!m_tracker.Contains(picked)) m_tracker.Add(picked);
    }
    FinishPress();
}

// One drag, one undo step: recorded only when the mouse moved.
void CDesignEditor::FinishGroupMove() {
    const QPoint delta = m_current - m_start;
    const auto& tracked = m_tracker.Elements();
    // When every tracked element is locked, or the mouse did not move, no undo step is made.
    const bool movable = std::any_of(tracked.begin(), tracked.end(), [](const CElement* e) { return !e->m_locked; });
    if (!delta.isNull() && movable) {
        Edit(Undo::Record, Mark::Modified, [this, delta] {
            for (CElement* e : m_tracker.Elements())
                if (!e->m_locked) e->SetRect(Normalized(e->GetRect()).Translated(delta.x(), delta.y()));
        });
    }
    FinishPress();
}

void CDesignEditor::FinishHandleResize(bool cancelled) {
    CElement* target = m_resizeTarget;
    // Cleared before the edit, so a later cancel finds no target.
    m_resizeTarget = nullptr;
    // No step is made when the resize is cancelled, the target is locked, or the rectangle is
    // unchanged.
    if (!cancelled && target && !target->m_locked && m_resizeRect != m_resizeStart)
        Edit(Undo::Record, Mark::Modified, [this, target] { target->ResizeRect(m_resizeRect); });
    FinishPress();
}

// Ownership moves out, and m_underConstruction is left empty.
std::unique_ptr<CElement> CDesignEditor::TakeUnderConstruction() { return std::move(m_underConstruction); }

void CDesignEditor::FinishDrawing(Qt::KeyboardModifiers modifiers) {
    // Without Ctrl or Shift the selection is replaced by the new element.
    if (!AddsToSelection(modifiers)) {
        m_doc.Selection().clear();
        m_styleBold = m_styleItalic = m_styleUnderline = false;
    }
    const int16_t tool = m_doc.CurrentTool();
    // Curves do not use this corner; they keep the points collected while dragging.
    const QPoint current = ApplyClickSize(tool, m_start, m_current);
    std::unique_ptr<CElement> element;
    if (IsCurveTool(tool)) {
        element = TakeUnderConstruction();
        if (element) {
            auto* closed = dynamic_cast<CClosedCurve*>(element.get());
            // A closed curve is closed by repeating its first point at the end.
            if (closed && !closed->m_points.empty()) closed->AddPoint(closed->m_points.front());
            FitCurveBounds(*element);
        }
    } else {
        m_underConstruction.reset();
        element = MakeElement(tool, m_start, current, QSize(m_doc.CardWidth(), m_doc.CardHeight()));
        // When the tool makes no element, the properties are hidden.
        if (!element) m_host.ShowProperties(nullptr, false);
    }
    if (element) {
        if (element->m_kind == CText::kKind) element->m_text = CText::kNewText;
        element->m_side = m_doc.CurrentSide();
        // Every new element gets the shared shadow when one is set.
        if (m_sharedShadow) {
            element->m_shadowColor = m_sharedShadow->color;
            element->m_shadowAlpha = m_sharedShadow->alpha;
            element->m_shadowDx = m_sharedShadow->dx;
            element->m_shadowDy = m_sharedShadow->dy;
        }
        // Adding the element and selecting only it form one undo step.
        Edit(Undo::Record, Mark::Modified, [this, &element] {
            CElement* added = m_doc.AddElement(std::move(element));
            SelectOnly(added);
            m_doc.SetCurrentTool(kPointerTool);
        });
        ShowPropertiesOfSelection(true);
    }
    m_doc.UpdateAllViews();
}

void CDesignEditor::CancelGesture() {
    switch (m_gesture) {
    // Cancelling a band acts as a click at the press point. Cancelling a move applies it up to the
    // last mouse point, because MouseMove keeps m_current. Cancelling a resize makes no change,
    // and cancelling a drawing drops the element.
    case GestureKind::Band: FinishBand(false, m_pressModifiers); break;
    case GestureKind::GroupMove: FinishGroupMove(); break;
    case GestureKind::HandleResize: FinishHandleResize(true); break;
    case GestureKind::Drawing: m_underConstruction.reset(); break;
    case GestureKind::None: break;
    }
    m_gesture = GestureKind::None;
}

void CDesignEditor::LeftDoubleClick(QPoint point) {
    CancelGesture();
    // A miss or a background opens the options. A text element starts text entry. Any other
    // element opens its properties.
    CElement* picked = DoubleClickPick(m_doc.Elements(), m_doc.CurrentSide(), point);
    if (!picked || picked->m_kind == CBkgImage::kKind) {
        m_host.OpenOptions();
    } else if (auto* text = dynamic_cast<CText*>(picked)) {
        m_host.StartTextEntry(text);
    } else {
        // The empty edit records an undo step before the properties open, without marking the
        // design modified.
        Edit(Undo::Record, Mark::Leave, [] {});
        m_host.ShowProperties(picked, true);
    }
    m_doc.UpdateAllViews();
}

// A right press selects like a click (a press on the selection keeps it) but starts
// no band, move or resize.
void CDesignEditor::RightPress(QPoint point, Qt::KeyboardModifiers modifiers) {
    if (IsGestureActive()) {
        CancelGesture();
        return;
    }
    m_start = m_current = point;
    // Remembered for ContextMenu, which offers the element menu only after a press on an element.
    m_rightPressHit = DoubleClickPick(m_doc.Elements(), m_doc.CurrentSide(), point) != nullptr;
    const CMultiRectTracker::Hit hit = m_tracker.HitTest(point);
    // A press on a tracked element or handle keeps the tracker as it is.
    if (hit.handle == kNoHandle) {
        m_styleBold = m_styleItalic = m_styleUnderline = false;
        if (!AddsToSelection(modifiers)) m_tracker.RemoveAll();
        if (CElement* picked = ClickPick(m_doc.Elements(), m_doc.CurrentSide(), point)) m_tracker.Add(picked);
    }
    FinishPress();
}

int CDesignEditor::ContextMenu() const {
    return !m_doc.Selection().empty() && m_rightPressHit ? cmd::kElementMenu : cmd::kBackgroundMenu;
}

CursorShape CDesignEditor::Cursor(QPoint point) const {
    // The tracker's own cursor over the selection comes first.
    if (std::optional<CursorShape> shape = m_tracker.CursorAt(point)) return *shape;
    return m_doc.CurrentTool() == kPointerTool ? CursorShape::Arrow : CursorShape::Crosshair;
}

GestureFeedback CDesignEditor::Feedback() const {
    GestureFeedback feedback;
    switch (m_gesture) {
    case GestureKind::Band:
        // The band is drawn only once the mouse has moved.
        if (m_mouseMoved) feedback.band = BandRect();
        break;
    case GestureKind::GroupMove: {
        const QPoint delta = m_current - m_start;
        for (const CElement* e : m_tracker.Elements())
            feedback.outlines.push_back(Normalized(e->GetRect()).Translated(delta.x(), delta.y()));
        break;
    }
    case GestureKind::HandleResize: feedback.outlines.push_back(m_resizeRect); break;
    case GestureKind::Drawing: feedback.underConstruction = m_underConstruction.get(); break;
    case GestureKind::None: break;
    }
    return feedback;
}

void CDesignEditor::KeyPress(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Ctrl makes every arrow step 10 units instead of 1.
    const int step = ctrl ? kLargeStep : kSmallStep;
    switch (key) {
    case Qt::Key_Escape: CancelGesture(); return;
    case Qt::Key_Left: Nudge(-step, 0); return;
    case Qt::Key_Right: Nudge(step, 0); return;
    case Qt::Key_Up: Nudge(0, -step); return;
    case Qt::Key_Down: Nudge(0, step); return;
    case Qt::Key_Delete: Execute(cmd::kDelete); return;
    default: break;
    }
    if (ctrl && key == Qt::Key_A) {
        Execute(cmd::kSelectAll);
        return;
    }
    // A plain letter or digit, with exactly one text element selected, opens that element's
    // properties.
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    const auto& selection = m_doc.Selection();
    if (!ctrl && letterOrDigit && selection.size() == 1 && selection.front()->m_kind == CText::kKind)
        m_host.ShowProperties(selection.front(), true);
}

bool CDesignEditor::PlaceWithKeyboard(QPoint centre) {
    const int16_t tool = m_doc.CurrentTool();
    // Returns false with the pointer tool or during a gesture, so the caller can handle the key
    // another way.
    if (IsGestureActive() || tool == kPointerTool) return false;
    // Applied from the origin, the click size gives the element's width and height.
    const QPoint size = ApplyClickSize(tool, QPoint(), QPoint());
    // Centred on the point: size (100,40) at centre (200,200) gives start (150,180) and current
    // (250,220).
    m_start = centre - QPoint(size.x() / 2, size.y() / 2);
    m_current = m_start + size;
    if (IsCurveTool(tool)) {
        // A curve has no click size of its own: a gentle wave, or a closed round shape.
        if (tool == CFreehandLine::kKind)
            m_underConstruction = std::make_unique<CFreehandLine>(m_start, m_current);
        else
            m_underConstruction = std::make_unique<CClosedCurve>(m_start, m_current);
        constexpr int kCurvePoints = 12;
        const bool closed = tool == CClosedCurve::kKind;
        // Takes 13 samples, i from 0 to 12. The closed curve skips i = 12, which repeats the first
        // point; FinishDrawing adds that point back. The open curve runs across the full width,
        // with a wave a quarter of the height tall.
        for (int i = 0; i <= kCurvePoints; ++i) {
            const double t = double(i) / kCurvePoints;
            const double angle = 2.0 * std::numbers::pi * t;
            const QPointF at = closed ? QPointF(centre.x() + size.x() / 2.0 * std::cos(angle),
                                                centre.y() + size.y() / 2.0 * std::sin(angle))
                                      : QPointF(m_start.x() + size.x() * t, centre.y() - size.y() / 4.0 * std::sin(angle));
            if (!closed || i < kCurvePoints) m_underConstruction->AddPoint(at);
        }
    }
    // No modifiers are passed, so the new element replaces the selection.
    FinishDrawing({});
    const auto& selection = m_doc.Selection();
    if (selection.size() == 1)
        if (auto* text = dynamic_cast<CText*>(selection.front())) m_host.StartTextEntry(text);
    return true;
}

// The undo step is recorded even when no element can move.
void CDesignEditor::Nudge(int dx, int dy) {
    if (IsGestureActive() || m_doc.Selection().empty()) return;
    const ElementRect area = DesignArea(QSize(m_doc.CardWidth(), m_doc.CardHeight()));
    Edit(Undo::Record, Mark::Modified, [&] {
        for (CElement* e : m_doc.Selection()) {
            const ElementRect r = e->GetRect().Translated(dx, dy);
            // An element moves only if the centre of its moved rectangle stays inside the design
            // area. Locked elements stay put.
            if (!e->m_locked && Contains(area, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)))
                e->SetRect(r);
        }
    });
}

}  // namespace quillon
