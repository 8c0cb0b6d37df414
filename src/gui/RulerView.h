#pragma once
#include <QPoint>
#include <QWidget>

namespace quillon {

// A ruler beside the design view: ticks every tenth of an inch labelled every half
// inch, or every millimetre labelled every centimetre, and a marker that follows the
// mouse.
class CRulerView : public QWidget {
    Q_OBJECT
public:
    CRulerView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void Update(double zoom, QPoint origin);  // after every zoom or scroll change
    void Mark(QPoint windowPos, bool clear);  // mouse position in the design view
    void SetCentimetres(bool cm);
    bool Centimetres() const { return m_cm; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    bool Horizontal() const { return m_orientation == Qt::Horizontal; }

    Qt::Orientation m_orientation;
    double m_zoom = 1.0;
    int m_origin = 0;
    int m_marker = -1;
    bool m_cm = false;
};

}  // namespace quillon
