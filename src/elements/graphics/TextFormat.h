#pragma once
#include <QString>

namespace quillon {

// A font by family name and em size in points (one point is 96/72 logical
// units). An unknown family draws in the generic sans-serif family.
struct CTextFont {
    enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    QString family;
    double emPoints = 12.0;
    int style = 0;  // Style bits

    bool operator==(const CTextFont&) const = default;
};

// Layout of a string in its rectangle: alignments 0 near, 1 centre, 2 far.
// Text wraps at word boundaries, is clipped to the rectangle, and a last
// visible line that hides more text is trimmed with an ellipsis in its middle.
struct CStringFormat {
    int align = 0;
    int lineAlign = 0;
    bool vertical = false;  // lines run top to bottom, stacked from the right

    bool operator==(const CStringFormat&) const = default;
};

}  // namespace quillon
