#include "gui/properties/PropLineWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/MessageBox.h"
#include "gui/properties/ColorButton.h"
#include "gui/properties/PageControls.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/StyleControlsWiring.h"
#include "gui/properties/TransparencyRow.h"
#include "properties/TransparencySlider.h"

namespace quillon {

CPropLineWidget::CPropLineWidget(CPropLine& page, CPropertySheetWidget& sheet, QWidget* parent)
    : CPropertyPageWidget(parent),
      m_page(page),
      m_sheet(sheet),
      m_color(new CColorButton(0xFF000000, this)),
      m_width(new CStepSpinBox(CPropLine::kMinWidth, CPropLine::kMaxWidth, this)),
      m_style(MakeDashStyleList(this)),
      m_types(new QButtonGroup(this)),
      m_position(new QGroupBox(this)),
      m_transparency(new CTransparencyRow(kStyleSliderMax, this)),
      m_shadow(new QCheckBox(QStringLiteral("Show Shadow"), this)),
      m_shadowButton(new QToolButton(this)),
      m_lock(new QCheckBox(QStringLiteral("Lock shape"), this)),
      m_apply(new QPushButton(QStringLiteral("Apply"), this)) {
    auto* look = new QGroupBox(QStringLiteral("Line"), this);
    auto* lookForm = new QFormLayout(look);
    lookForm->addRow(QStringLiteral("Line color:"), m_color);
    lookForm->addRow(QStringLiteral("Line width:"), m_width);
    lookForm->addRow(QStringLiteral("Line style:"), m_style);

    auto* direction = new QGroupBox(QStringLiteral("Line Type"), this);
    auto* directionColumn = new QVBoxLayout(direction);
    static constexpr const char* kTypes[] = {"Horizontal [--]", "Vertical [|]", "Diagonal Up [/]",
                                             "Diagonal Dn [\\]"};
    for (int type = 0; type < 4; ++type) {
        auto* radio = new QRadioButton(QString::fromLatin1(kTypes[type]), direction);
        m_types->addButton(radio, type);
        directionColumn->addWidget(radio);
    }

    static constexpr const char* kEdges[] = {"Left", "Top", "Right", "Bottom"};
    auto* edgeGrid = new QGridLayout(m_position);
    for (int edge = CPropLine::Left; edge <= CPropLine::Bottom; ++edge) {
        m_edges[edge] = MakeNumberEdit(m_position);
        auto* label = new QLabel(QString::fromLatin1(kEdges[edge]), m_position);
        label->setBuddy(m_edges[edge]);
        // Left and Top in the first row, Right and Bottom in the second.
        edgeGrid->addWidget(label, edge / 2, (edge % 2) * 2);
        edgeGrid->addWidget(m_edges[edge], edge / 2, (edge % 2) * 2 + 1);
        connect(m_edges[edge], &QLineEdit::editingFinished, this,
                [this, edge] { OnEdgeFinished(CPropLine::Edge(edge)); });
    }
    edgeGrid->setColumnStretch(1, 1);
    edgeGrid->setColumnStretch(3, 1);

    m_shadowButton->setText(QStringLiteral("..."));
    m_shadowButton->setToolTip(QStringLiteral("Shadow Settings"));
    auto* shadowRow = new QHBoxLayout;
    shadowRow->addWidget(m_shadow);
    shadowRow->addWidget(m_shadowButton);
    shadowRow->addStretch(1);

    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch(1);
    applyRow->addWidget(m_apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(look);
    layout->addWidget(direction);
    layout->addWidget(m_position);
    layout->addWidget(m_transparency);
    layout->addLayout(shadowRow);
    layout->addWidget(m_lock);
    layout->addLayout(applyRow);
    layout->addStretch(1);

    connect(m_width, &CStepSpinBox::stepped, this, [this](bool up) {
        TakeControls();
        Q_EMIT reacted(m_page.OnWidthSpin(up));
    });
    connect(m_width, &QSpinBox::editingFinished, this, [this] { m_page.OnWidthTyped(m_width->text()); });
    connect(m_style, &QComboBox::activated, this, [this] {
        TakeControls();
        Q_EMIT reacted(PageReaction::Apply);  // a new style applies at once on this page
    });
    connect(m_types, &QButtonGroup::idClicked, this, [this](int type) {
        TakeControls();
        Q_EMIT reacted(m_page.OnLineType(type));
    });
    connect(m_color, &CColorButton::colorChosen, this, [this](ColorChoice choice) {
        TakeControls();
        Q_EMIT reacted(m_page.OnColorChosen(choice));
    });
    connect(m_shadow, &QCheckBox::clicked, this, [this](bool on) {
        TakeControls();
        Q_EMIT reacted(m_page.OnShadowChecked(on));
    });
    connect(m_lock, &QCheckBox::clicked, this, [this](bool on) {
        TakeControls();
        Q_EMIT reacted(m_page.OnLock(on));
    });
    ConnectShadowTransparencyApply(*this, m_page, m_sheet, m_shadowButton, m_transparency, m_apply,
                                   [this] { TakeControls(); });
    Refresh();
}

void CPropLineWidget::TakeControls() {
    m_page.OnWidthTyped(m_width->text());
    m_page.OnDashStyleChosen(m_style->currentIndex());
}

void CPropLineWidget::OnEdgeFinished(CPropLine::Edge edge) {
    QString message;
    const PageReaction reaction = m_page.OnEdgeFocusLost(edge, m_edges[edge]->text(), &message);
    ShowText(*m_edges[edge], m_page.EdgeText(edge));
    if (!message.isEmpty()) ShowMessage(this, message);
    TakeControls();
    Q_EMIT reacted(reaction);
}

void CPropLineWidget::Refresh() {
    m_color->SetColor(m_page.LineColor());
    m_width->setValue(m_page.LineWidth());
    m_style->setCurrentIndex(m_page.DashStyle());
    if (QAbstractButton* type = m_types->button(m_page.LineType())) type->setChecked(true);
    m_position->setTitle(m_page.GroupTitle());
    for (int edge = CPropLine::Left; edge <= CPropLine::Bottom; ++edge) {
        ShowText(*m_edges[edge], m_page.EdgeText(CPropLine::Edge(edge)));
        m_edges[edge]->setEnabled(m_page.EdgeEditsEnabled());
    }
    m_transparency->SetPosition(m_page.TransparencySliderPosition());
    m_shadow->setChecked(m_page.Shadow().shadow != 0);
    m_lock->setChecked(m_page.Locked());
}

}  // namespace quillon
