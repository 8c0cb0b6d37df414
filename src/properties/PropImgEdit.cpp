/*
 * Describes the picture edit page's four effect groups as a fixed table of captions and effect
 * labels, and turns a click on a label into requests on the design view. Choosing a group sets the
 * caption, and its labels are laid out in one column. An effect with a settings dialog takes a
 * backup, previews through the dialog, restores the backup and applies once on OK. Every other
 * effect applies directly with default parameters.
 */
#include "properties/PropImgEdit.h"


#include <utility>

#include "properties/EffectDialogSettings.h"
#include "properties/PictureRequests.h"

namespace quillon {
namespace {

// One row of the group table: the group, its caption, and for each effect its code and label text.
struct GroupRow {
    CPropImgEdit::Group group;
    const char* caption;
    std::vector<std::pair<int, const char*>> labels;
};

// Built on the first call and shared afterwards; in a caption "&&" shows as one "&".
const std::vector<GroupRow>& Groups() {
    static const std::vector<GroupRow> groups = {
        {CPropImgEdit::Group::ColorAdjustment,
         QT_TRANSLATE_NOOP("Engine", "Adjust Colors"),
         {{kEffectBrightness, QT_TRANSLATE_NOOP("Engine", " Brightness")},
          {kEffectContrast, QT_TRANSLATE_NOOP("Engine", " Contrast")},
          {kEffectColourBalance, QT_TRANSLATE_NOOP("Engine", " Color Balance")},
          {kEffectInvert, QT_TRANSLATE_NOOP("Engine", " Invert Color")},
          {kEffectGrey, QT_TRANSLATE_NOOP("Engine", " Convert To Gray")},
          {kEffectBlackAndWhite, QT_TRANSLATE_NOOP("Engine", " Make Black && White")}}},
        {CPropImgEdit::Group::OtherEffects,
         QT_TRANSLATE_NOOP("Engine", "Apply Other Effects"),
         {{kEffectBlur, QT_TRANSLATE_NOOP("Engine", " Blur")},
          {kEffectEmboss, QT_TRANSLATE_NOOP("Engine", " Emboss")},
          {kEffectSharpen, QT_TRANSLATE_NOOP("Engine", " Sharpen")},
          {kEffectSolarize, QT_TRANSLATE_NOOP("Engine", " Solarize")}}},
        {CPropImgEdit::Group::RotateFlip,
         QT_TRANSLATE_NOOP("Engine", "Rotate && Flip Image"),
         {{kEffectFlipHorizontal, QT_TRANSLATE_NOOP("Engine", " Flip Horizontal")},
          {kEffectFlipVertical, QT_TRANSLATE_NOOP("Engine", " Flip Vertical")},
          {kEffectRotateRight, QT_TRANSLATE_NOOP("Engine", " Rotate Right")},
          {kEffectRotateLeft, QT_TRANSLATE_NOOP("Engine", " Rotate Left")}}},
        {CPropImgEdit::Group::EdgeEffects,
         QT_TRANSLATE_NOOP("Engine", "Apply Edge Effects"),
         {{kEffectFadeEdges, QT_TRANSLATE_NOOP("Engine", " Fade Edges")},
          {kEffectTornEdges, QT_TRANSLATE_NOOP("Engine", " Torn Edges")},
          {kEffectSawEdges, QT_TRANSLATE_NOOP("Engine", " Saw Edges")},
          {kEffectSharktoothEdges, QT_TRANSLATE_NOOP("Engine", " Sharktooth Edges")},
          {kEffectWaveEdges, QT_TRANSLATE_NOOP("Engine", " Wave Edges")},
          {kEffectBevelledEdges, QT_TRANSLATE_NOOP("Engine", " Beveled Edges")}}},
    };
    return groups;
}

const GroupRow& RowOf(CPropImgEdit::Group group) {
    for (const GroupRow& row : Groups())
        if (row.group == group)
            return row;
    // A group missing from the table falls back to the last row, which is Edge Effects.
    return Groups().back();
}

// An effect counts as having a settings dialog when SliderDialogFor reports a non-zero count or
// EdgeDialogFor returns a valid entry.
bool HasSettingsDialog(int code) { return SliderDialogFor(code).count > 0 || EdgeDialogFor(code).valid; }

// These four effects send Backup(-1) before they apply, which CPictureRequests handles by only
// repainting.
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
    // Labels start at y 135 and step down by 22, each 150 by 22, so the third label of a group
    // sits at y 179.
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
        // The backup is taken before the dialog opens, so previews run without undo steps while it
        // is held, and Backup(0) wipes them out afterwards.
        requests.Backup(1);
        const auto preview = [&](const EffectParams& params) { requests.ApplyEffect(code, params); };
        const std::optional<EffectParams> chosen = dialogs.Run(code, DialogStartParams(code, m_defaultBackColour), preview);
        // The backup is restored on both OK and Cancel. On OK the chosen values then apply once to
        // the original pixels, and because no backup is held any longer, that apply can record its
        // undo step.
        requests.Backup(0);
        if (chosen)
            requests.ApplyEffect(code, *chosen);
        return;
    }
    if (IsPlainEffect(code))
        requests.Backup(-1);
    // Effects without a dialog apply with default parameters.
    requests.ApplyEffect(code, EffectParams{});
}

}  // namespace quillon
