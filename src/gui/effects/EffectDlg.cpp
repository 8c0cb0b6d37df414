/*
 * Gives the effect dialogs their shared caption and an OK/Cancel row; AddButtons wires OK to
 * accept and Cancel to reject, then locks the dialog's size to its layout.
 */
#include "gui/effects/EffectDlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>

namespace quillon {

CEffectDlg::CEffectDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Image  Edit"));
}

void CEffectDlg::AddButtons(QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout.addWidget(buttons);
    // A fixed size constraint makes the dialog take its layout's size hint, so the user cannot
    // resize it and it follows the rows it holds.
    layout.setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quillon
