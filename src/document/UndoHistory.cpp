#include "document/UndoHistory.h"

#include "elements/PictureElements.h"

namespace quillon {

namespace {

using Slots = std::array<std::optional<ElementList>, CUndoHistory::kDepth>;

// A copy that restores exactly what was copied: unlike a plain clone it keeps the lock
// and a picture's backup.
std::unique_ptr<CElement> SnapshotCopy(const CElement& element, bool pixelCopy) {
    const auto* picture = dynamic_cast<const CBtImage*>(&element);
    std::unique_ptr<CElement> copy;
    if (picture) {
        std::unique_ptr<CBtImage> pictureCopy = pixelCopy ? picture->CloneWithPictureCopy()
                                                          : std::unique_ptr<CBtImage>(static_cast<CBtImage*>(picture->Clone().release()));
        pictureCopy->m_backup = picture->m_backup;
        pictureCopy->m_hasBackup = picture->m_hasBackup;
        copy = std::move(pictureCopy);
    } else {
        copy = element.Clone();
    }
    copy->m_locked = element.m_locked;
    return copy;
}

// Slot 0 moves to slot 1 and so on; the oldest slot's elements are destroyed.
void PushDown(Slots& slots, std::optional<ElementList>&& newest) {
    for (std::size_t i = slots.size() - 1; i > 0; --i) slots[i] = std::move(slots[i - 1]);
    slots[0] = std::move(newest);
}

std::optional<ElementList> PopUp(Slots& slots) {
    std::optional<ElementList> newest = std::move(slots[0]);
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) slots[i] = std::move(slots[i + 1]);
    slots.back().reset();
    return newest;
}

// Moves the live list into one history and the newest snapshot of the other into it.
bool Exchange(ElementList& live, Slots& from, Slots& to) {
    if (!from[0]) return false;
    PushDown(to, std::move(live));
    live = std::move(*PopUp(from));
    return true;
}

}  // namespace

void CUndoHistory::TakeSnapshot(const ElementList& live, bool pixelCopy) {
    for (auto& slot : m_redo) slot.reset();
    ElementList copy;
    copy.reserve(live.size());
    for (const auto& element : live) copy.push_back(SnapshotCopy(*element, pixelCopy));
    PushDown(m_undo, std::move(copy));
}

bool CUndoHistory::Undo(ElementList& live) { return Exchange(live, m_undo, m_redo); }

bool CUndoHistory::Redo(ElementList& live) { return Exchange(live, m_redo, m_undo); }

void CUndoHistory::Clear() {
    for (auto& slot : m_undo) slot.reset();
    for (auto& slot : m_redo) slot.reset();
}

}  // namespace quillon
