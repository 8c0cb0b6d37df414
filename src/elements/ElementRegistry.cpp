/*
 * Holds one constant table of the element kinds and answers lookups over it. Each row is built by
 * Entry, which takes the class name and kind code from the kind's own static members and pairs
 * them with a factory, Make, that default-constructs that kind. The other fields are the insert
 * command, its texts, the click size and the kind's defaults. Lookups walk the table in order and
 * return the first match, so a repeated name or code would resolve to its earlier row.
 * CreateElement and KindFromClassName both go through the name lookup and differ only in what they
 * give back.
 */
#include "elements/ElementRegistry.h"

#include <array>

#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"

namespace quillon {

namespace {

// Instantiated once per row, so each row's create pointer builds exactly its own kind with the
// no-argument constructor.
template <class Kind>
std::unique_ptr<CElement> Make() {
    return std::make_unique<Kind>();
}

// Reading kClassName and kKind from the class keeps a row's name and code in step with the class
// it creates. For CLine this gives "CLine" and 101.
template <class Kind>
constexpr ElementKindInfo Entry(int command, const char* prompt, const char* menu, int clickW, int clickH,
                                bool clickSetsHeight, KindDefaults defaults) {
    return {Kind::kClassName, Kind::kKind, command, prompt, menu, clickW, clickH, clickSetsHeight, defaults,
            &Make<Kind>};
}

constexpr QRgb kGrey = 0xFF7F7F7F;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;
// Value-initialised, so it carries the member defaults of KindDefaults: width 1, pattern 1, filled
// and unshadowed.
constexpr KindDefaults kOutlined{};
// Fields follow KindDefaults order: line width 1, fill pattern 32, grey line, white fill, grey
// pattern colour, noFill 0. The shadowed variant differs only in shadow 1. Pattern 32 is entry 7
// of the linear table in PatternBrush, a forward-diagonal bell gradient.
constexpr KindDefaults kGreyPattern32{1, 32, kGrey, kWhite, kGrey, 0, 0};
constexpr KindDefaults kGreyPattern32Shadowed{1, 32, kGrey, kWhite, kGrey, 0, 1};

// Rows are in neither command nor code order (Sun's 32838 follows Right Arrow's 32832), so every
// lookup scans linearly, and ElementKinds exposes this order as it stands. Only the text, star,
// explosion and moon rows set clickSetsHeight.
const std::array kKinds = {
    Entry<CLine>(32789, "Draw a Line\nLine", "&Straight Line", 50, 50, false, kOutlined),
    Entry<CRectangle>(32771, "Draw a Rectangle\nRectangle", "&Rectangle", 50, 50, false, kOutlined),
    Entry<CCircle>(32772, "Draw a Circle or Ellipse \nCircle, Ellipse", "&Circle/Ellipse", 50, 50, false,
                   kOutlined),
    Entry<CRhombus>(32774, "Draw a Diamond\nDiamond", "&Diamond Shape", 50, 50, false, kOutlined),
    Entry<CRectRound>(32776, "Draw a Round Rectangle\nRound Rectangle", "R&ound Rectangle", 50, 50, false,
                      kOutlined),
    Entry<CTriangle>(32777, "Draw a Triangle\nTriangle", "Tria&ngle", 50, 50, false, kOutlined),
    Entry<CFreehandLine>(32783, "Draw a Freeform Line\nFreeform Line", "&Freeform Line", 0, 0, false,
                         {1, 1, 0xFF000000, kWhite, 0xFFFF0000, 1, 0}),
    Entry<CText>(32786, "Insert Text\nText", "&Text", 135, 35, true, {0, 1, 0xFF000000, kWhite, 0xFF0000FF, 0, 0}),
    Entry<CBtImage>(32787, "Insert a Picture\nInsert Picture", "Logo, &Photo or Clip-Art...", 0, 0, false,
                    {0, 1, 0xFF000000, kWhite, 0xFF0000FF, 0, 0}),
    Entry<CClosedCurve>(32796, "Draw a Closed Curve\nClosed Curve", "C&losed Curve", 0, 0, false,
                        kGreyPattern32Shadowed),
    Entry<CBkgImage>(294, "Select a Background\nSelect a Background", "&Background...", 0, 0, false,
                     {0, 1, 0xFF000000, kWhite, 0xFF0000FF, 0, 0}),
    Entry<CCalloutBL>(32830, "Insert Left Callout", nullptr, 100, 50, false, kGreyPattern32Shadowed),
    Entry<CCalloutBR>(32831, "Insert Right Callout", nullptr, 100, 50, false, kGreyPattern32Shadowed),
    Entry<CShapeParallelo>(32833, "Draw a Skewed Rectangle", nullptr, 100, 50, false, kOutlined),
    Entry<CShapeArrowL>(32834, "Insert Left Arrow", nullptr, 50, 50, false, {1, 37, kGrey, kWhite, kYellow, 0, 0}),
    Entry<CShapeStar>(32836, "Draw a Star", nullptr, 75, 75, true, {1, 35, 0xFFC0C0C0, kWhite, 0xFF0000FF, 0, 0}),
    Entry<CShapeExplosion>(32835, "Draw Explosion Symbol ", nullptr, 150, 150, true, kGreyPattern32Shadowed),
    Entry<CShapeMoon>(32837, "Draw Moon", nullptr, 100, 75, true, {1, 36, kGrey, kWhite, 0xFF8080FF, 0, 0}),
    Entry<CShapeArrowR>(32832, "Insert Right Arrow", nullptr, 50, 50, false, {1, 35, kGrey, kWhite, kYellow, 0, 0}),
    Entry<CShapeSun>(32838, "Draw Sun", nullptr, 50, 50, false, {1, 33, 0xFFFF7F00, 0xFFFF7F00, kYellow, 0, 0}),
};

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const ElementKindInfo> ElementKinds() { return kKinds; }

// Compares text, not pointers: the string_view is matched against each row's C string, exactly and
// case-sensitively.
const ElementKindInfo* FindKindByClassName(std::string_view className) {
    for (const ElementKindInfo& info : kKinds)
        if (className == info.className) return &info;
    return nullptr;
}

// Codes are the classes' kKind values; for example, 120 finds the CClosedCurve row and 114 the
// CFreehandLine row.
const ElementKindInfo* FindKindByCode(int16_t kind) {
    for (const ElementKindInfo& info : kKinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

std::unique_ptr<CElement> CreateElement(std::string_view className) {
    const ElementKindInfo* info = FindKindByClassName(className);
    // An unknown name gives nullptr rather than some default element, so callers must check the
    // result before use.
    return info ? info->create() : nullptr;
}

int16_t KindFromClassName(std::string_view className) {
    const ElementKindInfo* info = FindKindByClassName(className);
    // Unknown names fall back to CElement::kOtherKind instead of failing, so every input gets some
    // code.
    return info ? info->kind : CElement::kOtherKind;
}

}  // namespace quillon
