/*
 * Implements the element base: setting up a new element from two drag points, reading and writing
 * the common block, hit testing, and working out the shift a sheet placement applies.
 * SerializeCommon exchanges its fields in one fixed order for both directions, so a stored element
 * and a read one stay in step; only the tail depends on the format version. RotatedBounds gives
 * HitTest the axis-aligned box of the turned rectangle.
 */
#include "elements/Element.h"

#include <algorithm>
#include <cmath>

#include "core/Archive.h"
#include "elements/ElementRegistry.h"

namespace quillon {

namespace {
constexpr int kHitMargin = 3;
constexpr double kRadiansPerDegree = 0.017453292522222223;
}  // namespace

void CElement::InitFromPoints(int16_t kind, QPoint from, QPoint to) {
    m_kind = kind;
    // The rectangle is normalised whichever way the drag went; e.g. from (50,80) to (10,20) gives
    // {10,20,50,80}.
    m_rect = {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
              std::max(from.y(), to.y())};
    // A kind the registry does not know keeps the member defaults for everything except the dash
    // style.
    m_dashStyle = 0;
    if (const ElementKindInfo* info = FindKindByCode(kind)) {
        const KindDefaults& d = info->defaults;
        m_lineWidth = d.lineWidth;
        m_fillPattern = d.fillPattern;
        m_lineColor = d.lineColor;
        m_fillColor = d.fillColor;
        m_patternColor = d.patternColor;
        m_noFill = d.noFill;
        m_shadow = d.shadow;
    }
}

void CElement::Serialize(CArchive& ar) { SerializeCommon(ar); }

// The common block. Writing always produces the current form; reading follows the
// format version of the container and the element sub-version.
void CElement::SerializeCommon(CArchive& ar) {
    ar.ExchangeColor(m_lineColor);
    ar.ExchangeColor(m_fillColor);
    ar.ExchangeColor(m_patternColor);
    ar.Exchange(m_dashStyle);
    // The corners go through a temporary array so each one is exchanged as int32_t in left, top,
    // right, bottom order, and the values read are written back.
    int32_t corners[4] = {m_rect.left, m_rect.top, m_rect.right, m_rect.bottom};
    for (int32_t& v : corners) ar.Exchange(v);
    m_rect = {corners[0], corners[1], corners[2], corners[3]};
    ar.Exchange(m_reserved);
    ar.Exchange(m_lineWidth);
    ar.Exchange(m_rotation);
    ar.Exchange(m_fillPattern);
    ar.Exchange(m_noFill);

    // Storing always uses the current version, so the version branches below only matter when
    // reading.
    const int version = ar.IsStoring() ? CArchive::kCurrentFormatVersion : ar.FormatVersion();
    // Layouts other than the current one and version 200 end with one unused int32 and carry no
    // transparency, shadow or side.
    if (version != CArchive::kCurrentFormatVersion && version != 200) {
        ar.ReadInt32();  // unused in the earliest layout
        return;
    }
    ar.Exchange(m_transparency);
    // Version 200 has transparency and side but no shadow fields, with its unused int32 between
    // them.
    if (version == 200) {
        ar.ReadInt32();  // unused in the version-200 layout
        ar.Exchange(m_side);
        return;
    }
    ar.Exchange(m_shadow);
    ar.Exchange(m_shadowColor);
    ar.Exchange(m_shadowAlpha);
    ar.Exchange(m_shadowDx);
    ar.Exchange(m_shadowDy);
    // The extra shadow value is always written but read only for element sub-version 1; otherwise
    // m_shadowExtra keeps the value it already had.
    if (ar.IsStoring() || ar.ElementSubVersion() == 1) ar.Exchange(m_shadowExtra);
    ar.Exchange(m_side);
}

bool CElement::HitTest(QPoint point) const {
    const ElementRect b = RotatedBounds(m_rect, m_rotation);
    // Widened to 64 bits so adding or subtracting the margin cannot overflow near the int limits.
    const int64_t x = point.x(), y = point.y();
    // Left and top are inclusive, right and bottom exclusive, each grown by 3; e.g. bounds
    // {10,10,20,20} accept x from 7 to 22.
    return x >= int64_t(b.left) - kHitMargin && x < int64_t(b.right) + kHitMargin &&
           y >= int64_t(b.top) - kHitMargin && y < int64_t(b.bottom) + kHitMargin;
}

void CElement::SetRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }

void CElement::ResizeRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }

void CElement::AddPoint(QPointF) {}

// The box of the rectangle turned about its centre. The sine terms share one sign,
// which mirrors the corners through the centre; the box is the same either way.
ElementRect CElement::RotatedBounds(const ElementRect& rect, int angle) {
    // Multiples of 360, negative ones included, return the rectangle unchanged without any
    // trigonometry.
    if (angle % 360 == 0) return rect;
    // The centre sums are done in 64 bits to avoid overflow, and the division truncates toward
    // zero.
    const int64_t cx = (int64_t(rect.left) + rect.right) / 2;
    const int64_t cy = (int64_t(rect.top) + rect.bottom) / 2;
    const double theta = angle * kRadiansPerDegree;
    const double c = std::cos(theta), s = std::sin(theta);
    const int xs[2] = {rect.left, rect.right};
    const int ys[2] = {rect.top, rect.bottom};
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (int x : xs) {
        for (int y : ys) {
            const double u = double(x - cx), v = double(y - cy);
            // Example: a 90-degree turn of {0,0,20,10} about its centre (10,5) puts the corners
            // near (5,-5), (15,-5), (5,15) and (15,15), so the box is about {5,-5,15,15} before
            // conversion to int.
            const double px = double(cx) + c * u + s * v;
            const double py = double(cy) + s * u + c * v;
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    }
    return {TruncateToInt(minX), TruncateToInt(minY), TruncateToInt(maxX), TruncateToInt(maxY)};
}

QPoint CElement::PlacementOrigin(const Placement& p) const {
    // On each axis, the pitch is the card size plus the gap in hundredths, and the shift is the
    // pitch times (cell - 1) plus the offset in hundredths. Example: card 350, gap 0.25, column 3
    // and offset 0.5 give (350+25)*2+50 = 800.
    const auto shift = [](int card, float gap, int cell, float offset) {
        const int64_t pitch = int64_t(card) + TruncateToInt(100.0f * gap);
        return TruncateToInt(double(pitch) * (double(cell) - 1) + TruncateToInt(100.0f * offset));
    };
    return {shift(p.cardWidth, p.columnGap, p.column, p.offsetX), shift(p.cardHeight, p.rowGap, p.row, p.offsetY)};
}

}  // namespace quillon
