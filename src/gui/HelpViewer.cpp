/*
 * Opens the program's HTML manual, at a fragment naming a section when one is given. It uses a
 * replaceable opener that defaults to the desktop URL handler and falls back to a built-in browser
 * window when the opener reports failure. An application-wide event filter turns F1 in any dialog
 * into a jump to that dialog's section. The section is found by walking the dialog's class chain
 * against a table of qualified class names. F1 inside the help window itself is left to the
 * browser.
 */
#include "gui/HelpViewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <array>
#include <cstring>

#include "app/ProgramFolders.h"
#include "gui/MessageBox.h"

namespace quillon {

namespace {

// Class names must match metaObject's fully qualified names exactly. Several dialogs share a
// section.
constexpr std::array kDialogSections = {
    DialogHelp{"quillon::CNewCardWizard", "wizard"},
    DialogHelp{"quillon::CUserProfileDlg", "profile"},
    DialogHelp{"quillon::CTipOfTheDayDlg", "start"},
    DialogHelp{"quillon::CPubSizeDlg", "card-size"},
    DialogHelp{"quillon::CPrintDlg", "printing"},
    DialogHelp{"quillon::CPrintLayoutDlg", "printing"},
    DialogHelp{"quillon::CPDFOptionsDlg", "export"},
    DialogHelp{"quillon::CPrintShopDlg", "print-shop"},
    DialogHelp{"quillon::CMergePrintDlg", "merge-print"},
    DialogHelp{"quillon::CQrCodeDlg", "qr-codes"},
    DialogHelp{"quillon::CSpellCheckDlg", "spelling"},
    DialogHelp{"quillon::COptionsDlg", "options"},
    DialogHelp{"quillon::CShadowDialog", "options"},
    DialogHelp{"quillon::CBmpDialog", "pictures"},
    DialogHelp{"quillon::CEffectDlg", "pictures"},
    DialogHelp{"quillon::CEdgeEffectsDlg", "pictures"},
    DialogHelp{"quillon::CSliderOneDlg", "pictures"},
    DialogHelp{"quillon::CPrintWays", "printing"},
};

const char* const kHelpWindowName = "quillonHelpWindow";

QString HelpTitle() { return QCoreApplication::translate("HelpViewer", "Quillon Help"); }

// A function-local static holds the default until SetHelpOpener assigns through this reference.
std::function<bool(const QUrl&)>& Opener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

void ShowInOwnWindow(QWidget* parent, const QUrl& page) {
    // The window is deleted on close, so each fallback opening creates a new non-modal window that
    // frees itself.
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(HelpTitle());
    window->setObjectName(kHelpWindowName);
    auto* browser = new QTextBrowser(window);
    browser->setAccessibleName(QCoreApplication::translate("HelpViewer", "Manual"));
    browser->setOpenExternalLinks(true);
    browser->setSource(page);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(900, 700);
    browser->setFocus();  // the keys scroll the manual at once
    window->show();
}

QString SectionOf(const QWidget* window) {
    // The walk starts at the most derived class, so a dialog's own entry wins over a base class's
    // entry. An unlisted chain yields an empty section, which opens the manual at its top.
    for (const QMetaObject* meta = window->metaObject(); meta; meta = meta->superClass())
        for (const DialogHelp& entry : kDialogSections)
            if (std::strcmp(meta->className(), entry.dialogClass) == 0) return QString::fromLatin1(entry.section);
    return {};
}

// F1 pressed in a dialog, before the dialog's widgets see it.
class DialogHelpKey : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* dialog = widget ? qobject_cast<QDialog*>(widget->window()) : nullptr;
        // Returning false lets F1 continue to normal handling outside dialogs and in the help
        // window.
        if (!dialog || dialog->objectName() == QLatin1String(kHelpWindowName)) return false;
        OpenHelpSection(dialog, SectionOf(dialog));
        return true;
    }
};

}  // namespace

std::span<const DialogHelp> DialogHelpSections() { return kDialogSections; }

void SetHelpOpener(std::function<bool(const QUrl&)> opener) {
    // An empty function restores the default, so the opener can always be called.
    Opener() = opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void OpenHelpSection(QWidget* parent, const QString& section) {
    const QString index = ProgramFolders::HelpIndex();
    if (!QFileInfo::exists(index)) {
        ShowMessage(parent,
                    QCoreApplication::translate("HelpViewer", "The manual could not be found:\n%1").arg(index),
                    QMessageBox::Warning, QMessageBox::Ok, HelpTitle());
        return;
    }
    QUrl page = QUrl::fromLocalFile(index);
    if (!section.isEmpty()) page.setFragment(section);
    if (!Opener()(page)) ShowInOwnWindow(parent, page);
}

void OpenHelpContents(QWidget* parent) { OpenHelpSection(parent, {}); }

// Because the filter is a child of owner, it goes away when owner is destroyed.
void InstallDialogHelpKey(QObject& owner) { QCoreApplication::instance()->installEventFilter(new DialogHelpKey(&owner)); }

}  // namespace quillon
