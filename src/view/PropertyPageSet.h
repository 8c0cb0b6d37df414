#pragma once
#include <vector>

namespace quillon {

class CElement;

// The property window's pages, by the tab they show.
enum class PropertyPage { Blank, Line, Style, Image, SizeAndPos, Text, Font };

// The pages, in tab order, for the one selected element or for none (nullptr, also
// when several are selected); the first is made active.
std::vector<PropertyPage> PropertyPagesFor(const CElement* element);
// "Line", "Style", "Image", "Size && Pos", "Text", "Font"; empty for the tips page.
const char* PropertyPageTab(PropertyPage page);

}  // namespace quillon
