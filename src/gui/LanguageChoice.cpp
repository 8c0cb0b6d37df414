/*
 * Builds the language row as one child widget with a grid: the label and the list share the first
 * row and the note sits under the list on the second. The list's current entry is kept in the
 * caller's `code` string.
 */
#include "gui/LanguageChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <algorithm>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include "app/UiLanguage.h"

namespace quillon {

QComboBox* AddLanguageChoice(QBoxLayout& layout, QString& code, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* label = new QLabel(QCoreApplication::translate("LanguageChoice", "&Language:"), row);
    auto* list = new QComboBox(row);
    list->addItem(QCoreApplication::translate("LanguageChoice", "The system's language"), QString());
    for (const UiLanguage& language : UiLanguages())
        list->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    // findData gives -1 for a code no entry carries, so such a code selects the system's entry at
    // index 0, while `code` keeps its old text until the user picks another entry.
    list->setCurrentIndex(std::max(0, list->findData(code)));
    label->setBuddy(list);
    // Connected after the first selection, so building the row never writes `code`. The lambda
    // holds `code` by reference, so that string must outlive the row.
    QObject::connect(list, &QComboBox::currentIndexChanged, row,
                     [list, &code](int index) { code = list->itemData(index).toString(); });
    auto* note = new QLabel(QCoreApplication::translate("LanguageChoice", "The language changes at the next start."),
                            row);
    note->setWordWrap(true);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label, 0, 0);
    grid->addWidget(list, 0, 1);
    grid->addWidget(note, 1, 1);
    grid->setColumnStretch(1, 1);
    layout.addWidget(row);
    return list;
}

}  // namespace quillon
