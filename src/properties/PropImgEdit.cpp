#include "properties/PropImgEdit.h"

#include <utility>

#include "properties/EffectDialogSettings.h"
#include "properties/PictureRequests.h"

namespace quillon {
namespace {

struct GroupRow {
    CPropImgEdit::Group group;
    const char* caption;
    std::vector<std::pair<int, const char*>> labels;
};

const std::vector<GroupRow>& Groups() {
    static const std::vector<GroupRow> groups = {
        {CPropImgEdit::Group::ColorAdjustment,
         "Adjust Colors",
         {{kEffectBrightness, " Brightness"},
          {kEffectContrast, " Contrast"},
          {kEffectColourBalance, " Color Balance"},
          {kEffectInvert, " Invert Color"},
          {kEffectGrey, " Convert To Gray"},
          {kEffectBlackAndWhite, " Make Black && White"}}},
        {CPropImgEdit::Group::OtherEffects,
         "Apply Other Effects",
         {{kEffectBlur, " Blur"}, {kEffectEmboss, " Emboss"}, {kEffectSharpen, " Sharpen"}, {kEffectSolarize, " Solarize"}}},
        {CPropImgEdit::Group::RotateFlip,
         "Rotate && Flip Image",
         {{kEffectFlipHorizontal, " Flip Horizontal"},
          {kEffectFlipVertical, " Flip Vertical"},
          {kEffectRotateRight, " Rotate Right"},
          {kEffectRotateLeft, " Rotate Left"}}},
        {CPropImgEdit::Group::EdgeEffects,
         "Apply Edge Effects",
         {{kEffectFadeEdges, " Fade Edges"},
          {kEffectTornEdges, " Torn Edges"},
          {kEffectSawEdges, " Saw Edges"},
          {kEffectSharktoothEdges, " Sharktooth Edges"},
          {kEffectWaveEdges, " Wave Edges"},
          {kEffectBevelledEdges, " Beveled Edges"}}},
    };
    return groups;
}

const GroupRow& RowOf(CPropImgEdit::Group group) {
    for (const GroupRow& row : Groups())
        if (row.group == group)
            return row;
    return Groups().back();
}

bool HasSettingsDialog(int code) { return SliderDialogFor(code).count > 0 || EdgeDialogFor(code).valid; }

bool IsPlainEffect(int code) {
    return code == kEffectInvert || code == kEffectGrey || code == kEffectBlur || code == kEffectSharpen;
}

}  // namespace

void CPropImgEdit::OnGroupChosen(Group group) {
    m_group = group;
    m_caption = QString::fromLatin1(RowOf(group).caption);
}

std::vector<CPropImgEdit::EffectLabel> CPropImgEdit::LabelsOf(Group group) {
    std::vector<EffectLabel> labels;
    int y = 135;
    for (const auto& [code, text] : RowOf(group).labels) {
        labels.push_back({code, text, QRect(20, y, 150, 22)});
        y += 22;
    }
    return labels;
}

std::vector<CPropImgEdit::EffectLabel> CPropImgEdit::Labels() const { return LabelsOf(m_group); }

void CPropImgEdit::OnEffectClicked(int code, IPictureRequestSink& requests, IEffectDialogRunner& dialogs) const {
    if (HasSettingsDialog(code)) {
        requests.Backup(1);
        const auto preview = [&](const EffectParams& params) { requests.ApplyEffect(code, params); };
        const std::optional<EffectParams> chosen = dialogs.Run(code, DialogStartParams(code, m_defaultBackColour), preview);
        requests.Backup(0);
        if (chosen)
            requests.ApplyEffect(code, *chosen);
        return;
    }
    if (IsPlainEffect(code))
        requests.Backup(-1);
    requests.ApplyEffect(code, EffectParams{});
}

}  // namespace quillon
