#pragma once
#include <array>
#include <optional>

#include "document/QuillonDoc.h"

namespace quillon {

// Five whole-design snapshots each way. A snapshot holds copies of every element of
// both sides in list order; a snapshot of a design without elements is a real step,
// so the first element drawn can be undone.
class CUndoHistory {
public:
    static constexpr std::size_t kDepth = 5;

    // Drops the redo history and pushes a copy of the list. With pixelCopy, logo and
    // photo pictures are copied too, so that later pixel changes do not reach it.
    void TakeSnapshot(const ElementList& live, bool pixelCopy = false);
    // Exchange the live list with the newest snapshot of one side; false when empty.
    bool Undo(ElementList& live);
    bool Redo(ElementList& live);

    bool CanUndo() const { return m_undo[0].has_value(); }
    bool CanRedo() const { return m_redo[0].has_value(); }
    void Clear();

    // The snapshot in slot i (0 newest); nullptr for an empty slot.
    const ElementList* UndoSlot(std::size_t i) const { return m_undo.at(i) ? &*m_undo.at(i) : nullptr; }
    const ElementList* RedoSlot(std::size_t i) const { return m_redo.at(i) ? &*m_redo.at(i) : nullptr; }

private:
    using Slots = std::array<std::optional<ElementList>, kDepth>;

    Slots m_undo;
    Slots m_redo;
};

}  // namespace quillon
