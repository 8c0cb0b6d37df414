#include "gui/LanguageChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <algorithm>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include "app/UiLanguage.h"

namespace quillon {

QComboBox* AddLanguageChoice(QBoxLayout& layout, QString& code, QWidget* parent) {
    auto* group = new QGroupBox(QCoreApplication::translate("LanguageChoice", "Language"), parent);
    auto* list = new QComboBox(group);
    list->addItem(QCoreApplication::translate("LanguageChoice", "The system's language"), QString());
    for (const UiLanguage& language : UiLanguages())
        list->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    list->setCurrentIndex(std::max(0, list->findData(code)));
    list->setAccessibleName(group->title());
    QObject::connect(list, &QComboBox::currentIndexChanged, group,
                     [list, &code](int index) { code = list->itemData(index).toString(); });
    auto* note = new QLabel(QCoreApplication::translate("LanguageChoice", "The language changes at the next start."),
                            group);
    note->setWordWrap(true);
    auto* rows = new QVBoxLayout(group);
    rows->addWidget(list);
    rows->addWidget(note);
    layout.addWidget(group);
    return list;
}

}  // namespace quillon
