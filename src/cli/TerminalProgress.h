#pragma once
#include "export/ExportProgress.h"

namespace quillon::cli {

// The export's progress as one line on stderr, rewritten in place; silent unless stderr is a
// terminal.
class TerminalProgress final : public ExportProgress {
public:
    TerminalProgress();
    void Start(const QString& label, int minimum, int maximum, int step) override;
    void SetLabel(const QString& label) override;
    void Step() override;
    void SetPosition(int position) override;
    void Close() override;

private:
    void Show();

    bool m_enabled;
    bool m_shown = false;
    QString m_label;
    int m_minimum = 0, m_maximum = 0, m_step = 1, m_position = 0;
};

}  // namespace quillon::cli
