#pragma once
#include <QPushButton>
#include <QToolButton>

#include <functional>

#include "gui/properties/PropertyPageWidget.h"
#include "gui/properties/ShadowDialog.h"
#include "gui/properties/TransparencyRow.h"

namespace quillon {

class CPropertySheetWidget;

// Wires the controls the Style and Line pages share: the shadow "..." button, the
// transparency row and Apply. Each first takes what was typed into the page's other
// controls, then asks the page logic and passes its reaction on.
template <class Page>
void ConnectShadowTransparencyApply(CPropertyPageWidget& widget, Page& page, CPropertySheetWidget& sheet,
                                    QToolButton* shadowButton, CTransparencyRow* transparency, QPushButton* apply,
                                    std::function<void()> takeControls) {
    QObject::connect(shadowButton, &QToolButton::clicked, &widget, [&widget, &page, &sheet, takeControls] {
        EditShadow(widget, sheet, page.Shadow(), [&page, takeControls](const ShadowBlock& block) {
            takeControls();
            return page.OnShadowDialogOk(block);
        });
    });
    QObject::connect(transparency, &CTransparencyRow::moved, &widget,
                     [&page](int p) { page.OnTransparencySliderMoved(p); });
    QObject::connect(transparency, &CTransparencyRow::released, &widget, [&widget, &page, takeControls](int p) {
        takeControls();
        Q_EMIT widget.reacted(page.OnTransparencySliderReleased(p));
    });
    QObject::connect(apply, &QPushButton::clicked, &widget, [&widget, &page, takeControls] {
        takeControls();
        Q_EMIT widget.reacted(page.OnApply());
    });
}

}  // namespace quillon
