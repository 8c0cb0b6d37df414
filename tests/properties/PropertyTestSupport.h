#pragma once
#include <memory>
#include <vector>

#include "app/DisplayUnit.h"
#include "document/QuillonDoc.h"
#include "document/UndoStepRecorder.h"

namespace quillon::test {

// Remembers each undo step and the first element's line width it would have saved.
class FakeUndo final : public IUndoStepRecorder {
public:
    explicit FakeUndo(const CQuillonDoc* doc = nullptr) : m_doc(doc) {}
    void RecordUndoStep(bool copyPictures) override {
        steps.push_back(copyPictures);
        if (m_doc && !m_doc->Elements().empty())
            savedWidths.push_back(m_doc->Elements().front()->m_lineWidth);
    }
    std::vector<bool> steps;
    std::vector<int> savedWidths;

private:
    const CQuillonDoc* m_doc;
};

// Sets the program's display unit for one test.
class UnitScope {
public:
    explicit UnitScope(DisplayUnit unit) : m_old(CurrentDisplayUnit()) { SetCurrentDisplayUnit(unit); }
    ~UnitScope() { SetCurrentDisplayUnit(m_old); }

private:
    DisplayUnit m_old;
};

template <class Kind>
Kind* AddTo(CQuillonDoc& doc, ElementRect r, int side = 1) {
    auto element = std::make_unique<Kind>(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    element->m_side = side;
    return static_cast<Kind*>(doc.AddElement(std::move(element)));
}

}  // namespace quillon::test
