#pragma once
#include "properties/PictureRequests.h"

class QWidget;

namespace quillon {

class CDesignEditor;

// The picture edit page's requests carried out on the first selected element of a
// design editor, when it is a logo or photo. An effect on a picture without a backup
// records one undo step with copied pixels; previews, made while a backup is held, record
// none. A failing effect is reported in a message box over `parent`.
class CEditorPictureRequests final : public IPictureRequestSink {
public:
    CEditorPictureRequests(CDesignEditor& editor, QWidget* parent) : m_editor(editor), m_parent(parent) {}

    EffectStatus ApplyEffect(int code, const EffectParams& params) override;
    void Backup(int value) override;

private:
    CDesignEditor& m_editor;
    QWidget* m_parent;
    CPictureEffects m_effects;
};

}  // namespace quillon
