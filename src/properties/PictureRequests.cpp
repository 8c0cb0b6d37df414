/*
 * Connects the picture edit requests to the first selected element when it is a picture. An effect
 * runs on a view of the picture's fields, and then the resulting pixels and size are written back.
 * A backup copy of the pixels can be kept and later restored around a settings dialog. An undo
 * step is recorded only for codes from 2000 up, and only while no backup is held.
 */
#include "properties/PictureRequests.h"

#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "document/UndoStepRecorder.h"

namespace quillon {

EffectStatus CPictureEffects::Apply(CBtImage& p, int code, const EffectParams& params) {
    // Only the picture and its pixel size are copied back from the target once the effect has run.
    EffectTarget target{p.m_picture, p.m_pixelWidth, p.m_pixelHeight, p.m_backup,
                        p.m_hasBackup == 1, p.m_hasTransparency != 0, p.m_transparency};
    const EffectStatus status = ApplyPictureEffect(target, code, params);
    p.m_picture = std::move(target.picture);
    p.m_pixelWidth = target.pixelWidth;
    p.m_pixelHeight = target.pixelHeight;
    return status;
}

void SaveBackup(CBtImage& p) {
    // QImage::copy() takes a deep copy, so later effects on m_picture leave the backup as it was.
    p.m_backup = p.m_picture.copy();
    p.m_hasBackup = 1;
}

void RestoreBackup(CBtImage& p) {
    if (p.m_hasBackup != 1)
        return;
    p.m_picture = p.m_backup;
    // Width and height are read from the restored image, so any size change made since the backup
    // is undone as well.
    p.m_pixelWidth = p.m_picture.width();
    p.m_pixelHeight = p.m_picture.height();
    p.m_backup = QImage();
    p.m_hasBackup = 0;
}

CBtImage* CPictureRequests::SelectedPicture() const {
    // dynamic_cast yields nullptr when the first selected element is not a picture, and callers
    // then skip the effect.
    return m_doc.Selection().empty() ? nullptr : dynamic_cast<CBtImage*>(m_doc.Selection().front());
}

EffectStatus CPictureRequests::ApplyEffect(int code, const EffectParams& params) {
    if (m_doc.Selection().empty())
        return EffectStatus::Ignored;
    EffectStatus status = EffectStatus::Ignored;
    if (CBtImage* picture = SelectedPicture()) {
        // A held backup means a settings dialog is previewing, so no step is recorded for it;
        // codes below 2000 never record one here.
        if (code >= 2000 && picture->m_hasBackup != 1)
            m_undo.RecordUndoStep(true);
        status = m_effects.Apply(*picture, code, params);
    }
    // The document is marked modified and repainted even when the first selected element is not a
    // picture.
    m_doc.SetModified();
    m_doc.UpdateAllViews();
    return status;
}

void CPictureRequests::Backup(int value) {
    if (m_doc.Selection().empty())
        return;
    if (CBtImage* picture = SelectedPicture()) {
        if (value == 1)
            SaveBackup(*picture);
        else if (value == 0)
            RestoreBackup(*picture);
    }
    m_doc.UpdateAllViews();
}

}  // namespace quillon
