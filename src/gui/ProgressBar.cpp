/*
 * Shows progress in the status bar as a label beside a bar. Both sit in one box widget that is
 * created on the first Start and replaces the message pane while a run is active. Close hides the
 * box and shows the pane again. Calls must follow the order Start, then SetLabel, Step or
 * SetPosition, then Close; m_active makes those calls do nothing outside a run.
 */
#include "gui/ProgressBar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace quillon {

CProgressBar::CProgressBar(QStatusBar& statusBar, QLabel& messagePane)
    : m_statusBar(statusBar), m_messagePane(messagePane) {}

void CProgressBar::Create() {
    // The box and its children are parented to the status bar, which owns them. Stretch 1 lets the
    // box take the spare width.
    m_box = new QWidget(&m_statusBar);
    auto* layout = new QHBoxLayout(m_box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(m_box);
    m_bar = new QProgressBar(m_box);
    m_bar->setTextVisible(false);
    m_bar->setAccessibleName(QCoreApplication::translate("ProgressBar", "Progress"));
    layout->addWidget(m_label);
    layout->addWidget(m_bar, 1);
    m_statusBar.addWidget(m_box, 1);
}

void CProgressBar::Start(int maximum) {
    // A run still active is closed first, so Start always begins from the same state.
    Close();
    m_statusBar.clearMessage();
    if (!m_box) Create();
    m_label->clear();
    m_label->hide();
    // A negative maximum becomes 0.
    m_bar->setRange(0, std::max(0, maximum));
    m_bar->setValue(0);
    // 80% of the status bar's height: a 25-pixel bar gets at most 20.
    m_bar->setMaximumHeight(m_statusBar.height() * 8 / 10);
    // The bar stays hidden until the first Step, so a run that never steps shows at most its
    // label.
    m_bar->hide();
    m_messagePane.hide();
    m_box->show();
    m_active = true;
}

void CProgressBar::SetLabel(const QString& text) {
    if (!m_active) return;
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
    // A screen reader names the bar after what it measures.
    m_bar->setAccessibleName(text.isEmpty() ? QCoreApplication::translate("ProgressBar", "Progress") : text);
}

void CProgressBar::Step() {
    if (!m_active) return;
    m_bar->show();
    // The value never passes the maximum. Processing events repaints the bar during a long loop
    // while keys and clicks stay queued.
    m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + 1));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CProgressBar::SetPosition(int value) {
    // Clamps into the bar's range; unlike Step, it does not show the bar.
    if (m_active) m_bar->setValue(std::clamp(value, m_bar->minimum(), m_bar->maximum()));
}

void CProgressBar::Close() {
    if (!m_active) return;
    m_active = false;
    m_box->hide();
    m_messagePane.show();
}

// Outside a run, the position is 0 and the label is empty.
int CProgressBar::Position() const { return m_active ? m_bar->value() : 0; }
QString CProgressBar::Label() const { return m_active ? m_label->text() : QString(); }

}  // namespace quillon
