#include "gui/printing/StatusBarProgress.h"

#include "gui/ProgressBar.h"

namespace quillon {

// The bar counts from 0 in single steps, which is all the export asks for.
void CStatusBarProgress::Start(const QString& label, int, int maximum, int) {
    m_bar.Start(maximum);
    m_bar.SetLabel(label);
}

void CStatusBarProgress::SetLabel(const QString& label) { m_bar.SetLabel(label); }
void CStatusBarProgress::Step() { m_bar.Step(); }
void CStatusBarProgress::SetPosition(int position) { m_bar.SetPosition(position); }
void CStatusBarProgress::Close() { m_bar.Close(); }

}  // namespace quillon
