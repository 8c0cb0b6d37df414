#pragma once
#include <QComboBox>
#include <QRgb>

namespace quillon {

// The "Fill Pattern:" list: 43 entries "00:" to "42", each drawn with a swatch of its
// pattern in the list's fill and pattern colours, the way a rectangle is filled ("None"
// for entry 0). The item data of an entry is its pattern index.
class CGradientPatternCbo : public QComboBox {
    Q_OBJECT
public:
    explicit CGradientPatternCbo(QWidget* parent = nullptr);

    // The colours the swatches are drawn in.
    void SetColors(QRgb fill, QRgb pattern);
    QRgb FillColor() const { return m_fill; }
    QRgb PatternColor() const { return m_pattern; }

    // The name a screen reader reads for an entry: "None" or "Pattern 7".
    static QString PatternName(int index);

    // One entry drawn into rect: number, then the outlined swatch.
    void PaintEntry(QPainter& painter, const QRect& rect, int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_fill = 0xFF000000;
    QRgb m_pattern = 0xFF000000;
};

}  // namespace quillon
