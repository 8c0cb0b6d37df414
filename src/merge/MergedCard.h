#pragma once
#include <QImage>

#include <memory>
#include <optional>
#include <vector>

#include "app/UserProfile.h"

namespace quillon {

class CElement;
class CQuillonDoc;

// One person's card: the design's elements in drawing order, where every text that holds merge
// fields is a clone filled with the person's own values as a profile fills them (trimmed; an empty
// value prints nothing, never a profile value or an example), and every per-person QR code a clone
// that encodes the person's contact card. The other elements are the design's own, shared, so a
// card costs only its texts and codes.
class MergedCard {
public:
    MergedCard(const CQuillonDoc& design, const ProfileValues& person);
    MergedCard(MergedCard&&) = default;
    MergedCard& operator=(MergedCard&&) = default;

    const std::vector<CElement*>& Elements() const { return m_elements; }

private:
    std::vector<std::unique_ptr<CElement>> m_merged;
    std::vector<CElement*> m_elements;
};

// True when some text of the design still holds a merge field, or it has a per-person QR code.
bool HasMergeFields(const CQuillonDoc& design);

// Why a person's card cannot be made (their contact card does not fit a per-person QR code's level
// or size), or nothing.
std::optional<QString> PersonCardProblem(const CQuillonDoc& design, const ProfileValues& person);

// The card side `side` of a merged card as a picture, `dotsPerUnit` pixels per hundredth of an inch,
// drawn by the sheet renderer as a one-cell sheet.
QImage RenderMergedCard(const CQuillonDoc& design, const MergedCard& card, int side, double dotsPerUnit);

}  // namespace quillon
