/*
 * Declares five shape kinds whose drawing depends only on their rectangle. Each takes its class
 * name, cloning and two-point constructor from CElementKind and overrides only DrawFigure. None
 * adds fields or overrides Serialize, so each stores just the common block.
 */
#pragma once
#include "elements/Element.h"

// Shapes whose outline comes from the rectangle alone. They store only the common block.
namespace quillon {

class CRectangle final : public CElementKind<CRectangle> {
public:
    static constexpr const char* kClassName = "CRectangle";
    // This is the code held in m_kind and the one InitFromPoints uses to look up the kind's
    // defaults in the registry.
    static constexpr int16_t kKind = 102;
    using CElementKind::CElementKind;

protected:
    // DrawPlaced calls this twice when a shadow is cast: first with f.shadow set, then for the
    // figure itself.
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CRectRound final : public CElementKind<CRectRound> {
public:
    static constexpr const char* kClassName = "CRectRound";
    static constexpr int16_t kKind = 107;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CCircle final : public CElementKind<CCircle> {
public:
    static constexpr const char* kClassName = "CCircle";
    static constexpr int16_t kKind = 103;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CRhombus final : public CElementKind<CRhombus> {
public:
    static constexpr const char* kClassName = "CRhombus";
    static constexpr int16_t kKind = 105;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

class CTriangle final : public CElementKind<CTriangle> {
public:
    static constexpr const char* kClassName = "CTriangle";
    static constexpr int16_t kKind = 108;
    using CElementKind::CElementKind;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

}  // namespace quillon
