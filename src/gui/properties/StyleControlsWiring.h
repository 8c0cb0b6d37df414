#pragma once
#include <QPushButton>
#include <QToolButton>

#include <functional>

#include "gui/properties/PropertyPageWidget.h"
#include "gui/properties/ShadowDialog.h"
#include "gui/properties/TransparencyRow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;

namespace quillon {

class CColorButton;
class CPropertySheetWidget;
class CStepSpinBox;

// The rows the Style and Line pages share: a group with the colour, width and style of
// the border or line; the shadow check box with its "..." settings button; the
// transparency row; and Apply in a row of its own.
struct StyleRows {
    QGroupBox* stroke;
    CColorButton* color;
    CStepSpinBox* width;
    QComboBox* style;
    QCheckBox* shadow;
    QToolButton* shadowButton;
    QHBoxLayout* shadowRow;
    CTransparencyRow* transparency;
    QPushButton* apply;
    QHBoxLayout* applyRow;
};

// The captions of the shared rows on one page, marked with QT_TRANSLATE_NOOP("StyleRows", ...).
struct StyleRowTexts {
    const char* group;
    const char* color;
    const char* width;
    const char* style;
    const char* shadow;  // the check box's own text; the page may set it later
};

StyleRows MakeStyleRows(QWidget* page, const StyleRowTexts& texts, int minWidth, int maxWidth);

// Connects a control's signal so that the page first takes what was typed into its other
// controls, then passes on the reaction `react` returns for the signal's arguments.
template <class Sender, class Owner, class... Args, class React>
void ConnectReaction(CPropertyPageWidget& widget, Sender* sender, void (Owner::*signal)(Args...),
                     std::function<void()> takeControls, React react) {
    QObject::connect(sender, signal, &widget, [&widget, takeControls, react](Args... args) {
        takeControls();
        Q_EMIT widget.reacted(react(args...));
    });
}

// Wires the shared rows whose reactions both pages take alike: the shadow "..." button,
// the transparency row and Apply.
template <class Page>
void ConnectShadowTransparencyApply(CPropertyPageWidget& widget, Page& page, CPropertySheetWidget& sheet,
                                    const StyleRows& rows, std::function<void()> takeControls) {
    QObject::connect(rows.shadowButton, &QToolButton::clicked, &widget, [&widget, &page, &sheet, takeControls] {
        EditShadow(widget, sheet, page.Shadow(), [&page, takeControls](const ShadowBlock& block) {
            takeControls();
            return page.OnShadowDialogOk(block);
        });
    });
    QObject::connect(rows.transparency, &CTransparencyRow::moved, &widget,
                     [&page](int p) { page.OnTransparencySliderMoved(p); });
    ConnectReaction(widget, rows.transparency, &CTransparencyRow::released, takeControls,
                    [&page](int p) { return page.OnTransparencySliderReleased(p); });
    ConnectReaction(widget, rows.apply, &QPushButton::clicked, takeControls,
                    [&page](bool) { return page.OnApply(); });
}

}  // namespace quillon
