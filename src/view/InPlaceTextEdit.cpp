/*
 * Tracks the text element being edited in place between Start and End. Start remembers the element
 * and returns the editor's window rectangle, zoomed font, clamped alignment and text. End forgets
 * the element at once and checks that the document still owns it. Only then does it write the edit
 * back, update the selection and refresh the views.
 */
#include "view/InPlaceTextEdit.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "document/QuillonDoc.h"
#include "properties/ModelessPropSheet.h"
#include "document/UndoStepRecorder.h"
#include "view/ViewMapping.h"

namespace quillon {

InPlaceEditorSetup CInPlaceTextEdit::Start(CElement& e, const ViewMapping& mapping, float zoom) {
    m_element = &e;
    InPlaceEditorSetup setup;
    setup.rect = mapping.LogicalToWindow(e.GetRect()).normalized().adjusted(-1, -1, 1, 1);
    setup.font = e.m_font;
    // Height 10 at zoom 1.5 gives trunc(17 x 1.5) = 25; the clamp keeps the cast to int32_t
    // defined at extreme zooms.
    const double height = std::trunc((double(e.m_font.height) + 7) * zoom);
    setup.font.height = static_cast<int32_t>(std::clamp(height, -1e9, 1e9));
    setup.alignment = std::clamp(e.m_hAlign, 0, 2);
    setup.text = e.m_text;
    return setup;
}

bool CInPlaceTextEdit::End(const std::string& text, CQuillonDoc& doc, IUndoStepRecorder& undo,
                           CModelessPropSheet* sheet, const std::function<void(CElement&)>& track, double growth) {
    CElement* e = std::exchange(m_element, nullptr);
    const auto& elements = doc.Elements();
    const bool present =
        e && std::any_of(elements.begin(), elements.end(), [e](const auto& owned) { return owned.get() == e; });
    if (!present)
        return false;
    try {
        const ElementRect r = e->GetRect();
        const int grownHeight = growth > 1.0 ? static_cast<int>(std::lround(r.height() * growth)) : r.height();
        // Growth 1.2 on a height of 50 gives 60 and changes the element even with unchanged text;
        // growth of 1.0 or less never shrinks it.
        if (e->m_text != text || grownHeight > r.height()) {
            undo.RecordUndoStep(false);
            e->m_text = text;
            if (grownHeight > r.height())
                e->SetRect(r.left, r.top, r.right, r.top + grownHeight);
            doc.SetModified();
        }
        if (track)
            track(*e);
        auto& selection = doc.Selection();
        // Erasing first keeps e in the selection only once.
        selection.erase(std::remove(selection.begin(), selection.end(), e), selection.end());
        selection.insert(selection.begin(), e);
        if (sheet)
            sheet->ReloadTextPages(*e);
        doc.UpdateAllViews();
    } catch (const std::exception&) {
        // A failed commit leaves the design as far as it got.
    }
    return true;
}

}  // namespace quillon
