/*
 * Builds the Font property page over a CFontPage that holds the state. The page has editable face
 * and size lists, a fixed style list, effect check boxes, a CColorButton and an Apply button. Each
 * user action goes to the matching CFontPage handler, and the PageReaction it returns is
 * re-emitted through reacted. Refresh copies the page's values back into the controls with signals
 * blocked, so filling the controls never calls the handlers again.
 */
#include "gui/properties/FontPageWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/EngineText.h"
#include "gui/properties/ColorButton.h"
#include "properties/FontPage.h"

namespace quillon {

namespace {

QComboBox* MakeList(const QStringList& items, bool editable, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(editable);
    // Typed text is never added to the list, so each list keeps its fixed items.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(16);
    list->addItems(items);
    return list;
}

// The style list shows the styles translated; the page keeps them in English.
QStringList ShownStyles() {
    QStringList shown;
    for (const QString& style : CFontPage::StyleChoices())
        shown << EngineText(style);
    return shown;
}

void SetListText(QComboBox* list, const QString& text) {
    // Signals are blocked so that setting the text from Refresh raises no activated or editing
    // signals.
    const QSignalBlocker block(list);
    // MatchFixedString compares case-insensitively and gives -1 when nothing matches.
    const int index = list->findText(text, Qt::MatchFixedString);
    if (list->isEditable()) {
        list->setCurrentIndex(index);
        // An editable list shows the text even when it is not one of the items, with no item
        // selected.
        list->setEditText(text);
    } else {
        // A fixed list cannot show an unknown text, so it falls back to its first item.
        list->setCurrentIndex(std::max(index, 0));
    }
}

QLabel* Label(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

QStringList CFontPageWidget::InstalledFaces() {
    // Families found twice get a " [foundry]" suffix; the face name a text keeps is the
    // family alone, which fontconfig resolves.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList faces;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are left out of the list.
        if (QFontDatabase::isPrivateFamily(family)) continue;
        faces << QString(family).remove(foundry);
    }
    // Sorting only sets the order; removeDuplicates drops repeats wherever they are, so "Sans [A]"
    // and "Sans [B]" end as one "Sans".
    faces.sort(Qt::CaseInsensitive);
    faces.removeDuplicates();
    return faces;
}

CFontPageWidget::CFontPageWidget(CFontPage& logic, QWidget* parent) : CPropertyPageWidget(parent), m_logic(logic) {
    m_face = MakeList(InstalledFaces(), true, this);
    m_face->setMinimumContentsLength(8);
    m_face->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_style = MakeList(ShownStyles(), false, this);
    m_size = MakeList(CFontPage::SizeChoices(), true, this);
    // The length of the size text is capped by CFontPage::kMaxSizeTextLength.
    m_size->lineEdit()->setMaxLength(CFontPage::kMaxSizeTextLength);
    m_size->setMinimumContentsLength(3);
    m_size->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (QComboBox* list : {m_face, m_style, m_size}) {
        // A choice from the drop-down always rebuilds the font; leaving an edited field rebuilds
        // it only when the text differs.
        connect(list, &QComboBox::activated, this, [this] { FontControlsChanged(true); });
        if (list->isEditable())
            connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this] { FontControlsChanged(false); });
    }

    auto* effects = new QGroupBox(tr("Effects"), this);
    m_strikeOut = new QCheckBox(tr("Stri&keout"), effects);
    m_underline = new QCheckBox(tr("&Underline"), effects);
    auto* effectsRow = new QHBoxLayout(effects);
    effectsRow->addWidget(m_strikeOut);
    effectsRow->addWidget(m_underline);
    effectsRow->addStretch();
    for (QCheckBox* box : {m_strikeOut, m_underline})
        connect(box, &QCheckBox::clicked, this, [this] { FontControlsChanged(true); });

    m_color = new CColorButton(CFontPage::kDefaultTextColor, this);
    connect(m_color, &CColorButton::colorChosen, this,
            [this](ColorChoice choice) { React(m_logic.OnColorChosen(choice)); });
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(Label(tr("Font Color:"), m_color, this));
    colorRow->addWidget(m_color);
    colorRow->addStretch();

    auto* tip = new QGroupBox(tr("Tip:"), this);
    auto* tipText = new QLabel(tr("Some fonts\nmay work on \nBold Italic"), tip);
    (new QVBoxLayout(tip))->addWidget(tipText);

    auto* apply = new QPushButton(tr("Apply"), this);
    connect(apply, &QPushButton::clicked, this, [this] { React(m_logic.OnApply()); });

    auto* grid = new QGridLayout(this);
    // Alt+F stays with the main window's File menu: a mnemonic on a docked page would
    // make that key ambiguous whenever the page is shown.
    grid->addWidget(Label(tr("Font:"), m_face, this), 0, 0, 1, 2);
    grid->addWidget(m_face, 1, 0, 1, 2);
    grid->addWidget(Label(tr("Font St&yle:"), m_style, this), 2, 0);
    grid->addWidget(Label(tr("&Size:"), m_size, this), 2, 1);
    grid->addWidget(m_style, 3, 0);
    grid->addWidget(m_size, 3, 1);
    grid->addWidget(effects, 4, 0, 1, 2);
    grid->addLayout(colorRow, 5, 0, 1, 2);
    grid->addWidget(tip, 6, 0, 1, 2);
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(apply);
    grid->addLayout(applyRow, 7, 0, 1, 2);
    // The face and style column gets three parts of the spare width to the size column's two, and
    // the empty row 8 takes the spare height so the controls stay at the top.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(8, 1);
    Refresh();
}

void CFontPageWidget::Refresh() {
    SetListText(m_face, m_logic.FaceName());
    {
        const QSignalBlocker block(m_style);
        // The page keeps the style in English, so its index in StyleChoices selects the translated
        // entry; an unknown style selects the first.
        m_style->setCurrentIndex(std::max<int>(CFontPage::StyleChoices().indexOf(m_logic.StyleText()), 0));
    }
    SetListText(m_size, m_logic.SizeText());
    for (auto [box, on] : {std::pair{m_strikeOut, m_logic.StrikeOut()}, std::pair{m_underline, m_logic.Underline()}}) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    // SetColor only updates the swatch and emits no colorChosen, so a refresh records nothing.
    m_color->SetColor(m_logic.TextColor());
}

void CFontPageWidget::FontControlsChanged(bool always) {
    const QString face = m_face->currentText();
    const QString size = m_size->currentText();
    // The shown index maps back to the English style; an index out of range gives an empty string.
    const QString style = CFontPage::StyleChoices().value(m_style->currentIndex());
    const bool strikeOut = m_strikeOut->isChecked();
    const bool underline = m_underline->isChecked();
    // Only face, size and style are compared here; strikeout and underline changes arrive with
    // `always` set.
    if (!always && face == m_logic.FaceName() && size == m_logic.SizeText() && style == m_logic.StyleText())
        return;
    React(m_logic.OnFontControlsChanged(face, size, style, strikeOut, underline));
}

}  // namespace quillon
