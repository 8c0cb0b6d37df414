#pragma once
#include <QString>

namespace quillon {

// The status bar's progress indicator as the export drives it. The desktop program shows it in
// the main window's status bar; the command line prints a line on a terminal.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    virtual void Start(const QString& label, int minimum, int maximum, int step) = 0;
    virtual void SetLabel(const QString& label) = 0;
    virtual void Step() = 0;  // advances by the step given to Start
    virtual void SetPosition(int position) = 0;
    virtual void Close() = 0;
};

// For callers that show no progress.
class NoExportProgress final : public ExportProgress {
public:
    void Start(const QString&, int, int, int) override {}
    void SetLabel(const QString&) override {}
    void Step() override {}
    void SetPosition(int) override {}
    void Close() override {}
};

}  // namespace quillon
