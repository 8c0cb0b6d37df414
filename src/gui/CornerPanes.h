#pragma once
#include <QWidget>

namespace quillon {

// The box above the tabs naming the side being edited, in the palette's text colours.
class CSideLabelView : public QWidget {
    Q_OBJECT
public:
    explicit CSideLabelView(QWidget* parent = nullptr);
    void SetSideText(const QString& text);
    QString SideText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_text;
};

// The corner box where the two rulers meet.
class CCornerView : public QWidget {
    Q_OBJECT
public:
    explicit CCornerView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace quillon
