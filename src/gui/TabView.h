#pragma once
#include <QRect>
#include <QWidget>

#include <span>

namespace quillon {

class CQuillonDoc;

// The card-side tabs and the common-task links left of the design view. The tabs take the
// keyboard focus; the links are the menu's commands again.
class CTabView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kResizeCard = 0;  // the link without a menu command
    struct Link {
        QRect rect;
        int command;  // run through the design window
    };

    explicit CTabView(const CQuillonDoc& doc, QWidget* parent = nullptr);

    static QRect FrontTabRect() { return {40, 10, 25, 25}; }
    static QRect BackTabRect() { return {40, 60, 25, 25}; }
    static std::span<const Link> Links();
    QString LinkText(int index) const;
    int ChosenSide() const;  // the side shown
    // For screen readers: the sides and which one is shown ("Card Front, shown; Card Back").
    QString SidesDescription() const;
    // Redraws and keeps the description current after the sides or the side shown changed.
    void Refresh();

Q_SIGNALS:
    void sideChosen(int side);
    void commandChosen(int command);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    bool OverActiveItem(QPoint pos) const;
    void DrawTab(QPainter& p, const QRect& r, int side, const QString& label) const;

    const CQuillonDoc& m_doc;
};

}  // namespace quillon
