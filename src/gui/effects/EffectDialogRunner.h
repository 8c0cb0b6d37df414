#pragma once
#include <functional>
#include <memory>

#include "properties/PropImgEdit.h"

class QWidget;

namespace quillon {

class CEffectDlg;

// Opens the settings dialog of an effect, modally, near the mouse pointer.
class CEffectDialogRunner final : public IEffectDialogRunner {
public:
    explicit CEffectDialogRunner(QWidget* parent) : m_parent(parent) {}

    std::optional<EffectParams> Run(int code, const EffectParams& start,
                                    const std::function<void(const EffectParams&)>& preview) override;

    // The slider or edge dialog of the code; nullptr for an effect without settings.
    static std::unique_ptr<CEffectDlg> MakeDialog(int code, const EffectParams& start, QWidget* parent);

private:
    QWidget* m_parent;
};

}  // namespace quillon
