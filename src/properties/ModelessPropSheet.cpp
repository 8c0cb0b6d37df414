/*
 * Chooses which property pages an element's kind shows, loads those pages from an element and
 * writes them back into the document's first selected element. ShowProperties fills the pages.
 * React turns a page's reaction into a write, recording a typing undo step for typed text and an
 * ordinary one otherwise. WriteSelected then marks the document modified and refreshes its views
 * even if a page failed to write. ShadowToAll copies a shadow block's look onto every element.
 */
#include "properties/ModelessPropSheet.h"

#include <QtGlobal>

#include <exception>

#include "document/QuillonDoc.h"
#include "effects/PictureAlpha.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "document/UndoStepRecorder.h"

namespace quillon {

const char* PropertyPageCaption(PropertyPage page) {
    switch (page) {
    case PropertyPage::Blank:
        return "";
    case PropertyPage::Line:
        return QT_TRANSLATE_NOOP("Engine", "Line");
    case PropertyPage::Style:
        return QT_TRANSLATE_NOOP("Engine", "Style");
    case PropertyPage::Image:
        return QT_TRANSLATE_NOOP("Engine", "Image");
    case PropertyPage::SizePos:
        // A doubled ampersand is shown as one "&" in a Qt label instead of marking a shortcut key.
        return QT_TRANSLATE_NOOP("Engine", "Size && Pos");
    case PropertyPage::Text:
        return QT_TRANSLATE_NOOP("Engine", "Text");
    case PropertyPage::Font:
        return QT_TRANSLATE_NOOP("Engine", "Font");
    }
    // Reached only for a value outside the enum's listed pages.
    return "";
}

// Kinds not listed get Style and Size && Pos; the picture kind adds an Image page in front of
// them.
std::vector<PropertyPage> CModelessPropSheet::PagesForKind(int kind) {
    switch (kind) {
    case CElement::kOtherKind:
        return {PropertyPage::Blank};
    case CLine::kKind:
        return {PropertyPage::Line};
    case CText::kKind:
        return {PropertyPage::Text, PropertyPage::Font};
    case CBtImage::kKind:
        return {PropertyPage::Image, PropertyPage::Style, PropertyPage::SizePos};
    default:
        return {PropertyPage::Style, PropertyPage::SizePos};
    }
}

void CModelessPropSheet::ShowProperties(const CElement* element, bool makeVisible) {
    // A null element is treated as the other kind, so it gets the Blank page.
    m_kind = element ? element->m_kind : CElement::kOtherKind;
    m_unit = CurrentDisplayUnit();
    m_pages = PagesForKind(m_kind);
    if (makeVisible && showWindow)
        showWindow();
    // With no element or the other kind, the pages keep whatever they last loaded.
    if (!element || m_kind == CElement::kOtherKind)
        return;
    // An exception stops the loads after it: if sizePos throws, style keeps its new load.
    try {
        if (m_kind == CText::kKind) {
            ReloadTextPages(*element);
        } else if (m_kind == CLine::kKind) {
            line.Load(*element, m_unit);
        } else {
            style.Load(*element);
            sizePos.Load(*element, m_unit);
        }
    } catch (const std::exception&) {
        // A page that failed to load keeps what it had loaded so far.
    }
}

void CModelessPropSheet::ReloadTextPages(const CElement& element) {
    // The font page loads at its default 96 pixels per inch, without the display unit.
    text.Load(element, m_unit);
    font.Load(element);
}

void CModelessPropSheet::Apply(CQuillonDoc& doc, IUndoStepRecorder& undo, bool fromTransparencySlider) {
    WriteSelected(doc, [&undo] { undo.RecordUndoStep(false); }, fromTransparencySlider);
}

void CModelessPropSheet::React(PageReaction reaction, CQuillonDoc* activeDoc, IUndoStepRecorder& undo) {
    // No reaction or no active document: nothing is written and no undo step is recorded.
    if (reaction == PageReaction::None || !activeDoc) return;
    if (reaction == PageReaction::ApplyTyped)
        WriteSelected(*activeDoc, [&undo] { undo.RecordTypingStep(kTypedTextField); }, false);
    else
        Apply(*activeDoc, undo, reaction == PageReaction::ApplyFromTransparencySlider);
}

void CModelessPropSheet::WriteSelected(CQuillonDoc& doc, const std::function<void()>& recordUndo,
                                       bool fromTransparencySlider) {
    // Only the first selected element is written, and an empty selection writes nothing and leaves
    // the document unmarked.
    if (doc.Selection().empty())
        return;
    CElement* element = doc.Selection().front();
    try {
        // The undo step is recorded before the pages write; if recording throws, nothing is
        // written, yet the document is still marked modified below.
        recordUndo();
        WritePages(*element, fromTransparencySlider);
    } catch (const std::exception&) {
        // Fields written before the failure keep their new values.
    }
    doc.SetModified();
    doc.UpdateAllViews();
}

void CModelessPropSheet::WritePages(CElement& element, bool fromTransparencySlider) {
    if (element.m_kind == CText::kKind) {
        text.Write(element, font);
    } else if (element.m_kind == CLine::kKind) {
        line.Write(element);
    } else {
        style.Write(element);
        auto* picture = dynamic_cast<CBtImage*>(&element);
        // Transparency is applied only for a change from the transparency slider and only when the
        // picture holds an image, and before size and position are written.
        if (picture && fromTransparencySlider && !picture->m_picture.isNull())
            ApplyTransparency(picture->m_picture, picture->m_transparency);
        sizePos.Write(element, style);
    }
}

void ShadowToAll(CQuillonDoc& doc, const ShadowBlock& block) {
    // Every element of the document, selected or not, takes the block's look; the views refresh
    // once after all of them.
    for (auto& element : doc.Elements())
        block.WriteLookTo(*element);
    doc.UpdateAllViews();
}

}  // namespace quillon
