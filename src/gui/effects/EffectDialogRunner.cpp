/*
 * Chooses an effect's settings dialog by code, trying the edge dialog before the slider dialog,
 * and runs it modally near the mouse pointer. Each previewRequested calls the preview callback
 * with the dialog's current parameters. An accepted dialog returns its parameters; a cancel, or a
 * code without a dialog, returns nullopt.
 */
#include "gui/effects/EffectDialogRunner.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "gui/effects/EdgeEffectsDlg.h"
#include "gui/effects/SliderOneDlg.h"

namespace quillon {

std::unique_ptr<CEffectDlg> CEffectDialogRunner::MakeDialog(int code, const EffectParams& start, QWidget* parent) {
    if (const EdgeDialogSetup edge = EdgeDialogFor(code); edge.valid)
        return std::make_unique<CEdgeEffectsDlg>(edge, start, parent);
    if (const SliderDialogSetup sliders = SliderDialogFor(code); sliders.count > 0)
        return std::make_unique<CSliderOneDlg>(sliders, start, parent);
    return nullptr;
}

std::optional<EffectParams> CEffectDialogRunner::Run(int code, const EffectParams& start,
                                                     const std::function<void(const EffectParams&)>& preview) {
    std::unique_ptr<CEffectDlg> dialog = MakeDialog(code, start, m_parent);
    if (!dialog) return std::nullopt;
    CEffectDlg* dlg = dialog.get();
    // The lambda holds preview by reference; the dialog, and with it this connection, is destroyed
    // when Run returns.
    QObject::connect(dlg, &CEffectDlg::previewRequested, dlg, [dlg, &preview] { preview(dlg->Params()); });

    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    // Falls back to the primary screen when the pointer is on no screen; if there is no screen at
    // all, the dialog is not moved.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) dlg->move(EffectDialogPosition(pointer, screen->availableGeometry()));

    // A dialog that asks for it gets one preview before exec, so the effect shows as soon as it
    // opens.
    if (dlg->PreviewsOnOpen()) preview(dlg->Params());
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->Params();
}

}  // namespace quillon
