#pragma once
#include <QRgb>
#include <QString>

#include "app/DisplayUnit.h"
#include "elements/Element.h"
#include "properties/PageReaction.h"
#include "properties/PropertyUnits.h"
#include "properties/ShadowBlock.h"

namespace quillon {

// The Line page: every property of a straight line, its two ends given as the four
// edges of its rectangle.
class CPropLine {
public:
    enum Edge { Left, Top, Right, Bottom };
    static constexpr int kMinWidth = 1;
    static constexpr int kMaxWidth = 30;
    static constexpr const char* kInvalidLineMessage =
        QT_TRANSLATE_NOOP("Engine", "Invalid dimension for line. Please correct it.");

    void Load(const CElement& line, DisplayUnit unit);
    // Writes the page and reloads it from the line (the rectangle comes back normalised).
    void Write(CElement& line);

    PageReaction OnWidthSpin(bool up);
    void OnWidthTyped(const QString& text);
    void OnDashStyleChosen(int index);
    PageReaction OnLineType(int type);
    PageReaction OnShadowChecked(bool on);
    PageReaction OnLock(bool on);
    PageReaction OnColorChosen(ColorChoice choice);
    PageReaction OnShadowDialogOk(const ShadowBlock& block);
    // When the edits then describe a single point, `message` receives the text to show
    // and the edited edge moves half a unit on.
    PageReaction OnEdgeFocusLost(Edge edge, const QString& typed, QString* message = nullptr,
                                 const QLocale& locale = QLocale());
    void OnTransparencySliderMoved(int position) { m_transparencyPosition = position; }
    PageReaction OnTransparencySliderReleased(int position);
    PageReaction OnApply();

    QRgb LineColor() const { return m_lineColor; }
    int LineWidth() const { return m_lineWidth; }
    int DashStyle() const { return m_dashStyle; }
    int LineType() const { return m_lineType; }
    bool Locked() const { return m_locked; }
    bool EdgeEditsEnabled() const { return !m_locked; }
    const ShadowBlock& Shadow() const { return m_shadowBlock; }
    // The text shown for an edge, with the locale's decimal point.
    QString EdgeText(Edge edge, const QLocale& locale = QLocale()) const { return ShownNumberText(m_text[edge], locale); }
    int EdgeValue(Edge edge) const { return m_value[edge]; }
    int TransparencySliderPosition() const { return m_transparencyPosition; }
    int Transparency() const { return m_transparency; }
    QString GroupTitle() const;

private:
    QRgb m_lineColor = 0xFF000000;
    int m_lineWidth = 1;
    int m_dashStyle = 0;
    int m_lineType = 0;
    bool m_locked = false;
    ShadowBlock m_shadowBlock;
    QString m_text[4];
    int m_value[4] = {50, 50, 50, 50};
    int m_transparencyPosition = 0;
    int m_transparency = 255;
    DisplayUnit m_unit = DisplayUnit::Inch;
};

}  // namespace quillon
