#pragma once
#include <QString>

namespace quillon {

// A private folder in the system's temporary folder for files that live only while one output is
// made (the page pictures of a PDF export). It is removed with everything in it when the object
// ends, and when the program is interrupted (Leftovers.h). While it exists its process holds a
// lock on it, so that a later start can tell a folder left by a killed or crashed run from one
// still in use and remove it (RemoveStaleScratchFolders).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return !m_path.isEmpty(); }
    const QString& Path() const { return m_path; }

private:
    QString m_path;
    int m_lock = -1;
};

// Removes the scratch folders that runs which ended without cleaning up left in `tempFolder`: only
// folders with the scratch name, owned by this user, not links, and locked by no running process.
// Returns how many it removed.
int RemoveStaleScratchFolders(const QString& tempFolder);
// The same for the system's temporary folder.
int RemoveStaleScratchFolders();

}  // namespace quillon
