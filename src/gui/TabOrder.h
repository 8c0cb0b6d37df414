#pragma once
#include <QWidget>
#include <initializer_list>

namespace quillon {

// Tab visits `widgets` one after the other, in the order given (null entries are skipped).
inline void SetTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace quillon
