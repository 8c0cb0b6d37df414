/*
 * The Line tab over a CPropLine page. It holds the shared style rows from MakeStyleRows, four
 * line-type radio buttons, four edge edits for the line's position, and a lock box. User actions
 * are wired through ConnectReaction, given TakeControls and a page handler whose PageReaction
 * decides what follows. The edge edits run OnEdgeFinished instead. Refresh copies the page's
 * current values back into every control.
 */
#include "gui/properties/PropLineWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/MessageBox.h"
#include "gui/properties/ColorButton.h"
#include "gui/properties/PageControls.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/TransparencyRow.h"

namespace quillon {

CPropLineWidget::CPropLineWidget(CPropLine& page, CPropertySheetWidget& sheet, QWidget* parent)
    : CPropertyPageWidget(parent),
      m_page(page),
      m_sheet(sheet),
      m_rows(MakeStyleRows(this,
                           {QT_TRANSLATE_NOOP("StyleRows", "Line"), QT_TRANSLATE_NOOP("StyleRows", "Line color:"),
                            QT_TRANSLATE_NOOP("StyleRows", "Line width:"), QT_TRANSLATE_NOOP("StyleRows", "Line style:"),
                            QT_TRANSLATE_NOOP("StyleRows", "Show Shadow")},
                           CPropLine::kMinWidth, CPropLine::kMaxWidth)),
      m_types(new QButtonGroup(this)),
      m_position(new QGroupBox(this)),
      m_lock(new QCheckBox(tr("Lock shape"), this)) {
    auto* direction = new QGroupBox(tr("Line Type"), this);
    auto* directionColumn = new QVBoxLayout(direction);
    // The index in this table is the button id, passed to OnLineType and matched against LineType
    // in Refresh.
    static constexpr const char* kTypes[] = {QT_TR_NOOP("Horizontal [--]"), QT_TR_NOOP("Vertical [|]"),
                                             QT_TR_NOOP("Diagonal Up [/]"), QT_TR_NOOP("Diagonal Dn [\\]")};
    for (int type = 0; type < 4; ++type) {
        auto* radio = new QRadioButton(tr(kTypes[type]), direction);
        m_types->addButton(radio, type);
        directionColumn->addWidget(radio);
    }

    static constexpr const char* kEdges[] = {QT_TR_NOOP("Left"), QT_TR_NOOP("Top"), QT_TR_NOOP("Right"),
                                             QT_TR_NOOP("Bottom")};
    auto* edgeGrid = new QGridLayout(m_position);
    // The loop uses the Edge values Left through Bottom as indexes into m_edges and kEdges.
    for (int edge = CPropLine::Left; edge <= CPropLine::Bottom; ++edge) {
        m_edges[edge] = MakeNumberEdit(m_position);
        auto* label = new QLabel(tr(kEdges[edge]), m_position);
        label->setBuddy(m_edges[edge]);
        // Left and Top in the first row, Right and Bottom in the second.
        edgeGrid->addWidget(label, edge / 2, (edge % 2) * 2);
        edgeGrid->addWidget(m_edges[edge], edge / 2, (edge % 2) * 2 + 1);
        // editingFinished comes on Return or when the edit loses focus.
        connect(m_edges[edge], &QLineEdit::editingFinished, this,
                [this, edge] { OnEdgeFinished(CPropLine::Edge(edge)); });
    }
    // Labels sit in columns 0 and 2 and edits in 1 and 3, so the extra width goes to the edits.
    edgeGrid->setColumnStretch(1, 1);
    edgeGrid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_rows.stroke);
    layout->addWidget(direction);
    layout->addWidget(m_position);
    layout->addWidget(m_rows.transparency);
    layout->addLayout(m_rows.shadowRow);
    layout->addWidget(m_lock);
    layout->addLayout(m_rows.applyRow);
    layout->addStretch(1);

    // Keys go through the page as it reads, from top to bottom.
    SetTabChain({m_rows.color, m_rows.width, m_rows.style, m_types->button(0), m_types->button(1), m_types->button(2),
                 m_types->button(3), m_edges[CPropLine::Left], m_edges[CPropLine::Top], m_edges[CPropLine::Right],
                 m_edges[CPropLine::Bottom], m_rows.transparency->Slider(), m_rows.shadow, m_rows.shadowButton, m_lock,
                 m_rows.apply});

    const auto take = [this] { TakeControls(); };
    ConnectReaction(*this, m_rows.width, &CStepSpinBox::stepped, take,
                    [this](bool up) { return m_page.OnWidthSpin(up); });
    // A typed width only reaches the page here; no reaction is emitted.
    connect(m_rows.width, &QSpinBox::editingFinished, this,
            [this] { m_page.OnWidthTyped(m_rows.width->text()); });
    // A new style applies at once on this page.
    ConnectReaction(*this, m_rows.style, &QComboBox::activated, take,
                    [](int) { return PageReaction::Apply; });
    ConnectReaction(*this, m_types, &QButtonGroup::idClicked, take,
                    [this](int type) { return m_page.OnLineType(type); });
    ConnectReaction(*this, m_rows.color, &CColorButton::colorChosen, take,
                    [this](ColorChoice choice) { return m_page.OnColorChosen(choice); });
    ConnectReaction(*this, m_rows.shadow, &QCheckBox::clicked, take,
                    [this](bool on) { return m_page.OnShadowChecked(on); });
    ConnectReaction(*this, m_lock, &QCheckBox::clicked, take, [this](bool on) { return m_page.OnLock(on); });
    // The shadow button, transparency slider and Apply button are wired by the shared helper with
    // the same TakeControls.
    ConnectShadowTransparencyApply(*this, m_page, m_sheet, m_rows, take);
    // Run last so every control shows the page's values once all of them exist.
    Refresh();
}

void CPropLineWidget::TakeControls() {
    m_page.OnWidthTyped(m_rows.width->text());
    m_page.OnDashStyleChosen(m_rows.style->currentIndex());
}

void CPropLineWidget::OnEdgeFinished(CPropLine::Edge edge) {
    QString message;
    // The page may fill `message` when the text is refused. The edit is then reset from EdgeText,
    // so it always shows the page's value. Next the message shows, the pending width and style are
    // taken, and finally the reaction is emitted.
    const PageReaction reaction = m_page.OnEdgeFocusLost(edge, m_edges[edge]->text(), &message);
    ShowText(*m_edges[edge], m_page.EdgeText(edge));
    if (!message.isEmpty()) ShowMessage(this, message);
    TakeControls();
    Q_EMIT reacted(reaction);
}

void CPropLineWidget::Refresh() {
    m_rows.color->SetColor(m_page.LineColor());
    m_rows.width->setValue(m_page.LineWidth());
    m_rows.style->setCurrentIndex(m_page.DashStyle());
    // button() gives null for a line type outside 0 to 3, and then no button changes.
    if (QAbstractButton* type = m_types->button(m_page.LineType())) type->setChecked(true);
    m_position->setTitle(m_page.GroupTitle());
    for (int edge = CPropLine::Left; edge <= CPropLine::Bottom; ++edge) {
        ShowText(*m_edges[edge], m_page.EdgeText(CPropLine::Edge(edge)));
        m_edges[edge]->setEnabled(m_page.EdgeEditsEnabled());
    }
    m_rows.transparency->SetPosition(m_page.TransparencySliderPosition());
    // Any non-zero shadow value counts as shown.
    m_rows.shadow->setChecked(m_page.Shadow().shadow != 0);
    m_lock->setChecked(m_page.Locked());
}

}  // namespace quillon
