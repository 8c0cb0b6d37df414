/*
 * Small builders and helpers used by the shape and line property pages. They make the dash style
 * list, number edits and the rotation slider, and set Tab chains and form row states.
 */
#include "gui/properties/PageControls.h"

#include "gui/EngineText.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QSlider>

#include "properties/PropShape.h"

namespace quillon {

QComboBox* MakeDashStyleList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    // Item index follows the order of DashStyleNames, each shown through EngineText.
    for (const QString& name : DashStyleNames()) list->addItem(EngineText(name));
    return list;
}

void SetRowEnabled(QFormLayout& form, QWidget* field, bool on) {
    field->setEnabled(on);
    // labelForField gives null for a field added without a label, and then only the field changes.
    if (QWidget* label = form.labelForField(field)) label->setEnabled(on);
}

QLineEdit* MakeNumberEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(32);
    return edit;
}

void SetTabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Links neighbours pairwise: {a, b, c} sets a before b and b before c; with zero or one
        // widget nothing is set.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void ShowText(QLineEdit& edit, const QString& text) {
    if (edit.text() != text) edit.setText(text);
}

QSlider* MakeRotationSlider(QWidget* parent, std::function<void(int)> moved, std::function<void(int)> released) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(-180, 180);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTickInterval(20);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setAccessibleName(QCoreApplication::translate("PageControls", "Rotation in degrees"));
    // The parent is the connection context, so these slots end with the parent.
    QObject::connect(slider, &QSlider::sliderMoved, parent, std::move(moved));
    QObject::connect(slider, &QSlider::sliderReleased, parent, [slider, released] { released(slider->value()); });
    // valueChanged also fires during a drag; the isSliderDown test keeps a drag from reporting
    // release each step. Any programmatic setValue also reaches `released` unless the slider's
    // signals are blocked.
    QObject::connect(slider, &QSlider::valueChanged, parent, [slider, released](int position) {
        if (!slider->isSliderDown()) released(position);
    });
    return slider;
}

}  // namespace quillon
