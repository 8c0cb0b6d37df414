/*
 * Eight final element kinds, each built on CElementKind with itself as the template argument, so
 * the base knows the concrete class. Each one names itself through kClassName and kKind, takes the
 * base constructors unchanged, and differs from the others only in the DrawFigure it overrides.
 * CShapeStar alone also overrides ExtraFrameDegrees.
 */
#pragma once
#include "elements/Element.h"

// Fixed figures scaled into the element's rectangle. They store only the common block.
namespace quillon {

// kClassName spells the class's own identifier, as it does for every class in this file.
class CShapeParallelo final : public CElementKind<CShapeParallelo> {
public:
    static constexpr const char* kClassName = "CShapeParallelo";
    // The eight kKind values here are all distinct but not in declaration order. For example,
    // CShapeArrowR is 210 and comes after CShapeExplosion's 208; 203 and 204 are not used in this
    // file.
    static constexpr int16_t kKind = 205;
    using CElementKind::CElementKind;

protected:
    // DrawFigure is the one drawing hook each class supplies, called with the surface and a
    // Figure; it is the only place these classes differ.
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CShapeArrowL final : public CElementKind<CShapeArrowL> {
public:
    static constexpr const char* kClassName = "CShapeArrowL";
    static constexpr int16_t kKind = 206;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CShapeArrowR final : public CElementKind<CShapeArrowR> {
public:
    static constexpr const char* kClassName = "CShapeArrowR";
    static constexpr int16_t kKind = 210;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CShapeExplosion final : public CElementKind<CShapeExplosion> {
public:
    static constexpr const char* kClassName = "CShapeExplosion";
    static constexpr int16_t kKind = 208;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CShapeStar final : public CElementKind<CShapeStar> {
public:
    static constexpr const char* kClassName = "CShapeStar";
    static constexpr int16_t kKind = 207;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
    // This is the only ExtraFrameDegrees override among the eight, and it returns a fixed 90
    // whatever the element's state.
    double ExtraFrameDegrees() const override { return 90; }
};

class CShapeMoon final : public CElementKind<CShapeMoon> {
public:
    static constexpr const char* kClassName = "CShapeMoon";
    static constexpr int16_t kKind = 209;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CShapeSun final : public CElementKind<CShapeSun> {
public:
    static constexpr const char* kClassName = "CShapeSun";
    static constexpr int16_t kKind = 211;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CCalloutBL final : public CElementKind<CCalloutBL> {
public:
    static constexpr const char* kClassName = "CCalloutBL";
    static constexpr int16_t kKind = 201;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CCalloutBR final : public CElementKind<CCalloutBR> {
public:
    static constexpr const char* kClassName = "CCalloutBR";
    static constexpr int16_t kKind = 202;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

}  // namespace quillon
