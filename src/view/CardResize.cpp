/*
 * Turns the Change Publication Size dialog's answer into a card size in hundredths of an inch and
 * applies it. NewCardSize checks the typed range and converts the units; ApplyCardSize scales each
 * element's rectangle about kCardOrigin by the ratio of new to old size, then stores the new size.
 */
#include "view/CardResize.h"

#include "document/QuillonDoc.h"
#include "elements/LineElements.h"

namespace quillon {

namespace {

constexpr double kMinInches = 0.05, kMaxInches = 25.0;
constexpr double kMinCm = 0.13, kMaxCm = 63.5;
constexpr double kCmPerInch = 2.54;

bool InRange(double v, double low, double high) { return v >= low && v <= high; }

// Scales the offset from the origin and truncates toward zero; an offset of 200 at scale 1.5 ends
// 300 from the origin.
int Scale(int value, float scale) {
    return static_cast<int>(static_cast<float>(value - CQuillonDoc::kCardOrigin) * scale) + CQuillonDoc::kCardOrigin;
}

}  // namespace

QString CardResizeFieldText(int hundredths) { return QString::asprintf("%2.2f", hundredths / 100.0); }

std::optional<QSize> NewCardSize(QSize current, const CardResizeRequest& request) {
    // A swap ignores the typed values and skips the range check.
    if (request.interchange) return current.transposed();
    const double low = request.centimetres ? kMinCm : kMinInches;
    const double high = request.centimetres ? kMaxCm : kMaxInches;
    if (!InRange(request.width, low, high) || !InRange(request.height, low, high)) return std::nullopt;
    const double divisor = request.centimetres ? kCmPerInch : 1.0;
    // Truncated, so 3.337 inches gives 333.
    return QSize(static_cast<int>(request.width * 100.0 / divisor), static_cast<int>(request.height * 100.0 / divisor));
}

// Curves are resized so that their points stretch with the rectangle, as a template's
// elements are when a design is made from it.
void ApplyCardSize(CQuillonDoc& doc, QSize newSize) {
    // Guards the divisions below against a zero card size.
    if (doc.CardWidth() <= 0 || doc.CardHeight() <= 0) return;
    const float sx = static_cast<float>(newSize.width()) / static_cast<float>(doc.CardWidth());
    const float sy = static_cast<float>(newSize.height()) / static_cast<float>(doc.CardHeight());
    for (const auto& element : doc.Elements()) {
        const ElementRect r = element->GetRect();
        const ElementRect scaled{Scale(r.left, sx), Scale(r.top, sy), Scale(r.right, sx), Scale(r.bottom, sy)};
        const bool curve = element->m_kind == CFreehandLine::kKind || element->m_kind == CClosedCurve::kKind;
        curve ? element->ResizeRect(scaled) : element->SetRect(scaled);
    }
    // Stored last because sx and sy are computed from the old size.
    doc.SetCardSize(newSize.width(), newSize.height());
}

}  // namespace quillon
