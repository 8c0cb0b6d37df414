#pragma once
#include <map>
#include <vector>

#include "gui/properties/PropertyPageWidget.h"
#include "properties/PropImgEdit.h"

class QButtonGroup;
class QGroupBox;

namespace quillon {

class CLabel;
class CPropertySheetWidget;

// The "Image" page: a choice of effect group and one clickable label per effect of the
// group. A click runs the effect, through its settings dialog where it has one, on the
// first selected picture of the sheet's active design.
class CPropImgEditWidget final : public CPropertyPageWidget {
    Q_OBJECT
public:
    CPropImgEditWidget(CPropertySheetWidget& sheet, QWidget* parent);

    void Refresh() override;

    CPropImgEdit& Logic() { return m_logic; }
    QGroupBox* EffectsBox() const { return m_box; }
    // The label of an effect code, or nullptr.
    CLabel* EffectLabel(int code) const;

private:
    void ChooseGroup(CPropImgEdit::Group group);
    void RunEffect(int code);

    CPropertySheetWidget& m_sheet;
    CPropImgEdit m_logic;
    QButtonGroup* m_groups;
    QGroupBox* m_box;
    std::map<int, CLabel*> m_labels;
    std::map<CPropImgEdit::Group, std::vector<CLabel*>> m_labelsOfGroup;
};

}  // namespace quillon
