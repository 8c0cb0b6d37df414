#include "merge/MergedCard.h"

#include <QPainter>

#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "printing/SheetRenderer.h"

namespace quillon {

namespace {
bool HoldsMergeField(const CElement& element) {
    return dynamic_cast<const CText*>(&element) && CUserProfile::HasMergeField(element.m_text);
}
}  // namespace

MergedCard::MergedCard(const CQuillonDoc& design, const ProfileValues& person) {
    const CUserProfile profile = CUserProfile::FromValues(person);
    for (const auto& element : design.Elements()) {
        if (!HoldsMergeField(*element)) {
            m_elements.push_back(element.get());
            continue;
        }
        std::unique_ptr<CElement> text = element->Clone();
        profile.MergeText(text->m_text);
        m_elements.push_back(text.get());
        m_merged.push_back(std::move(text));
    }
}

bool HasMergeFields(const CQuillonDoc& design) {
    for (const auto& element : design.Elements())
        if (HoldsMergeField(*element))
            return true;
    return false;
}

QImage RenderMergedCard(const CQuillonDoc& design, const MergedCard& card, int side, double dotsPerUnit) {
    QImage picture(qMax(1, qRound(design.CardWidth() * dotsPerUnit)), qMax(1, qRound(design.CardHeight() * dotsPerUnit)),
                   QImage::Format_ARGB32_Premultiplied);
    PrintSettings one;
    one.rows = one.columns = 1;
    one.leftMargin = one.topMargin = 0;
    one.sideToPrint = side == 2 ? PrintSide::Back : PrintSide::Front;
    one.backSideInUse = BackSideInUse(design);
    QPainter painter(&picture);
    DrawSheetPage(painter, SheetDevice{dotsPerUnit, QPointF()}, design, one, 1,
                  [&](int) { return &card.Elements(); });
    return picture;
}

}  // namespace quillon
