#pragma once
#include "effects/EffectParams.h"
#include "effects/PictureEffect.h"

namespace quillon {

class CBtImage;
class CQuillonDoc;
class IUndoStepRecorder;

// The picture effect functions as the requests use them.
class IPictureEffects {
public:
    virtual ~IPictureEffects() = default;
    virtual EffectStatus Apply(CBtImage& picture, int code, const EffectParams& params) = 0;
};

// The effects of the effects library, run on the picture's fields.
class CPictureEffects final : public IPictureEffects {
public:
    EffectStatus Apply(CBtImage& picture, int code, const EffectParams& params) override;
};

// The two requests by which the picture edit panel and its dialogs reach the selected
// picture of the active design.
class IPictureRequestSink {
public:
    virtual ~IPictureRequestSink() = default;
    // Applies an effect (previews included).
    virtual EffectStatus ApplyEffect(int code, const EffectParams& params) = 0;
    // 1 keeps a backup of the pixels, 0 puts it back and drops it, -1 does nothing.
    virtual void Backup(int value) = 0;
};

// The design view's handling of the requests, on the first element of the selection.
class CPictureRequests final : public IPictureRequestSink {
public:
    CPictureRequests(CQuillonDoc& doc, IUndoStepRecorder& undo, IPictureEffects& effects)
        : m_doc(doc), m_undo(undo), m_effects(effects) {}

    // While a backup is held (a settings dialog is open) no undo step is recorded, so
    // previews leave no trace in the history; otherwise one step with copied pixels.
    EffectStatus ApplyEffect(int code, const EffectParams& params) override;
    void Backup(int value) override;

private:
    CBtImage* SelectedPicture() const;

    CQuillonDoc& m_doc;
    IUndoStepRecorder& m_undo;
    IPictureEffects& m_effects;
};

// The picture's own backup operations.
void SaveBackup(CBtImage& picture);
// Does nothing when no backup is held.
void RestoreBackup(CBtImage& picture);

}  // namespace quillon
