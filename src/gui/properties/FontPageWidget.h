#pragma once
#include <QStringList>

#include "gui/properties/PropertyPageWidget.h"

class QCheckBox;
class QComboBox;

namespace quillon {

class CColorButton;
class CFontPage;

// The Font tab of a text element: face, style, size, effects and colour. A new choice,
// a list left after typing or an effect clicked rebuilds the font and applies it.
class CFontPageWidget : public CPropertyPageWidget {
    Q_OBJECT
public:
    explicit CFontPageWidget(CFontPage& logic, QWidget* parent = nullptr);

    void Refresh() override;

    // The installed font families, sorted, each once, without foundry suffixes.
    static QStringList InstalledFaces();

    QComboBox* FaceList() const { return m_face; }
    QComboBox* StyleList() const { return m_style; }
    QComboBox* SizeList() const { return m_size; }
    QCheckBox* StrikeOutBox() const { return m_strikeOut; }
    QCheckBox* UnderlineBox() const { return m_underline; }
    CColorButton* ColorButton() const { return m_color; }

private:
    void React(PageReaction reaction) { Q_EMIT reacted(reaction); }
    // Rebuilds the working font from the controls; only when `always` or something differs
    // from what the page holds, so leaving an untouched list records no undo step.
    void FontControlsChanged(bool always);

    CFontPage& m_logic;
    QComboBox* m_face;
    QComboBox* m_style;
    QComboBox* m_size;
    QCheckBox* m_strikeOut;
    QCheckBox* m_underline;
    CColorButton* m_color;
};

}  // namespace quillon
