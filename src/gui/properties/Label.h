#pragma once
#include <QColor>
#include <QLabel>
#include <QTimer>

namespace quillon {

// A text label with its own colours and font, an optional two-colour background,
// flashing, rotation and link behaviour. Every setter repaints the label.
//
// A label that notifies on click is also a keyboard control: it takes the focus and
// Space or Enter click it. A click is a left press and release both on the label.
class CLabel : public QLabel {
    Q_OBJECT
public:
    enum class LinkKind { None, Web, Mail };
    enum class Flash { None, Text, Background };
    // Fill modes of the background: solid first colour, or a gradient from the first
    // colour to the second across or down the label.
    enum class Fill { Solid = 0, Horizontal = 1, Vertical = 2 };

    explicit CLabel(const QString& text = {}, QWidget* parent = nullptr);

    CLabel& SetTextColor(const QColor& color);
    CLabel& SetBackgroundColor(const QColor& color, const QColor& second = {}, Fill fill = Fill::Solid);
    CLabel& SetTransparent(bool on);
    CLabel& SetBold(bool on);
    CLabel& SetItalic(bool on);
    CLabel& SetUnderline(bool on);
    CLabel& SetFaceName(const QString& family);
    CLabel& SetFontSize(int points);
    CLabel& SetSunken(bool on);
    CLabel& SetBorder(bool on);
    CLabel& FlashText(bool on);
    CLabel& FlashBackground(bool on);
    // With notifyOnClick a click emits `clicked` instead of opening the link.
    CLabel& SetLink(LinkKind kind, bool notifyOnClick = false);
    CLabel& SetLinkAddress(const QString& address);
    CLabel& SetLinkCursor(const QCursor& cursor);
    CLabel& SetRotation(int degrees);
    // Underlines the text while the mouse is over the label or it has the focus.
    CLabel& SetUnderlineOnHover(bool on);

    Flash Flashing() const { return m_flash; }
    bool FlashShown() const { return m_flashShown; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void StartFlash(Flash flash, bool on);
    void ShowHover(bool hovered);
    CLabel& Changed();

    QColor m_background;
    QColor m_background2;
    Fill m_fill = Fill::Solid;
    bool m_transparent = true;
    LinkKind m_link = LinkKind::None;
    bool m_notify = false;
    QString m_address;
    Flash m_flash = Flash::None;
    bool m_flashShown = true;
    QTimer m_flashTimer;
    int m_rotation = 0;
    bool m_underlineOnHover = false;
    bool m_pressed = false;
};

}  // namespace quillon
