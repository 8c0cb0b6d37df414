/*
 * Maps an element's kind to the property pages the window shows, and each page to its tab title.
 */
#include "view/PropertyPageSet.h"

#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

namespace quillon {

// Dispatches on m_kind: lines get only Line, text gets Text then Font, pictures get Image before
// the shape pages, and any kind not listed gets Style and Size && Pos.
std::vector<PropertyPage> PropertyPagesFor(const CElement* element) {
    if (!element) return {PropertyPage::Blank};
    switch (element->m_kind) {
    case CLine::kKind: return {PropertyPage::Line};
    case CText::kKind: return {PropertyPage::Text, PropertyPage::Font};
    case CBtImage::kKind: return {PropertyPage::Image, PropertyPage::Style, PropertyPage::SizeAndPos};
    case CElement::kOtherKind: return {PropertyPage::Blank};
    default: return {PropertyPage::Style, PropertyPage::SizeAndPos};
    }
}

const char* PropertyPageTab(PropertyPage page) {
    switch (page) {
    case PropertyPage::Line: return "Line";
    case PropertyPage::Style: return "Style";
    case PropertyPage::Image: return "Image";
    // The doubled ampersand shows one literal & in the tab title rather than marking a mnemonic.
    case PropertyPage::SizeAndPos: return "Size && Pos";
    case PropertyPage::Text: return "Text";
    case PropertyPage::Font: return "Font";
    // Blank breaks out to the empty title, as does any value outside the enum.
    case PropertyPage::Blank: break;
    }
    return "";
}

}  // namespace quillon
