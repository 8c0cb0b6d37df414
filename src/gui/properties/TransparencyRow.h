#pragma once
#include <QWidget>

class QLabel;
class QSlider;

namespace quillon {

// "Transparency:" with the position in brackets, and the slider between "Min"
// (opaque) and "Max". Arrow keys and clicks on the groove count as a release.
class CTransparencyRow : public QWidget {
    Q_OBJECT
public:
    explicit CTransparencyRow(int maximum, QWidget* parent = nullptr);

    void SetPosition(int position);
    QSlider* Slider() const { return m_slider; }

Q_SIGNALS:
    void moved(int position);
    void released(int position);

private:
    void ShowPosition(int position);

    QSlider* m_slider;
    QLabel* m_value;
};

}  // namespace quillon
