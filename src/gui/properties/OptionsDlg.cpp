/*
 * Builds the Options dialog over a COptionsGeneral page held by reference. Each control writes its
 * value into the page as soon as it is used, so the page already holds every choice when exec
 * returns and the caller decides whether to take it over. The Display Grid box re-runs
 * EnableGridControls, which enables the grid colour and size from the page's GridControlsEnabled.
 */
#include "gui/properties/OptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include "gui/LanguageChoice.h"
#include "gui/properties/ColorPickerCombo.h"
#include "properties/OptionsGeneral.h"

namespace quillon {

namespace {

// Two radio buttons in a titled group, the first or second checked; `chosen` gets 0 or 1.
QGroupBox* RadioPair(const QString& title, QRadioButton* first, QRadioButton* second, int checked,
                     std::function<void(int)> chosen, QWidget* parent) {
    // Both buttons are reparented into the group, and radio buttons are exclusive among siblings,
    // so checking one unchecks the other.
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    for (QRadioButton* button : {first, second}) {
        button->setParent(group);
        row->addWidget(button);
    }
    row->addStretch();
    (checked == 0 ? first : second)->setChecked(true);
    // Only the first button is watched: toggled fires when it is checked and when it is unchecked
    // by a click on the second, so on gives 0 and off gives 1.
    QObject::connect(first, &QRadioButton::toggled, group, [chosen](bool on) { chosen(on ? 0 : 1); });
    return group;
}

}  // namespace

COptionsDlg::COptionsDlg(COptionsGeneral& page, QWidget* parent) : QDialog(parent), m_page(page) {
    setWindowTitle(tr("Options"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(MakeGeneralPage(), tr("General"));
    tabs->tabBar()->setAccessibleName(tr("Option pages"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Runs after the page is built, since the grid colour and size pointers are null before
    // MakeGeneralPage; this gives them their starting enabled state from the loaded values.
    EnableGridControls();
    m_background->setFocus();
}

QWidget* COptionsDlg::MakeGeneralPage() {
    auto* general = new QWidget(this);

    auto* background = new QGroupBox(tr("Background Color"), general);
    m_background = new CColorPickerCombo(background);
    // The value is set before the connection is made, so setting it cannot write back into the
    // page.
    m_background->SetColor(m_page.backgroundColor);
    m_background->setAccessibleName(background->title());
    connect(m_background, &CColorPickerCombo::colorChosen, this, [this](QRgb c) { m_page.backgroundColor = c; });
    auto* note = new QLabel(
        tr("[To See background color, you may have to remove background image, if any.]"), background);
    note->setWordWrap(true);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->addWidget(m_background);
    backgroundLayout->addWidget(note);

    auto* grid = new QGroupBox(tr("Grid"), general);
    m_displayGrid = new QCheckBox(tr("Display &Grid"), grid);
    m_displayGrid->setChecked(m_page.displayGrid);
    // clicked fires only on user action, so the setChecked above does not re-enter this handler.
    connect(m_displayGrid, &QCheckBox::clicked, this, [this](bool on) {
        m_page.displayGrid = on;
        EnableGridControls();
    });
    m_gridColor = new CColorPickerCombo(grid);
    m_gridColor->SetColor(m_page.gridColor);
    connect(m_gridColor, &CColorPickerCombo::colorChosen, this, [this](QRgb c) { m_page.gridColor = c; });
    m_gridSize = new QComboBox(grid);
    m_gridSize->addItems(COptionsGeneral::GridSizeChoices());
    // If the page's grid size text is not one of the choices, findText gives -1 and the list shows
    // no item; the page keeps its text until the user picks one.
    m_gridSize->setCurrentIndex(m_gridSize->findText(m_page.gridSizeText));
    connect(m_gridSize, &QComboBox::currentTextChanged, this, [this](const QString& t) { m_page.gridSizeText = t; });
    m_dotted = new QRadioButton(tr("&Dotted Grid"));
    m_solid = new QRadioButton(tr("S&olid Grid"));
    // A grid type of 0 checks Dotted; any other value checks Solid. A choice writes 0 or 1.
    auto* gridType = RadioPair(tr("Grid Type"), m_dotted, m_solid, m_page.gridType == 0 ? 0 : 1,
                               [this](int type) { m_page.gridType = type; }, grid);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->addWidget(m_displayGrid, 0, 0, 1, 2);
    auto* gridColorLabel = new QLabel(tr("Grid &Color"), grid);
    gridColorLabel->setBuddy(m_gridColor);
    gridLayout->addWidget(gridColorLabel, 1, 0);
    gridLayout->addWidget(m_gridColor, 1, 1);
    auto* gridSizeLabel = new QLabel(tr("Grid Si&ze"), grid);
    gridSizeLabel->setBuddy(m_gridSize);
    gridLayout->addWidget(gridSizeLabel, 2, 0);
    gridLayout->addWidget(m_gridSize, 2, 1);
    gridLayout->addWidget(gridType, 3, 0, 1, 2);
    gridLayout->setColumnStretch(1, 1);

    m_innerBorder = new QCheckBox(tr("Display &Inner Border"), general);
    m_innerBorder->setChecked(m_page.innerBorder);
    connect(m_innerBorder, &QCheckBox::clicked, this, [this](bool on) { m_page.innerBorder = on; });
    m_showTip = new QCheckBox(tr("Show &Tip at Startup"), general);
    m_showTip->setChecked(m_page.showTip);
    connect(m_showTip, &QCheckBox::clicked, this, [this](bool on) { m_page.showTip = on; });
    m_inch = new QRadioButton(tr("Imperial &Units (inch)"));
    m_cm = new QRadioButton(tr("&Metric Units (cm)"));
    // Any non-zero unit checks the cm button; the page's unit only becomes 0 or 1 once the user
    // picks a button.
    auto* unit = RadioPair(tr("Measurement Unit"), m_inch, m_cm, m_page.unitType != 0 ? 1 : 0,
                           [this](int type) { m_page.unitType = type; }, general);

    auto* spelling = new QGroupBox(tr("Spell Check"), general);
    m_spellLanguage = new QComboBox(spelling);
    m_spellLanguage->addItems(m_page.spellLanguages);
    // A stored language that is not installed gives index -1, so nothing is selected and the
    // page's language stays unchanged until a pick.
    m_spellLanguage->setCurrentIndex(m_spellLanguage->findText(m_page.spellLanguage));
    // With no installed dictionaries the list is empty and disabled.
    m_spellLanguage->setEnabled(!m_page.spellLanguages.isEmpty());
    connect(m_spellLanguage, &QComboBox::currentTextChanged, this,
            [this](const QString& language) { m_page.spellLanguage = language; });
    auto* spellingLayout = new QHBoxLayout(spelling);
    auto* dictionaryLabel = new QLabel(tr("Dictio&nary"), spelling);
    dictionaryLabel->setBuddy(m_spellLanguage);
    spellingLayout->addWidget(dictionaryLabel);
    spellingLayout->addWidget(m_spellLanguage, 1);

    auto* layout = new QVBoxLayout(general);
    layout->addWidget(background);
    layout->addWidget(grid);
    layout->addWidget(m_innerBorder);
    layout->addWidget(unit);
    layout->addWidget(m_showTip);
    layout->addWidget(spelling);
    // AddLanguageChoice puts the interface language control into this layout and returns its list,
    // which writes the page's uiLanguage.
    m_uiLanguage = AddLanguageChoice(*layout, m_page.uiLanguage, general);
    layout->addStretch();
    // The unit buttons join the chain when their group is made, after "Show Tip at Startup".
    setTabOrder(m_innerBorder, m_inch);
    setTabOrder(m_inch, m_cm);
    setTabOrder(m_cm, m_showTip);
    return general;
}

// Called once at construction and after each Display Grid click.
void COptionsDlg::EnableGridControls() {
    const bool on = m_page.GridControlsEnabled();
    m_gridColor->setEnabled(on);
    m_gridSize->setEnabled(on);
}

}  // namespace quillon
