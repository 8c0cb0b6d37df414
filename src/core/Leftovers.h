#pragma once
#include <QString>

namespace quillon {

// Temporary files and folders the program makes while it writes (the temporary twin of an
// output, the page pictures of a PDF export) are listed here while they exist, so that an
// interrupted program removes them before it ends.

// Makes SIGINT and SIGTERM remove every listed file and folder and then end the program as the
// signal would have. The handler only wakes a thread of its own, so the removal runs as ordinary
// code, never inside a signal handler. A signal the program was started to ignore stays ignored.
// Call early in main.
void InstallInterruptCleanup();

// A file, or a folder removed with everything in it. Listed before the file or folder is made;
// once the interrupt cleanup has begun, ListLeftover waits for the end of the program, so
// nothing new is made after the cleanup.
void ListLeftover(const QString& path);
void UnlistLeftover(const QString& path);

}  // namespace quillon
