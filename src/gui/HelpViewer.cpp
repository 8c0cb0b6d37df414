#include "gui/HelpViewer.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ProgramFolders.h"
#include "gui/MessageBox.h"

namespace quillon {

namespace {

void ShowInOwnWindow(QWidget* parent, const QString& index) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Quillon Help"));
    auto* browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(index));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(900, 700);
    window->show();
}

}  // namespace

void OpenHelpContents(QWidget* parent) {
    const QString index = ProgramFolders::HelpIndex();
    if (!QFileInfo::exists(index)) {
        ShowMessage(parent, QStringLiteral("The manual could not be found:\n%1").arg(index));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(index)))
        ShowInOwnWindow(parent, index);
}

}  // namespace quillon
