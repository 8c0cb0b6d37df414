#pragma once
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;
class QWidget;

namespace quillon {

// A progress indicator in the message pane of the main window's status bar, for
// long operations that run on the user-interface thread.
class CProgressBar {
public:
    // The bar takes the place of the message pane while it runs.
    CProgressBar(QStatusBar& statusBar, QLabel& messagePane);

    void Start(int maximum);
    void SetLabel(const QString& text);
    void Step();  // one step, then lets waiting windows repaint
    void SetPosition(int value);
    void Close();  // the caller writes the pane's next text

    bool Active() const { return m_active; }
    int Position() const;
    QString Label() const;

private:
    void Create();

    QStatusBar& m_statusBar;
    QLabel& m_messagePane;
    bool m_active = false;
    // Made on the first start and only hidden after: Qt 6.4's QStatusBar::removeWidget
    // hides the widget after the one it removes, the card size pane.
    QWidget* m_box = nullptr;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
};

}  // namespace quillon
