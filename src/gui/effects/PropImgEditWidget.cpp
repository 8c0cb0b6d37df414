/*
 * Builds the Image property page from CPropImgEdit's groups and effect labels, and passes the
 * user's choices back to it. The radio buttons carry group ids and each label carries its effect
 * code. Refresh shows only the current group's labels. A label click gathers the active editor and
 * the dialog helpers so that m_logic can run the effect. Labels are created once; switching groups
 * only hides and shows them.
 */
#include "gui/effects/PropImgEditWidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ColorRef.h"
#include "elements/PictureElements.h"
#include "gui/EngineText.h"
#include "gui/effects/EditorPictureRequests.h"
#include "gui/effects/EffectDialogRunner.h"
#include "gui/properties/Label.h"
#include "gui/properties/PropertySheetWidget.h"
#include "view/DesignEditor.h"

namespace quillon {

namespace {

using Group = CPropImgEdit::Group;

struct GroupButton {
    Group group;
    const char* text;  // "&&" shows one "&"
};

// In the order of the page, two a row.
constexpr GroupButton kGroupButtons[] = {
    {Group::EdgeEffects, QT_TRANSLATE_NOOP("quillon::CPropImgEditWidget", "Edge Effects")},
    {Group::ColorAdjustment, QT_TRANSLATE_NOOP("quillon::CPropImgEditWidget", "Color Adjustment")},
    {Group::RotateFlip, QT_TRANSLATE_NOOP("quillon::CPropImgEditWidget", "Rotate && Flip")},
    {Group::OtherEffects, QT_TRANSLATE_NOOP("quillon::CPropImgEditWidget", "Other Effects")},
};

// Plain labels show every ampersand; the effect names double theirs as buttons do.
QString LabelText(const char* text) {
    // Example: "Rotate && Flip" becomes "Rotate & Flip" once EngineText has returned it.
    return EngineText(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

CPropImgEditWidget::CPropImgEditWidget(CPropertySheetWidget& sheet, QWidget* parent)
    : CPropertyPageWidget(parent), m_sheet(sheet) {
    auto* layout = new QVBoxLayout(this);

    auto* chooser = new QGridLayout;
    m_groups = new QButtonGroup(this);
    int index = 0;
    for (const GroupButton& button : kGroupButtons) {
        auto* radio = new QRadioButton(tr(button.text), this);
        // The group's enum value is the button id, which idClicked hands back to ChooseGroup.
        m_groups->addButton(radio, int(button.group));
        // The index fills a two-column grid row by row: index 2 lands in row 1, column 0.
        chooser->addWidget(radio, index / 2, index % 2);
        ++index;
    }
    layout->addLayout(chooser);
    connect(m_groups, &QButtonGroup::idClicked, this, [this](int id) { ChooseGroup(Group(id)); });

    m_box = new QGroupBox(this);
    auto* labels = new QVBoxLayout(m_box);
    labels->setSpacing(6);
    for (const GroupButton& button : kGroupButtons) {
        for (const CPropImgEdit::EffectLabel& effect : CPropImgEdit::LabelsOf(button.group)) {
            auto* label = new CLabel(LabelText(effect.text), m_box);
            label->SetFontSize(10)
                .SetTextColor(label->palette().color(QPalette::Link))
                .SetLink(CLabel::LinkKind::None, true)
                .SetLinkCursor(Qt::PointingHandCursor)
                .SetUnderlineOnHover(true);
            // Plain text keeps an ampersand or angle bracket in an effect name from being read as
            // markup.
            label->setTextFormat(Qt::PlainText);
            label->setObjectName(QStringLiteral("effect%1").arg(effect.code));
            const int code = effect.code;
            // The code is copied into the lambda, so each label runs its own effect.
            connect(label, &CLabel::clicked, this, [this, code] { RunEffect(code); });
            labels->addWidget(label);
            // If a code is listed twice, m_labels keeps the last label, while both labels stay in
            // their group's list.
            m_labels[code] = label;
            m_labelsOfGroup[button.group].push_back(label);
        }
    }
    labels->addStretch(1);
    layout->addWidget(m_box);
    layout->addStretch(1);
    // Sets the checked button, the caption and the label visibility from m_logic's current group
    // before the page is first shown.
    Refresh();
}

CLabel* CPropImgEditWidget::EffectLabel(int code) const {
    const auto it = m_labels.find(code);
    return it == m_labels.end() ? nullptr : it->second;
}

void CPropImgEditWidget::Refresh() {
    const Group current = m_logic.CurrentGroup();
    // button() gives nullptr for an id not added above, so the current group must be one of those
    // in kGroupButtons.
    m_groups->button(int(current))->setChecked(true);
    m_box->setTitle(EngineText(m_logic.Caption()));
    for (const auto& [group, labels] : m_labelsOfGroup)
        for (CLabel* label : labels) label->setVisible(group == current);
}

void CPropImgEditWidget::ChooseGroup(Group group) {
    m_logic.OnGroupChosen(group);
    Refresh();
}

void CPropImgEditWidget::RunEffect(int code) {
    CDesignEditor* editor = m_sheet.ActiveEditor();
    // Without an active design editor there is nothing to apply the effect to.
    if (!editor) return;
    CQuillonDoc& doc = editor->Document();
    // No dialog for a picture no longer selected (after Undo the page stays but the selection is gone).
    if (doc.Selection().empty() || !dynamic_cast<CBtImage*>(doc.Selection().front())) return;
    // The background of the side currently shown is read again on each click, because the shown
    // side can change between clicks.
    m_logic.SetDefaultBackColour(ColorRefFromColor(doc.BackgroundColor(doc.CurrentSide())));
    // Both helpers live on the stack only until RunEffect returns, parented to the top-level
    // window, so m_logic must not keep them.
    CEditorPictureRequests requests(*editor, window());
    CEffectDialogRunner dialogs(window());
    m_logic.OnEffectClicked(code, requests, dialogs);
}

}  // namespace quillon
