/*
 * Turns the dialog's request into a card size in hundredths of an inch, and stretches every
 * element about the card's corner to a new card size. NewCardSize checks typed values against the
 * unit's range. ApplyCardSize rescales element edges, then stores the size, marks the document
 * modified and redraws its views.
 */
#include "wizard/CardResize.h"

#include "document/QuillonDoc.h"
#include "wizard/StandardCardSizes.h"

namespace quillon {

namespace {

struct Range {
    double min, max;
};

// Scales the offset from the corner and truncates it toward zero: with origin 50 and scale 1.5,
// edge 150 becomes 100 x 1.5 + 50 = 200.
int StretchAboutCorner(int value, float scale) {
    constexpr int origin = CQuillonDoc::kCardOrigin;
    return static_cast<int>(static_cast<float>(value - origin) * scale) + origin;
}

}  // namespace

std::optional<QSize> NewCardSize(QSize current, const CardResizeRequest& request) {
    // Swapping sides ignores the typed values and only transposes width and height.
    if (request.interchange) return current.transposed();
    const bool cm = request.unit == DisplayUnit::Centimetre;
    const Range range = cm ? Range{0.13, 63.5} : Range{0.05, 25.0};
    const double w = ParseTypedNumber(request.width), h = ParseTypedNumber(request.height);
    // Bounds are inclusive, and either dimension out of range rejects the whole request.
    if (w < range.min || w > range.max || h < range.min || h > range.max) return std::nullopt;
    const double divisor = cm ? 2.54 : 1.0;
    // Truncates after converting: 2.5 inches gives 250, and 5 cm gives 196, from 196.85.
    return QSize(static_cast<int>(w * 100 / divisor), static_cast<int>(h * 100 / divisor));
}

void ApplyCardSize(CQuillonDoc& doc, QSize size) {
    // Leaves everything unchanged for a zero or negative current card or an empty target, which
    // also keeps the scale divisions below from dividing by zero.
    if (doc.CardWidth() <= 0 || doc.CardHeight() <= 0 || size.isEmpty()) return;
    const float sx = static_cast<float>(size.width()) / static_cast<float>(doc.CardWidth());
    const float sy = static_cast<float>(size.height()) / static_cast<float>(doc.CardHeight());
    for (const auto& element : doc.Elements()) {
        const ElementRect r = element->GetRect();
        element->SetRect(StretchAboutCorner(r.left, sx), StretchAboutCorner(r.top, sy),
                         StretchAboutCorner(r.right, sx), StretchAboutCorner(r.bottom, sy));
    }
    doc.SetCardSize(size.width(), size.height());
    doc.SetModified();
    doc.UpdateAllViews();
}

}  // namespace quillon
