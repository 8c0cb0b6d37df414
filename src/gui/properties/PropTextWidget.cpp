/*
 * Builds the Text tab over a CPropText logic object and turns each user action into a call on it
 * whose PageReaction is emitted through React. The page is assembled from four section builders
 * inside a scroll area. Refresh copies the logic's text, alignment labels, position, rotation,
 * transparency and shadow back into the controls under signal blockers, so refreshing is not fed
 * back as edits. Line edits report only when modified and the edit finishes, and leaving the text
 * box ends the editor's current typing step.
 */
#include "gui/properties/PropTextWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <functional>

#include "gui/EngineText.h"
#include "gui/properties/PageControls.h"
#include "core/Text.h"
#include "gui/properties/PropertySheetWidget.h"
#include "gui/properties/ShadowDialog.h"
#include "gui/properties/TextEntryDlgWidget.h"
#include "gui/properties/TransparencyRow.h"
#include "properties/PropText.h"
#include "properties/TransparencySlider.h"

namespace quillon {

namespace {

// "Loses the focus": only a text the user changed is checked again, so leaving an
// untouched box records no undo step.
void OnEdited(QLineEdit* edit, QObject* context, std::function<void(const QString&)> handler) {
    // The modified flag is cleared before the handler runs, so a second editingFinished (Return,
    // then focus loss) does nothing until the user types again.
    QObject::connect(edit, &QLineEdit::editingFinished, context, [edit, handler] {
        if (!edit->isModified()) return;
        edit->setModified(false);
        handler(edit->text());
    });
}

// Shows a text supplied by the logic and clears the modified flag, so OnEdited does not treat it
// as a user edit.
void SetText(QLineEdit* edit, const QString& text) {
    ShowText(*edit, text);
    edit->setModified(false);
}

}  // namespace

CPropTextWidget::CPropTextWidget(CPropText& logic, CPropertySheetWidget& sheet, QWidget* parent)
    : CPropertyPageWidget(parent), m_logic(logic), m_sheet(sheet) {
    // The tallest page: it scrolls rather than forcing its height on the dock.
    auto* content = new QWidget;
    // Sections are stacked top to bottom in the order they are built; each builder also stores the
    // controls Refresh needs.
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(MakeTextArea());
    layout->addWidget(MakeAlignment());
    layout->addWidget(MakePositionGroup());
    layout->addWidget(MakeRotationAndLook());
    auto* apply = new QPushButton(tr("Apply"), content);
    // Apply asks the logic directly; the sheet carries out its reaction like any other.
    connect(apply, &QPushButton::clicked, this, [this] { React(m_logic.OnApply()); });
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(apply);
    layout->addLayout(applyRow);
    layout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // Lets the content follow the area's width; with the horizontal bar off the page never grows
    // wider than the dock.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page's controls take the focus, not the area around them; it scrolls to the focused one.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    Refresh();
}

QWidget* CPropTextWidget::MakeTextArea() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Enter Text:"), area);
    m_text = new QPlainTextEdit(area);
    // Tab moves to the next control instead of inserting a tab character.
    m_text->setTabChangesFocus(true);
    // Height is held between three and six text lines plus a fixed 12-pixel allowance: with
    // 15-pixel lines, 57 to 102 pixels.
    m_text->setMinimumHeight(m_text->fontMetrics().lineSpacing() * 3 + 12);
    m_text->setMaximumHeight(m_text->fontMetrics().lineSpacing() * 6 + 12);
    label->setBuddy(m_text);
    // Every keystroke sends the whole text to the logic through OnTextEdited.
    connect(m_text, &QPlainTextEdit::textChanged, this, &CPropTextWidget::OnTextEdited);
    // Lets eventFilter see the box's focus-out event.
    m_text->installEventFilter(this);
    m_addSymbols = new QPushButton(tr("Add Symbols..."), area);
    connect(m_addSymbols, &QPushButton::clicked, this, &CPropTextWidget::OpenSymbols);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_addSymbols);
    layout->addWidget(label);
    layout->addWidget(m_text);
    layout->addLayout(row);
    return area;
}

QWidget* CPropTextWidget::MakeAlignment() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two groups of three radio buttons; button i of group g is stored at g*3+i, so group 0 fills
    // slots 0 to 2 and group 1 slots 3 to 5, e.g. group 1, button 2 lands at 5.
    for (int group = 0; group < 2; ++group) {
        auto* box = new QGroupBox(area);
        auto* row = new QHBoxLayout(box);
        auto* buttons = new QButtonGroup(box);
        for (int i = 0; i < 3; ++i) {
            auto* button = new QRadioButton(box);
            // The button id is the alignment value passed to the logic, from 0 to 2.
            buttons->addButton(button, i);
            row->addWidget(button);
            m_alignButtons[static_cast<std::size_t>(group * 3 + i)] = button;
        }
        row->addStretch();
        // The first group always sets the vertical alignment, the second the horizontal one;
        // only their labels swap with "Place Vertically".
        connect(buttons, &QButtonGroup::idClicked, this, [this, group](int id) {
            React(group == 0 ? m_logic.OnVerticalAlign(id) : m_logic.OnHorizontalAlign(id));
        });
        m_alignGroups[static_cast<std::size_t>(group)] = box;
        layout->addWidget(box);
    }
    m_placeVertically = new QCheckBox(tr("Place Vertically"), area);
    connect(m_placeVertically, &QCheckBox::clicked, this,
            [this](bool on) { React(m_logic.OnPlaceVertically(on)); });
    layout->addWidget(m_placeVertically);
    return area;
}

QWidget* CPropTextWidget::MakePositionGroup() {
    m_positionGroup = new QGroupBox(this);
    auto* form = new QFormLayout(m_positionGroup);
    // Marked for translation here and translated as each row is added; their order must match
    // CPositionSizeFields::Field, since the loop index is cast to that enum.
    static constexpr const char* kLabels[] = {QT_TR_NOOP("Left:"), QT_TR_NOOP("Top:"), QT_TR_NOOP("Width:"),
                                              QT_TR_NOOP("Height:")};
    for (int field = 0; field < 4; ++field) {
        QLineEdit* edit = MakeNumberEdit(m_positionGroup);
        form->addRow(tr(kLabels[field]), edit);
        const auto which = static_cast<CPositionSizeFields::Field>(field);
        // Position and size go to the logic only when a modified edit finishes.
        OnEdited(edit, this, [this, which](const QString& typed) {
            React(m_logic.OnPositionFocusLost(which, typed));
        });
        m_position[static_cast<std::size_t>(field)] = edit;
    }
    m_lock = new QCheckBox(tr("Lock text"), m_positionGroup);
    connect(m_lock, &QCheckBox::clicked, this, [this](bool on) { React(m_logic.OnLock(on)); });
    form->addRow(m_lock);
    return m_positionGroup;
}

QWidget* CPropTextWidget::MakeRotationAndLook() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    m_rotationEdit = MakeNumberEdit(area);
    OnEdited(m_rotationEdit, this, [this](const QString& typed) { React(m_logic.OnRotationFocusLost(typed)); });
    // While dragging, the logic is updated and the edit reshown through SetText, so the text is
    // not counted as a user edit; only the release emits a reaction.
    m_rotationSlider = MakeRotationSlider(
        area,
        [this](int position) {
            m_logic.OnRotationSliderMoved(position);
            SetText(m_rotationEdit, m_logic.RotationText());
        },
        [this](int position) { React(m_logic.OnRotationSliderReleased(position)); });
    auto* rotation = new QFormLayout;
    rotation->addRow(tr("Rotation:"), m_rotationEdit);
    layout->addLayout(rotation);
    layout->addWidget(m_rotationSlider);

    // Same split as the rotation slider: moves update the logic silently, the release emits a
    // reaction.
    m_transparency = new CTransparencyRow(kTextSliderMax, area);
    connect(m_transparency, &CTransparencyRow::moved, this,
            [this](int position) { m_logic.OnTransparencySliderMoved(position); });
    connect(m_transparency, &CTransparencyRow::released, this,
            [this](int position) { React(m_logic.OnTransparencySliderReleased(position)); });
    layout->addWidget(m_transparency);

    m_shadow = new QCheckBox(tr("Show Shadow"), area);
    connect(m_shadow, &QCheckBox::clicked, this, [this](bool on) { React(m_logic.OnShadowChecked(on)); });
    m_shadowSettings = new QPushButton(QStringLiteral("..."), area);
    m_shadowSettings->setToolTip(tr("Shadow Settings"));
    m_shadowSettings->setAccessibleName(m_shadowSettings->toolTip());
    // Kept narrow: the width of four dots plus 16 pixels.
    m_shadowSettings->setMaximumWidth(m_shadowSettings->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    connect(m_shadowSettings, &QPushButton::clicked, this, [this] {
        // The dialog gets the logic's current shadow and a callback that returns the logic's
        // reaction to an accepted block.
        EditShadow(*this, m_sheet, m_logic.Shadow(),
                   [this](const ShadowBlock& block) { return m_logic.OnShadowDialogOk(block); });
    });
    auto* shadow = new QHBoxLayout;
    shadow->addWidget(m_shadow);
    shadow->addWidget(m_shadowSettings);
    shadow->addStretch();
    layout->addLayout(shadow);
    return area;
}

void CPropTextWidget::Refresh() {
    const QString text = TextForEditing(m_logic.Text());
    // The text is replaced only when it differs, so a refresh after each keystroke leaves the box
    // and its caret alone.
    if (m_text->toPlainText() != text) {
        // Keeps the caret where it was when the text shown changes under it.
        const QSignalBlocker block(m_text);
        const int caret = m_text->textCursor().position();
        m_text->setPlainText(text);
        QTextCursor cursor = m_text->textCursor();
        // The old caret is clamped to the new length: a caret at 12 with an 8-character text lands
        // at 8.
        cursor.setPosition(std::min<int>(caret, static_cast<int>(text.size())));
        m_text->setTextCursor(cursor);
    }

    const AlignmentLabels labels = m_logic.Labels();
    m_alignGroups[0]->setTitle(EngineText(labels.firstGroup));
    m_alignGroups[1]->setTitle(EngineText(labels.secondGroup));
    // checked[0] governs buttons 0 to 2 and checked[1] buttons 3 to 5; button i is checked when i
    // % 3 equals its group's value, e.g. button 4 when HorizontalAlign() is 1.
    const int checked[2] = {m_logic.VerticalAlign(), m_logic.HorizontalAlign()};
    for (std::size_t i = 0; i < 6; ++i) {
        QRadioButton* button = m_alignButtons[i];
        // Labels come from the logic each time, since they swap when the text is placed
        // vertically.
        button->setText(EngineText(i < 3 ? labels.firstButtons[i] : labels.secondButtons[i - 3]));
        const QSignalBlocker block(button);
        button->setChecked(checked[i / 3] == static_cast<int>(i % 3));
    }
    {
        const QSignalBlocker block(m_placeVertically);
        m_placeVertically->setChecked(m_logic.Vertical());
    }

    m_positionGroup->setTitle(m_logic.PositionGroupTitle());
    // The same flag also gates the rotation edit and slider below.
    const bool movable = m_logic.PositionEditsEnabled();
    for (int field = 0; field < 4; ++field) {
        QLineEdit* edit = m_position[static_cast<std::size_t>(field)];
        SetText(edit, m_logic.Position().Text(static_cast<CPositionSizeFields::Field>(field)));
        edit->setEnabled(movable);
    }
    {
        const QSignalBlocker block(m_lock);
        m_lock->setChecked(m_logic.Locked());
    }

    SetText(m_rotationEdit, m_logic.RotationText());
    m_rotationEdit->setEnabled(movable);
    m_rotationSlider->setEnabled(movable);
    // A refresh during a drag leaves the slider where the user holds it; otherwise the value is
    // set with signals blocked so it is not reported as a move.
    if (!m_rotationSlider->isSliderDown()) {
        const QSignalBlocker block(m_rotationSlider);
        m_rotationSlider->setValue(m_logic.RotationSliderPosition());
    }
    // Skipped while the transparency slider is held, for the same reason as the rotation slider.
    if (!m_transparency->Slider()->isSliderDown()) m_transparency->SetPosition(m_logic.TransparencySliderPosition());
    {
        const QSignalBlocker block(m_shadow);
        // Any non-zero shadow field counts as a shown shadow.
        m_shadow->setChecked(m_logic.Shadow().shadow != 0);
    }
}

// The editor's Unicode text, with "\n" line ends, is converted back to the element's encoding
// before it reaches the logic.
void CPropTextWidget::OnTextEdited() { React(m_logic.OnTextChanged(TextFromEditor(m_text->toPlainText()))); }

bool CPropTextWidget::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the text box ends the editor's typing step so the next keystroke starts a new undo
    // step; the event is passed on, not consumed.
    if (watched == m_text && event->type() == QEvent::FocusOut) m_sheet.EndTyping();
    return CPropertyPageWidget::eventFilter(watched, event);
}

void CPropTextWidget::OpenSymbols() {
    // The dialog starts from the logic's stored text; cancelling changes nothing.
    CTextEntryDlgWidget dialog(m_logic.Text(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    React(m_logic.OnSymbolsOk(dialog.Text()));
}

}  // namespace quillon
