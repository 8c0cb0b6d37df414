#pragma once
#include <QDialog>

#include "effects/EffectParams.h"

class QBoxLayout;

namespace quillon {

// The common frame of the effect settings dialogs: the caption, OK and Cancel, and the
// values read from the controls. `previewRequested` asks to show the current values on
// the design.
class CEffectDlg : public QDialog {
    Q_OBJECT
public:
    virtual EffectParams Params() const = 0;
    // The edge dialog previews as soon as it opens.
    virtual bool PreviewsOnOpen() const { return false; }

Q_SIGNALS:
    void previewRequested();

protected:
    explicit CEffectDlg(QWidget* parent);
    void AddButtons(QBoxLayout& layout);
};

}  // namespace quillon
