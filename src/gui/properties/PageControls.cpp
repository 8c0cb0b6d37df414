#include "gui/properties/PageControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "properties/PropShape.h"

namespace quillon {

QComboBox* MakeDashStyleList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(DashStyleNames());
    return list;
}

void SetRowEnabled(QFormLayout& form, QWidget* field, bool on) {
    field->setEnabled(on);
    if (QWidget* label = form.labelForField(field)) label->setEnabled(on);
}

QLineEdit* MakeNumberEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(32);
    return edit;
}

void ShowText(QLineEdit& edit, const QString& text) {
    if (edit.text() != text) edit.setText(text);
}

}  // namespace quillon
