/*
 * Builds the modal choice between printing from the application and exporting a file. Two radio
 * buttons sit in a group, and the first is checked and focused at the start. A default
 * "Continue>>" button ends the dialog with the code of whichever button is checked. The window's
 * size is fixed to the finished layout's size hint.
 */
#include "gui/printing/PrintWays.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon {

CPrintWays::CPrintWays(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Print"));
    auto* group = new QGroupBox(tr("There are 2 ways to print your cards"), this);
    m_printHere = new QRadioButton(tr("&Print from this application"), group);
    m_exportFile = new QRadioButton(tr("&Export as PDF or Image file and print from it"), group);
    m_printHere->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    choices->addWidget(m_printHere);
    choices->addWidget(m_exportFile);

    auto* next = new QPushButton(tr("&Continue>>"), this);
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this,
            [this] { done(m_printHere->isChecked() ? kPrintHere : kExportFile); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(next);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    m_printHere->setFocus();
}

}  // namespace quillon
