#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>

#include <span>

namespace quillon {

// What the program knows about one command besides its menu text: the string-table
// prompt ("status prompt\ntooltip", translated in the context "Command" where shown) and the
// accelerators.
struct CommandInfo {
    int id;
    const char* prompt;
    const char* keys = nullptr;  // portable key sequences separated by "; "
    bool checkable = false;
};

std::span<const CommandInfo> CommandTable();
const CommandInfo* FindCommand(int id);

// The prompt's two halves in the program's language; a prompt without "\n" is its own tooltip.
QString StatusPrompt(const CommandInfo& info);
QString ToolTip(const CommandInfo& info);
QList<QKeySequence> Shortcuts(const CommandInfo& info);

}  // namespace quillon
