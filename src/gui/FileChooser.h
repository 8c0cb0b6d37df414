#pragma once
#include <QFileDialog>

#include "app/FileChoice.h"

namespace quillon {

// A file chooser as the program's file commands use it: Qt's own dialog, the same on every
// desktop; it opens in a folder with no name filled in, is resizable and has no read-only box.
// In save mode the name typed is completed by the selected type before the dialog asks whether
// to replace an existing file, so that question is about the file that will be written.
class CFileChooser : public QFileDialog {
    Q_OBJECT
public:
    // Open: an existing file shown through `filters`. `remembered` is a folder or a file.
    CFileChooser(QWidget* parent, const QString& caption, const QString& remembered, const QStringList& filters);
    // Save: a name completed by the types of the chooser; asks before replacing a file.
    CFileChooser(QWidget* parent, const QString& caption, const QString& remembered, SaveChooserTypes types);

    // The selected filter.
    int TypeIndex() const;
    void SelectType(int index);
    // The file chosen with OK; in open mode the type is empty.
    ChosenFile Chosen() const;

    void accept() override;

private:
    ChosenFile Complete(const QString& typed) const;
    void AskToReplace(const QString& path);

    SaveChooserTypes m_types;
    bool m_asking = false;
};

}  // namespace quillon
