/*
 * Gives each design view its own accessible interface: a factory registered with Qt wraps the view
 * in a canvas-role object whose texts come from the view's AccessibleName and
 * AccessibleDescription.
 */
#include "gui/QuillonViewAccessible.h"

#include <QAccessibleWidget>

#include "gui/QuillonView.h"

namespace quillon {

namespace {

class CQuillonViewAccessible : public QAccessibleWidget {
public:
    explicit CQuillonViewAccessible(CQuillonView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        const auto* view = static_cast<const CQuillonView*>(widget());
        switch (t) {
        case QAccessible::Name: return view->AccessibleName();
        case QAccessible::Description:
        // Value and Description give the same text, so either query hears the selection.
        case QAccessible::Value: return view->AccessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* DesignViewInterface(const QString&, QObject* object) {
    auto* view = qobject_cast<CQuillonView*>(object);
    return view ? new CQuillonViewAccessible(view) : nullptr;
}

}  // namespace

void InstallDesignViewAccessibility() {
    // The static is initialised once, so repeated calls register the factory only once.
    static const bool installed = (QAccessible::installFactory(DesignViewInterface), true);
    (void)installed;
}

}  // namespace quillon
