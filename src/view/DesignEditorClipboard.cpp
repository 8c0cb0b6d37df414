// Copy, paste and duplicate through the clipboard.
#include <algorithm>
#include <unordered_set>

#include "elements/ElementRegistry.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "view/ClipboardPayload.h"
#include "view/DesignEditor.h"

namespace quillon {

namespace {
// Each pasted element is shifted by this many units right and down, so a rectangle copied at
// (20,30)-(60,50) is pasted at (30,40)-(70,60).
constexpr int kPasteOffset = 10;
// Both pasted text and pasted bitmaps get this top-left corner.
const QPoint kPastedTextCorner(10, 10);
// Floors for the pasted text's far corner. A 4-byte text gives 5*4+10 = 30, which these raise to
// 90 across and 60 down.
constexpr int kMinTextRight = 90;
constexpr int kMinTextBottom = 60;
constexpr int kTextUnitsPerByte = 5;
}  // namespace

// Gathers the selection in its order, drops repeats, and stores the elements as the clipboard's
// private data.
void CDesignEditor::Copy() {
    // An element selected twice is copied once.
    std::vector<CElement*> elements;
    // insert().second is false for a pointer already met, so the first occurrence keeps its place
    // in the order.
    std::unordered_set<CElement*> seen;
    for (CElement* e : m_doc.Selection())
        if (seen.insert(e).second) elements.push_back(e);
    m_clipboard.SetPrivateData(WriteClipboardPayload(elements));
}

void CDesignEditor::Paste() {
    // The three readers run in order inside RunGuarded. Each adds an element only when its
    // clipboard format is present. A false result from PastePrivate skips the text and bitmap
    // readers.
    RunGuarded([this] {
        if (!PastePrivate()) return;
        PasteText();
        PasteBitmap();
    });
}

// False when the private block is present but unreadable, which ends the paste.
bool CDesignEditor::PastePrivate() {
    const std::optional<QByteArray> block = m_clipboard.PrivateData();
    // Having no private block is not a failure: the paste goes on to text and bitmap.
    if (!block) return true;
    ElementList pasted = ReadClipboardPayload(*block);
    // The whole pasted group forms a single undo step.
    Edit(Undo::Record, Mark::Modified, [&] {
        // Only the pasted elements are selected and tracked.
        ClearSelection();
        for (auto& element : pasted) {
            element->SetRect(element->GetRect().Translated(kPasteOffset, kPasteOffset));
            // The pasted element moves to the side being edited. Its kind is derived again from
            // its class name, and it comes unlocked whatever its locked state was.
            element->m_side = m_doc.CurrentSide();
            element->m_kind = KindFromClassName(element->ClassName());
            element->m_locked = 0;
            // AddElement takes ownership. The pointer it returns is what gets tracked and later
            // selected.
            m_tracker.Add(m_doc.AddElement(std::move(element)));
        }
        RebuildSelectionFromTracker();
        m_doc.SetCurrentTool(kPointerTool);
    });
    // The properties are shown after the edit has closed.
    ShowPropertiesOfSelection(false);
    return true;
}

// The element's size follows the size of the clipboard's text block.
void CDesignEditor::PasteText() {
    const std::optional<QByteArray> block = m_clipboard.TextBlock();
    if (!block) return;
    // The count is long long, so 5*n+10 cannot overflow int for a large block.
    const long long n = block->size();
    // The caps keep the text's far corner 10 units inside the card. For a 100-byte block, 5*100+10
    // = 510 is cut to card width minus 10.
    const long long maxRight = m_doc.CardWidth() - 10, maxBottom = m_doc.CardHeight() - 10;
    const int x = static_cast<int>(std::max<long long>(kMinTextRight, std::min(kTextUnitsPerByte * n + 10, maxRight)));
    const int y =
        static_cast<int>(std::max<long long>(kMinTextBottom, std::min(kTextUnitsPerByte * n + 10, maxBottom)));
    auto text = std::make_unique<CText>(kPastedTextCorner, QPoint(x, y));
    // qstrnlen stops at the first null byte inside the block, so a trailing terminator is not
    // copied into the text.
    text->m_text = std::string(block->constData(), qstrnlen(block->constData(), block->size()));
    text->m_side = m_doc.CurrentSide();
    // Unlike the private and bitmap pastes, the text paste records no undo step.
    Edit(Undo::None, Mark::Modified, [&] {
        m_doc.AddElement(std::move(text));
        m_doc.SetCurrentTool(kPointerTool);
    });
}

void CDesignEditor::PasteBitmap() {
    const std::optional<QImage> bitmap = m_clipboard.Bitmap();
    // An absent clipboard image and a null image are both skipped.
    if (!bitmap || bitmap->isNull()) return;
    auto picture = std::make_unique<CBtImage>(kPastedTextCorner, bitmap->convertToFormat(QImage::Format_ARGB32),
                                              m_doc.CardWidth(), m_doc.CardHeight(), true);
    picture->m_side = m_doc.CurrentSide();
    Edit(Undo::Record, Mark::Modified, [&] {
        m_doc.AddElement(std::move(picture));
        // The selection and the tracker are emptied, so nothing is selected after a bitmap paste.
        m_doc.Selection().clear();
        m_tracker.RemoveAll();
        m_doc.SetCurrentTool(kPointerTool);
    });
}

}  // namespace quillon
