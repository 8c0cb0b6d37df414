/*
 * Builds the edge-effect settings dialog: a bold heading naming the slider, one size slider row,
 * four edge check boxes, a back-colour button and a shadow box, followed by the base class's
 * buttons. Each of these controls forwards a change to previewRequested. Params starts from the
 * parameters the dialog opened with and overwrites only the fields these controls own, so every
 * other field passes through unchanged.
 */
#include "gui/effects/EdgeEffectsDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "core/ColorRef.h"
#include "gui/EngineText.h"
#include "gui/effects/EffectSliderRow.h"
#include "gui/properties/ColorButton.h"

namespace quillon {

CEdgeEffectsDlg::CEdgeEffectsDlg(const EdgeDialogSetup& setup, const EffectParams& start, QWidget* parent)
    : CEffectDlg(parent), m_start(start) {
    auto* layout = new QVBoxLayout(this);
    const QString title = EngineText(setup.slider.title);
    // The slider's title replaces %1 in the heading text.
    auto* heading = new QLabel(EngineText(kEdgeHeading).arg(title), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    EffectSlider size = setup.slider;
    // The slider starts from the effect's current value1, not from the start value in the setup
    // table.
    size.start = start.value1;
    m_size = new CEffectSliderRow(size, QString(), *grid, 0, this);
    connect(m_size, &CEffectSliderRow::moved, this, &CEffectDlg::previewRequested);
    // As the heading's buddy, the slider gets the focus from the heading's mnemonic; it also gets
    // the initial focus.
    heading->setBuddy(m_size->Slider());
    m_size->Slider()->setFocus();

    // One switch enables or disables the four edge boxes, the colour label and the colour button
    // together; the shadow box has its own switch.
    const bool edges = setup.edgesAndColourEnabled;
    auto* edgeRow = new QHBoxLayout;
    // Any nonzero start value shows as checked.
    m_edges[0] = AddBox(tr("Left"), start.left != 0, edges);
    m_edges[1] = AddBox(tr("Top"), start.top != 0, edges);
    m_edges[2] = AddBox(tr("Right"), start.right != 0, edges);
    m_edges[3] = AddBox(tr("Bottom"), start.bottom != 0, edges);
    for (QCheckBox* box : m_edges) edgeRow->addWidget(box);
    edgeRow->addStretch(1);
    layout->addLayout(edgeRow);

    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(tr("Back Color:"), this);
    const QRgb back = ColorFromColorRef(start.backColour);
    m_backColor = new CColorButton(back, this);
    m_backColor->SetColor(back);
    m_backColor->setEnabled(edges);
    colourLabel->setEnabled(edges);
    colourLabel->setBuddy(m_backColor);
    connect(m_backColor, &CColorButton::colorChosen, this, &CEffectDlg::previewRequested);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_backColor);
    colourRow->addStretch(1);
    layout->addLayout(colourRow);

    m_shadow = AddBox(tr("Shadow"), start.shadow != 0, setup.shadowEnabled);
    layout->addWidget(m_shadow);
    AddButtons(*layout);
}

QCheckBox* CEdgeEffectsDlg::AddBox(const QString& text, bool checked, bool enabled) {
    auto* box = new QCheckBox(text, this);
    box->setChecked(checked);
    box->setEnabled(enabled);
    // clicked, unlike toggled, is not emitted by setChecked, so only user changes ask for a
    // preview.
    connect(box, &QCheckBox::clicked, this, &CEffectDlg::previewRequested);
    return box;
}

EffectParams CEdgeEffectsDlg::Params() const {
    EffectParams params = m_start;
    params.value1 = m_size->Value();
    params.backColour = ColorRefFromColor(m_backColor->Color());
    int32_t* edges[4] = {&params.left, &params.top, &params.right, &params.bottom};
    // Each edge is written as 1 or 0, so a start value such as 5 comes back as 1.
    for (int i = 0; i < 4; ++i) *edges[i] = m_edges[i]->isChecked() ? 1 : 0;
    params.shadow = m_shadow->isChecked() ? 1 : 0;
    return params;
}

}  // namespace quillon
