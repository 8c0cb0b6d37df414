#pragma once
#include <QRect>

#include <functional>
#include <string>

#include "elements/Element.h"

namespace quillon {

class CModelessPropSheet;
class CQuillonDoc;
class IUndoStepRecorder;
class ViewMapping;

// How the in-place editor opens over a text element.
struct InPlaceEditorSetup {
    QRect rect;      // window pixels
    LogFont font;    // the element's font, its height scaled by the zoom
    int alignment = 0;  // 0 left, 1 centred, 2 right
    std::string text;   // UTF-8
};

// The text element being edited in place in one design view, from the double-click
// until the editor loses the focus.
class CInPlaceTextEdit {
public:
    // The editor covers the element's rectangle in window pixels grown by one pixel on
    // every side; its font height is trunc((height + 7) x zoom).
    InPlaceEditorSetup Start(CElement& text, const ViewMapping& mapping, float zoom);
    bool IsEditing() const { return m_element != nullptr; }
    CElement* Element() const { return m_element; }

    // The editor reported its final text. When the element is still in the design and
    // the text changed, an undo step is recorded, the text set and the document marked
    // modified; the element becomes the only tracked one and moves to the front of the
    // selection (`track` empties the tracker and tracks it), and the Text and Font pages
    // reload. `growth` is the editor's height over its height at Start: an editor that grew
    // with its lines grows the element's height alike (in the same undo step), so that
    // what was typed is not trimmed once the editor closes. Text for an element that has
    // left the design is dropped. Returns whether the element was still there.
    bool End(const std::string& text, CQuillonDoc& doc, IUndoStepRecorder& undo, CModelessPropSheet* sheet,
             const std::function<void(CElement&)>& track = {}, double growth = 1.0);

private:
    CElement* m_element = nullptr;
};

}  // namespace quillon
