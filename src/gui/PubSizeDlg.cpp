/*
 * Builds the Change Publication Size dialog. Two radio buttons choose between swapping the card's
 * width and height and typing a new size. The size boxes and the unit list are enabled only while
 * the second button is checked. OK gathers the choice, both typed numbers and the unit into one
 * request, and closes only when the apply callback accepts it.
 */
#include "gui/PubSizeDlg.h"

#include "properties/PropertyUnits.h"
#include "view/CardResize.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace quillon {

CPubSizeDlg::CPubSizeDlg(QSize current, Apply apply, QWidget* parent)
    : QDialog(parent), m_applyRequest(std::move(apply)) {
    setWindowTitle(tr("Change Publication Size"));
    m_interchange = new QRadioButton(tr("Interchange width and height"), this);
    m_apply = new QRadioButton(tr("Apply a new size"), this);
    // The current size is shown divided by 100 with two decimals, so a width of 350 appears as
    // "3.50".
    m_width = new QLineEdit(QString::asprintf("%2.2f", current.width() / 100.0), this);
    m_height = new QLineEdit(QString::asprintf("%2.2f", current.height() / 100.0), this);
    m_unit = new QComboBox(this);
    m_unit->addItems({tr("Inch"), tr("cm")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPubSizeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_interchange, &QRadioButton::clicked, this, [this] { EnableTyping(false); });
    connect(m_apply, &QRadioButton::clicked, this, [this] { EnableTyping(true); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_interchange, 0, 0, 1, 4);
    grid->addWidget(m_apply, 1, 0, 1, 4);
    const std::pair<QString, QWidget*> titles[] = {{tr("Width"), m_width}, {tr("Height"), m_height}, {tr("Unit"), m_unit}};
    int column = 0;
    for (const auto& [title, control] : titles) {
        auto* label = new QLabel(title, this);
        label->setBuddy(control);
        grid->addWidget(label, 2, column++);
    }
    grid->addWidget(m_width, 3, 0);
    grid->addWidget(m_height, 3, 1);
    grid->addWidget(m_unit, 3, 2);
    grid->addWidget(new QLabel(tr(" [1\" = 2.54 cm]"), this), 3, 3);
    grid->addWidget(buttons, 4, 0, 1, 4);
    // Checking a button from code emits no clicked signal, so the start state of the boxes comes
    // from the direct EnableTyping call below.
    m_interchange->setChecked(true);
    m_interchange->setFocus();
    EnableTyping(false);
}

void CPubSizeDlg::EnableTyping(bool enable) {
    m_width->setEnabled(enable);
    m_height->setEnabled(enable);
    m_unit->setEnabled(enable);
}

void CPubSizeDlg::accept() {
    // Both numbers are parsed even when interchanging; the last field is true when the second unit
    // entry, cm, is chosen.
    const CardResizeRequest request{m_interchange->isChecked(), ParseTypedNumber(TypedNumberText(m_width->text())),
                                    ParseTypedNumber(TypedNumberText(m_height->text())),
                                    m_unit->currentIndex() == 1};
    // A false answer leaves the dialog open with the typed values for another try.
    if (m_applyRequest(request)) QDialog::accept();
}

}  // namespace quillon
