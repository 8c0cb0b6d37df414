#pragma once
#include <QPoint>
#include <QRect>

#include <optional>

#include <vector>

#include "elements/Element.h"

namespace quillon {

class ViewMapping;

enum class CursorShape { Arrow, Crosshair, SizeNWSE, SizeNESW, SizeNS, SizeWE, SizeAll };

// The marks of one tracked element in window pixels: locked elements get red
// handles and no outline.
struct SelectionMark {
    bool locked = false;
    QRect outline;
    std::vector<QRect> handles;
};

// The tracked elements: the ones that show selection marks and move or resize with
// the mouse. The document's selection list is rebuilt from them after each press.
class CMultiRectTracker {
public:
    struct Hit {
        CElement* element = nullptr;
        int handle = -1;
    };

    void Add(CElement* element);
    void RemoveAll();
    // Drops the elements for which remove returns true.
    template <class Pred>
    void RemoveIf(Pred remove) {
        std::erase_if(m_elements, remove);
        if (m_current && remove(m_current)) m_current = nullptr;
    }

    const std::vector<CElement*>& Elements() const { return m_elements; }
    bool IsEmpty() const { return m_elements.empty(); }
    bool Contains(const CElement* element) const;
    CElement* Current() const { return m_current; }

    // The first tracked element whose marks hold the point, with the handle hit
    // (kNoHandle between handles); that element becomes the current one.
    Hit HitTest(QPoint logical);
    // The sizing cursor over the marks of a tracked element, nullopt elsewhere.
    std::optional<CursorShape> CursorAt(QPoint logical) const;
    std::vector<SelectionMark> Marks(const ViewMapping& mapping) const;

private:
    std::vector<CElement*> m_elements;
    CElement* m_current = nullptr;
};

}  // namespace quillon
