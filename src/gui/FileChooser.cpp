#include "gui/FileChooser.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace quillon {

CFileChooser::CFileChooser(QWidget* parent, const QString& caption, const QString& remembered,
                           const QStringList& filters)
    : QFileDialog(parent, caption, StartFolder(remembered)) {
    // Qt's own dialog everywhere: the program completes typed names before the overwrite
    // question, and the folder it opens in does not depend on the desktop's file dialog service.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setOption(QFileDialog::ReadOnly, false);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters(filters);
    setSizeGripEnabled(true);
    resize(sizeHint().expandedTo(QSize(760, 460)));
}

CFileChooser::CFileChooser(QWidget* parent, const QString& caption, const QString& remembered,
                           SaveChooserTypes types)
    : CFileChooser(parent, caption, remembered, types.filters) {
    m_types = std::move(types);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDirectory(SaveStartFolder(remembered));
    // The chooser asks itself, about the completed name, with No as the default answer.
    setOption(QFileDialog::DontConfirmOverwrite);
}

int CFileChooser::TypeIndex() const {
    // With the filter details hidden the selected filter's text is the shortened one, so the
    // combo's position is the reliable answer.
    if (const auto* combo = findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        return combo->currentIndex();
    return int(nameFilters().indexOf(selectedNameFilter()));
}

void CFileChooser::SelectType(int index) { selectNameFilter(nameFilters().value(index)); }

ChosenFile CFileChooser::Complete(const QString& typed) const {
    if (m_types.types.isEmpty())
        return {typed, {}};
    return CompleteChosenFile(typed, m_types.types.value(TypeIndex(), m_types.types.constFirst()), m_types.known);
}

ChosenFile CFileChooser::Chosen() const {
    const QStringList files = selectedFiles();
    return files.isEmpty() ? ChosenFile{} : Complete(files.constFirst());
}

void CFileChooser::accept() {
    // Return pressed while the name box's completion list is open arrives twice; the second must
    // not answer the question the first one asks.
    if (m_asking)
        return;
    const QStringList files = selectedFiles();
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const bool typedAName = name && !name->text().trimmed().isEmpty();
    if (acceptMode() != QFileDialog::AcceptSave || !typedAName || files.isEmpty() ||
        QFileInfo(files.constFirst()).isDir()) {
        QFileDialog::accept();
        return;
    }
    const ChosenFile chosen = Complete(files.constFirst());
    if (chosen.path != files.constFirst())
        selectFile(chosen.path);
    if (!QFileInfo::exists(chosen.path)) {
        QFileDialog::accept();
        return;
    }
    m_asking = true;
    QMetaObject::invokeMethod(this, [this, chosen] { AskToReplace(chosen.path); }, Qt::QueuedConnection);
}

void CFileChooser::AskToReplace(const QString& path) {
    const auto answer = QMessageBox::warning(
        this, windowTitle(), ReplaceFileQuestion(path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    m_asking = false;
    if (answer == QMessageBox::Yes)
        QFileDialog::accept();
}

}  // namespace quillon
