/*
 * Keeps the export's current label and position and, after every change, redraws one stderr line
 * as the label and a percentage; Close erases that line.
 */
#include "cli/TerminalProgress.h"

#include <unistd.h>

#include <cstdio>

namespace quillon::cli {

// Decided once, here: when stderr is not a terminal, Show and Close write nothing.
TerminalProgress::TerminalProgress() : m_enabled(isatty(STDERR_FILENO) == 1) {}

void TerminalProgress::Start(const QString& label, int minimum, int maximum, int step) {
    m_label = label;
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
    m_position = minimum;
    Show();
}

void TerminalProgress::SetLabel(const QString& label) {
    m_label = label;
    Show();
}

void TerminalProgress::Step() {
    // Clamped at the maximum, so extra steps leave the line at its last value.
    m_position = std::min(m_position + m_step, m_maximum);
    Show();
}

void TerminalProgress::SetPosition(int position) {
    m_position = position;
    Show();
}

void TerminalProgress::Close() {
    if (m_enabled && m_shown)
        std::fputs("\r\033[K", stderr);
    m_shown = false;
}

void TerminalProgress::Show() {
    if (!m_enabled)
        return;
    // The floor of 1 keeps a range whose minimum equals its maximum from dividing by zero; with
    // 0..200 at position 50 the line shows 25%.
    const int span = std::max(1, m_maximum - m_minimum);
    const int percent = 100 * (m_position - m_minimum) / span;
    std::fprintf(stderr, "\r%s %3d%%", m_label.toLocal8Bit().constData(), percent);
    std::fflush(stderr);
    m_shown = true;
}

}  // namespace quillon::cli
