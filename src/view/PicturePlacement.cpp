/*
 * Chooses where a newly inserted picture goes on the card. It fits the picture, without enlarging
 * it, into a third of the card's width and the inset height. It then tries the four inset corners
 * at that size and at up to four 15% smaller sizes, summing each corner's overlap with the taken
 * rectangles. The first free corner wins; with none free, the least covered corner at the fitted
 * size is used.
 */
#include "view/PicturePlacement.h"

#include <algorithm>
#include <cmath>

#include "document/QuillonDoc.h"
#include "view/CardFrame.h"
#include "view/HandleGeometry.h"

namespace quillon {

namespace {

constexpr double kShrinkStep = 0.85;
constexpr int kShrinkSteps = 4;  // 0.85^4: about half

long long Overlap(const ElementRect& a, const ElementRect& b) {
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

long long Covered(const ElementRect& r, const std::vector<ElementRect>& taken) {
    long long sum = 0;
    for (const ElementRect& t : taken) sum += Overlap(r, Normalized(t));
    return sum;
}

}  // namespace

ElementRect PlaceNewPicture(QSize pictureSize, QSize card, const std::vector<ElementRect>& taken) {
    const int left = CQuillonDoc::kCardOrigin + kSafetyInset, top = CQuillonDoc::kCardOrigin + kSafetyInset;
    const int right = CQuillonDoc::kCardOrigin + card.width() - kSafetyInset;
    const int bottom = CQuillonDoc::kCardOrigin + card.height() - kSafetyInset;
    // Room and picture sizes are held at 1 or more, so an empty card or picture never divides by
    // zero.
    const double roomW = std::max(1, std::min(card.width() / 3, right - left));
    const double roomH = std::max(1, bottom - top);
    const double pw = std::max(1, pictureSize.width()), ph = std::max(1, pictureSize.height());
    // A 300 x 200 picture on a card 600 wide with enough room gets min(1, 200 / 300) = 0.67 and
    // becomes 200 x 133.
    const double fit = std::min({1.0, roomW / pw, roomH / ph});

    ElementRect best{};
    long long bestCovered = -1;
    for (int step = 0; step <= kShrinkSteps; ++step) {
        const double scale = fit * std::pow(kShrinkStep, step);
        const int w = std::max(1, int(std::lround(pw * scale))), h = std::max(1, int(std::lround(ph * scale)));
        const ElementRect corners[] = {{left, top, left + w, top + h},
                                       {right - w, top, right, top + h},
                                       {left, bottom - h, left + w, bottom},
                                       {right - w, bottom - h, right, bottom}};
        for (const ElementRect& r : corners) {
            const long long covered = Covered(r, taken);
            // The first size that finds a free corner wins; else the corner covering least at full size.
            if (covered == 0) return r;
            // Strictly less keeps the earlier corner when coverage ties.
            if (step == 0 && (bestCovered < 0 || covered < bestCovered)) {
                best = r;
                bestCovered = covered;
            }
        }
    }
    return best;
}

}  // namespace quillon
