/*
 * Builds one person's card from a design: each element is either kept as the design's own,
 * replaced by a text clone with its merge fields filled, or replaced by a per-person QR clone. The
 * card keeps raw pointers to both kinds in drawing order, so it must not outlive the design whose
 * elements it shares. HasMergeFields and PersonCardProblem walk the same elements to decide
 * whether a merge is needed and whether a person's codes can be made. RenderMergedCard draws a
 * card through the sheet renderer as a one-cell sheet.
 */
#include "merge/MergedCard.h"

#include <QPainter>

#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "printing/SheetRenderer.h"
#include "qr/PersonQr.h"

namespace quillon {

namespace {
// Only texts count: the dynamic_cast keeps every other element kind out, whatever its m_text
// holds.
bool HoldsMergeField(const CElement& element) {
    return dynamic_cast<const CText*>(&element) && CUserProfile::HasMergeField(element.m_text);
}
}  // namespace

MergedCard::MergedCard(const CQuillonDoc& design, const ProfileValues& person) {
    const CUserProfile profile = CUserProfile::FromValues(person);
    for (const auto& element : design.Elements()) {
        // Per-person QR codes are tested first, so such an image is never treated as a text.
        if (const std::optional<PersonQrSettings> level = PersonQrOf(*element)) {
            // A card whose code cannot be made keeps the design's: the merge checks every person first.
            PersonQr code = MakePersonQr(static_cast<const CBtImage&>(*element), *level, person);
            // The pointer is taken before the move below, and moving the unique_ptr into m_merged
            // keeps the element's address, so m_elements stays valid.
            m_elements.push_back(code.element ? code.element.get() : element.get());
            if (code.element)
                m_merged.push_back(std::move(code.element));
            continue;
        }
        if (!HoldsMergeField(*element)) {
            m_elements.push_back(element.get());
            continue;
        }
        // The clone is filled rather than the design's text, so the design stays unchanged for the
        // next person.
        std::unique_ptr<CElement> text = element->Clone();
        profile.MergeText(text->m_text);
        m_elements.push_back(text.get());
        m_merged.push_back(std::move(text));
    }
}

bool HasMergeFields(const CQuillonDoc& design) {
    for (const auto& element : design.Elements())
        if (HoldsMergeField(*element) || PersonQrOf(*element))
            return true;
    return false;
}

std::optional<QString> PersonCardProblem(const CQuillonDoc& design, const ProfileValues& person) {
    for (const auto& element : design.Elements()) {
        const std::optional<PersonQrSettings> level = PersonQrOf(*element);
        if (!level)
            continue;
        const PersonQr code = MakePersonQr(static_cast<const CBtImage&>(*element), *level, person);
        if (!code.element)
            return code.message;
    }
    return std::nullopt;
}

// Each side is the card's size in hundredths of an inch times dotsPerUnit, rounded, at least 1
// pixel: a 350 by 200 card at 3 dots per unit gives 1050 by 600 pixels.
QImage RenderMergedCard(const CQuillonDoc& design, const MergedCard& card, int side, double dotsPerUnit) {
    QImage picture(qMax(1, qRound(design.CardWidth() * dotsPerUnit)), qMax(1, qRound(design.CardHeight() * dotsPerUnit)),
                   QImage::Format_ARGB32_Premultiplied);
    PrintSettings one;
    one.rows = one.columns = 1;
    one.leftMargin = one.topMargin = 0;
    // Side 2 draws the back; any other value draws the front.
    one.sideToPrint = side == 2 ? PrintSide::Back : PrintSide::Front;
    one.backSideInUse = BackSideInUse(design);
    QPainter painter(&picture);
    // The lambda hands over this card's elements for whatever cell the renderer asks about, so the
    // single cell shows this person.
    DrawSheetPage(painter, SheetDevice{dotsPerUnit, QPointF()}, design, one, 1,
                  [&](int) { return &card.Elements(); });
    return picture;
}

}  // namespace quillon
