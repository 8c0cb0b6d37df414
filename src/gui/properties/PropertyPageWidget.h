#pragma once
#include <QWidget>

#include "properties/PageReaction.h"

namespace quillon {

// One tab of the property window: thin controls over a page's logic object. The
// controls are rebuilt from the page's data by Refresh (after a load or an apply);
// user actions go to the logic object, and what it asks for is passed on as `reacted`.
class CPropertyPageWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void Refresh() = 0;

Q_SIGNALS:
    void reacted(quillon::PageReaction reaction);
};

}  // namespace quillon
