#pragma once
#include <functional>
#include <vector>

#include "app/DisplayUnit.h"
#include "properties/FontPage.h"
#include "properties/PropLine.h"
#include "properties/PropShape.h"
#include "properties/PropShapeGeneral.h"
#include "properties/PropText.h"
#include "properties/ShadowBlock.h"

namespace quillon {

class CElement;
class CQuillonDoc;
class IUndoStepRecorder;

// The pages of the property window, in the order of their tabs.
enum class PropertyPage { Blank, Line, Style, Image, SizePos, Text, Font };

// Tab captions as the pages show them ("&&" stands for one "&").
const char* PropertyPageCaption(PropertyPage page);

// The property window's sheet: one instance of every page for its lifetime, the page
// set of the element shown, and the apply path into the selected element.
class CModelessPropSheet {
public:
    // The page set of an element kind (99 for nothing or several elements).
    static std::vector<PropertyPage> PagesForKind(int kind);

    // Shows the pages of `element` (nullptr: the tips page) with the first one active,
    // loading the element's values into them in the current display unit. With makeVisible, `showWindow` is called
    // (the main window shows the property window when it is hidden).
    void ShowProperties(const CElement* element, bool makeVisible = false);
    // Loads the Text and Font pages from a text element; the pages shown stay as they are.
    void ReloadTextPages(const CElement& text);

    // Writes the pages into the first element of the selection, after recording an undo
    // step, then marks the document modified and refreshes its views. fromTransparencySlider
    // rebuilds a picture's pixels with its new transparency. Nothing when the selection is
    // empty; a failure keeps what was written before it.
    void Apply(CQuillonDoc& doc, IUndoStepRecorder& undo, bool fromTransparencySlider = false);

    // Carries out a page's reaction: an apply into the active design, when there is one.
    // A typed change records its undo step as part of the run of typing in its field.
    void React(PageReaction reaction, CQuillonDoc* activeDoc, IUndoStepRecorder& undo);

    const std::vector<PropertyPage>& Pages() const { return m_pages; }
    PropertyPage ActivePage() const { return m_pages.front(); }
    int ShownKind() const { return m_kind; }

    std::function<void()> showWindow;

    CPropText text;
    CFontPage font;
    CPropShape style;
    CPropShapeGeneral sizePos;
    CPropLine line;

private:
    void WriteSelected(CQuillonDoc& doc, const std::function<void()>& recordUndo, bool fromTransparencySlider);
    void WritePages(CElement& element, bool fromTransparencySlider);

    std::vector<PropertyPage> m_pages{PropertyPage::Blank};
    int m_kind = 99;
    DisplayUnit m_unit = DisplayUnit::Inch;
};

// Gives every element of the design, both sides, the colour, alpha and depths of the
// block; shadow switches and the extra value stay. No undo step, not marked modified.
void ShadowToAll(CQuillonDoc& doc, const ShadowBlock& block);

}  // namespace quillon
