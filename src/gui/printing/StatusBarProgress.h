#pragma once
#include "export/ExportProgress.h"

namespace quillon {

class CProgressBar;

// The export's progress in the main window's status bar.
class CStatusBarProgress final : public ExportProgress {
public:
    explicit CStatusBarProgress(CProgressBar& bar) : m_bar(bar) {}

    void Start(const QString& label, int minimum, int maximum, int step) override;
    void SetLabel(const QString& label) override;
    void Step() override;
    void SetPosition(int position) override;
    void Close() override;

private:
    CProgressBar& m_bar;
};

}  // namespace quillon
