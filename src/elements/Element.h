#pragma once
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/ArchiveObject.h"
#include "elements/Numeric.h"

class QPainter;

namespace quillon {

class CArchive;
class CGraphics;
class CPath;
struct CPen;

// The LOGFONT members a text element keeps; the face name holds at most 31 characters.
struct LogFont {
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::string faceName;

    static constexpr std::size_t kMaxFaceName = 31;
    bool operator==(const LogFont&) const = default;
};

// An element rectangle in hundredths of an inch. Unlike QRect, right and bottom are
// exclusive coordinates and the values are kept exactly as set (never normalised).
struct ElementRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return WrapSub(right, left); }
    int height() const { return WrapSub(bottom, top); }
    ElementRect Translated(int dx, int dy) const {
        return {WrapAdd(left, dx), WrapAdd(top, dy), WrapAdd(right, dx), WrapAdd(bottom, dy)};
    }
    bool operator==(const ElementRect&) const = default;
};

// Where a drawing lands: the card at column/row of a sheet, with the sheet offsets and
// gaps in inches and the card size in hundredths of an inch. The default draws the
// element at its design position.
struct Placement {
    int column = 1, row = 1;
    float offsetX = 0, offsetY = 0, rowGap = 0, columnGap = 0;
    int cardWidth = 0, cardHeight = 0;
};

// Base of every design element: the shared fields, the common stored block and the
// geometry shared by all kinds.
class CElement : public CArchiveObject {
public:
    static constexpr int16_t kOtherKind = 99;

    CElement() = default;
    virtual ~CElement() = default;

    // Reads or writes the element body, depending on the archive's direction.
    void Serialize(CArchive& ar) override;
    // A copy of the same kind and properties; the copy is unlocked.
    virtual std::unique_ptr<CElement> Clone() const = 0;

    // True inside the rotated bounds grown by 3 (left/top edges in, right/bottom out).
    bool HitTest(QPoint point) const;
    ElementRect GetRect() const { return m_rect; }
    virtual void SetRect(int left, int top, int right, int bottom);
    void SetRect(const ElementRect& r) { SetRect(r.left, r.top, r.right, r.bottom); }
    virtual void ResizeRect(int left, int top, int right, int bottom);
    void ResizeRect(const ElementRect& r) { ResizeRect(r.left, r.top, r.right, r.bottom); }
    virtual void AddPoint(QPointF point);

    static ElementRect RotatedBounds(const ElementRect& rect, int angle);

    // The shift (dx, dy) that a placement applies to the element's rectangle.
    QPoint PlacementOrigin(const Placement& p) const;
    void Draw(CGraphics& g) { DrawPlaced(g, Placement{}); }
    // Sets up the colours, the placed rectangle and the rotated frame, then draws the
    // kind's figure: first as its shadow, then itself.
    void DrawPlaced(CGraphics& g, const Placement& p);
    // Draws on a painter whose device pixels are `scale` times the logical units.
    void DrawPlacedOnDC(QPainter& painter, const Placement& p, double scale);

    int32_t m_side = 1;
    int16_t m_kind = kOtherKind;
    LogFont m_font;
    int32_t m_hAlign = 1;
    int32_t m_vAlign = 1;
    std::string m_text;  // UTF-8
    int32_t m_vertical = 0;
    int32_t m_locked = 0;
    QRgb m_textColor = 0xFF000000;
    QRgb m_lineColor = 0xFF000000;
    QRgb m_fillColor = 0xFFFFFFFF;
    QRgb m_patternColor = 0xFF0000FF;
    ElementRect m_rect;
    int32_t m_reserved = 0;
    int32_t m_lineWidth = 0;
    int32_t m_dashStyle = 0;
    int32_t m_fillPattern = 1;
    int32_t m_noFill = 0;
    int32_t m_rotation = 0;
    uint8_t m_transparency = 255;
    int32_t m_shadow = 0;
    uint32_t m_shadowColor = 0x00808080;  // COLORREF form 0x00BBGGRR
    int32_t m_shadowAlpha = 128;
    int32_t m_shadowDx = 3;
    int32_t m_shadowDy = 3;
    int32_t m_shadowExtra = 2;

protected:
    // One pass of a kind's drawing. rect is the placed rectangle; origin the placement
    // shift. The shadow pass has shadow set and shift the shadow offset in the figure's
    // frame; the figure draws in the shadow colour, moved by shift.
    struct Figure {
        QRectF rect;
        QPoint origin;
        bool shadow = false;
        QPointF shift;
    };
    virtual void DrawFigure(CGraphics& g, const Figure& f);
    // Kinds that are never turned (straight line, background) return false.
    virtual bool TurnsWithFrame() const { return true; }
    // A further counter-clockwise turn of the figure's frame beyond m_rotation.
    virtual double ExtraFrameDegrees() const { return 0; }
    virtual bool CastsShadow() const { return m_shadow != 0; }
    // A colour with its alpha replaced by m_transparency.
    QRgb DrawColour(QRgb color) const { return (color & 0x00FFFFFFu) | (static_cast<QRgb>(m_transparency) << 24); }
    // m_shadowColor (0x00BBGGRR) with alpha m_shadowAlpha.
    QRgb ShadowColour() const;
    // The border pen: m_lineColor, m_lineWidth, m_dashStyle.
    CPen BorderPen() const;
    // One pass of a closed outline shape: the shadow (the outline filled in the shadow
    // colour when the shape is filled, else stroked when it has a border), or the fill
    // and the border. Kinds and outlines as FillShape takes them.
    void DrawOutline(CGraphics& g, const Figure& f, int shapeKind, const CPath* path = nullptr,
                     std::span<const QPointF> points = {}) const;
    void DrawPathOutline(CGraphics& g, const Figure& f, int shapeKind, const CPath& path) const
    {
        DrawOutline(g, f, shapeKind, &path);
    }

    CElement(const CElement&) = default;
    CElement& operator=(const CElement&) = default;

    // The two-point constructors' shared part: kind code, normalised rectangle and the
    // kind's defaults from the registry.
    void InitFromPoints(int16_t kind, QPoint from, QPoint to);
    void SerializeCommon(CArchive& ar);
};

// Supplies ClassName and Clone to a kind. A kind with data that must not travel to a
// clone overrides Clone.
template <class Kind>
class CElementKind : public CElement {
public:
    CElementKind() { m_kind = Kind::kKind; }
    // Made by a drawing tool from the drag's start and end points.
    CElementKind(QPoint from, QPoint to) { InitFromPoints(Kind::kKind, from, to); }

    const char* ClassName() const override { return Kind::kClassName; }
    std::unique_ptr<CElement> Clone() const override {
        auto copy = std::make_unique<Kind>(static_cast<const Kind&>(*this));
        copy->m_locked = 0;
        return copy;
    }
};

}  // namespace quillon
