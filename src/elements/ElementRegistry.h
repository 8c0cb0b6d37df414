#pragma once
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "elements/Element.h"

// The table of element kinds: names, codes, insert commands, click sizes and the
// defaults that a kind's two-point constructor applies. The table is constant data;
// there is nothing to initialise.
namespace quillon {

struct KindDefaults {
    int32_t lineWidth = 1;
    int32_t fillPattern = 1;
    QRgb lineColor = 0xFF000000;
    QRgb fillColor = 0xFFFFFFFF;
    QRgb patternColor = 0xFF0000FF;
    int32_t noFill = 0;
    int32_t shadow = 0;
};

struct ElementKindInfo {
    const char* className;
    int16_t kind;
    int commandId;
    const char* prompt;    // string-table text of the insert command
    const char* menuText;  // nullptr for the kinds that are on the toolbars only
    // The size an element gets from a click (a drag of at most 2 units). Zero for the
    // kinds that take their size another way (curves, pictures).
    int clickWidth;
    int clickHeight;
    bool clickSetsHeight;  // the height is always clickHeight, not only for a still click
    KindDefaults defaults;
    std::unique_ptr<CElement> (*create)();
};

// The pointer tool: not an element kind, but shares the tool codes.
constexpr int16_t kPointerTool = 100;
constexpr int kPointerCommand = 32785;

std::span<const ElementKindInfo> ElementKinds();
const ElementKindInfo* FindKindByClassName(std::string_view className);
const ElementKindInfo* FindKindByCode(int16_t kind);
// A new element with the kind's no-argument constructor; nullptr for an unknown name.
std::unique_ptr<CElement> CreateElement(std::string_view className);
// The kind code of a class name; CElement::kOtherKind (99) for any other name.
int16_t KindFromClassName(std::string_view className);

}  // namespace quillon
