/*
 * Stores and reshapes the line kinds. CLine adds its line type after the common fields. The
 * point-list kinds add a count followed by each point as two floats, and on load they call
 * RequireRemaining with the byte total before reserving space. SetRect moves the points by the
 * change of the top-left corner and ResizeRect maps them into the new extent. Both do so before
 * the base class records the new rectangle, because both read the old one. Points are kept at
 * float precision, matching what is stored.
 */
#include "elements/LineElements.h"

#include <algorithm>

#include "core/Archive.h"

namespace quillon {

namespace {
// Two floats per point, matching the pair written for each point in Serialize.
constexpr qint64 kStoredPointSize = 8;

// Maps one coordinate from the old extent to the new; a zero-sized old extent keeps
// the offset from the near edge.
double MapAxis(double value, int oldNear, int oldFar, int newNear, int newFar) {
    const double oldSize = double(oldFar) - oldNear;
    // A zero-width old extent cannot be scaled, so the value is only shifted: old 0..0, value 5,
    // new 10..20 gives 15. Otherwise old 0..100, value 25, new 0..200 gives 50.
    if (oldSize == 0) return newNear + (value - oldNear);
    return newNear + (value - oldNear) * (double(newFar) - newNear) / oldSize;
}
}  // namespace

void CLine::Serialize(CArchive& ar) {
    SerializeCommon(ar);
    // The line type follows the common fields, so loading must read them in the same order.
    ar.Exchange(m_lineType);
}

template <class Kind>
void CPointsElement<Kind>::Serialize(CArchive& ar) {
    this->SerializeCommon(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(static_cast<int32_t>(m_points.size()));
        for (const QPointF& p : m_points) {
            ar.WriteFloat(static_cast<float>(p.x()));
            ar.WriteFloat(static_cast<float>(p.y()));
        }
        return;
    }
    const int32_t count = ar.ReadInt32();
    m_points.clear();
    // A zero or negative count leaves the list empty and reads nothing more.
    if (count <= 0) return;
    // The int32 count is multiplied by a qint64, so the byte total cannot overflow.
    ar.RequireRemaining(count * kStoredPointSize);
    m_points.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const float x = ar.ReadFloat();
        const float y = ar.ReadFloat();
        m_points.emplace_back(x, y);
    }
}

template <class Kind>
void CPointsElement<Kind>::SetRect(int left, int top, int right, int bottom) {
    // The difference is taken in double so that extreme int coordinates cannot overflow.
    const double dx = double(left) - this->m_rect.left;
    const double dy = double(top) - this->m_rect.top;
    for (QPointF& p : m_points) p += QPointF(dx, dy);
    // The base call comes last because the offsets above are measured from the old m_rect.
    CElement::SetRect(left, top, right, bottom);
}

template <class Kind>
void CPointsElement<Kind>::ResizeRect(int left, int top, int right, int bottom) {
    // A copy, because the base ResizeRect below overwrites m_rect.
    const ElementRect old = this->m_rect;
    for (QPointF& p : m_points) {
        // Mapped values are cut to float, as AddPoint and loading do, so every stored point has
        // float precision.
        p = QPointF(static_cast<float>(MapAxis(p.x(), old.left, old.right, left, right)),
                    static_cast<float>(MapAxis(p.y(), old.top, old.bottom, top, bottom)));
    }
    CElement::ResizeRect(left, top, right, bottom);
}

template <class Kind>
void CPointsElement<Kind>::AddPoint(QPointF point) {
    // QPointF's == is fuzzy; only exact repeats are dropped.
    if (!m_points.empty() && m_points.back().x() == point.x() && m_points.back().y() == point.y()) return;
    m_points.emplace_back(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

template <class Kind>
void CPointsElement<Kind>::RecomputeBounds() {
    // Without points there is nothing to bound, so m_rect keeps its previous value.
    if (m_points.empty()) return;
    auto [minX, maxX] = std::minmax_element(m_points.begin(), m_points.end(),
                                            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    auto [minY, maxY] = std::minmax_element(m_points.begin(), m_points.end(),
                                            [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    // Coordinates are truncated toward zero, not floored: a point at x = -0.5 gives a left edge of
    // 0, not -1.
    this->m_rect = {TruncateToInt(minX->x()), TruncateToInt(minY->y()), TruncateToInt(maxX->x()),
                    TruncateToInt(maxY->y())};
}

// The member definitions exist only here, so these two instantiations supply them for the extern
// declarations in the header.
template class CPointsElement<CFreehandLine>;
template class CPointsElement<CClosedCurve>;

}  // namespace quillon
