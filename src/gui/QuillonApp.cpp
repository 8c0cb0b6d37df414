/*
 * Runs the program around one main window. It shows the start-up dialogs, creates each document
 * from the stored user profile, loads or makes its contents and wraps it in a design window
 * through AddFrame. Menu commands reach RunCommand and IsCommandEnabled through callbacks given to
 * the main frame. Application-wide commands run at any time, design commands act on the active
 * design window, and print and export commands go to a CPrintCommands child object. The choosers
 * remember their folders in m_lastPath and m_openPath, and m_untitledCount numbers new and
 * template-based designs.
 */
#include "gui/QuillonApp.h"

#include "app/ProgramFolders.h"
#include "app/SettingsStore.h"
#include "app/UserProfile.h"
#include "app/FileChoice.h"
#include "document/DesignChoosers.h"
#include "document/DesignFile.h"
#include "document/NewDesign.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/CommandIds.h"
#include "gui/FileChooser.h"
#include "gui/HelpViewer.h"
#include "gui/MainFrame.h"
#include "gui/MessageBox.h"
#include "gui/NewCardWizard.h"
#include "gui/TipOfTheDayDlg.h"
#include "gui/UserProfileDlg.h"
#include "gui/merge/MergeCommands.h"
#include "gui/printing/PrintCommands.h"
#include "gui/spelling/SpellCheckCommand.h"
#include "app/TipsFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QStandardPaths>
#include <QUrl>

namespace quillon {

namespace {

using namespace cmd;

// The print and export commands live beside the application as its child object.
CPrintCommands& Printing(const QObject& app) {
    // Finds the CPrintCommands that the constructor parents to this object; only direct children
    // are searched.
    return *app.findChild<CPrintCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

// The proposed name is the document's path when it has one. Otherwise it is the window title,
// unless the title holds one of # % ; / or \, in which case the translated "Untitled" is used:
// "Untitled2" is kept and "a/b" is replaced.
QString ProposedName(const CQuillonDoc& doc, const QString& title) {
    if (!doc.PathName().isEmpty()) return doc.PathName();
    static const QString forbidden = QStringLiteral("#%;/\\");
    for (QChar c : title)
        if (forbidden.contains(c)) return CQuillonApp::tr("Untitled");
    return title;
}

}  // namespace

CQuillonApp::CQuillonApp(CSettingsStore& store, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_openPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    // The main frame is made first because the command callbacks and the print commands below need
    // it.
    m_mainFrame = std::make_unique<CMainFrame>(store);
    m_mainFrame->SetCommandHandler([this](int id) { return RunCommand(id); },
                                   [this](int id) { return IsCommandEnabled(id); });
    new CPrintCommands(*m_mainFrame, m_store, m_printer, m_lastPath, this);
    InstallDialogHelpKey(*this);
    connect(m_mainFrame.get(), &CMainFrame::filesDropped, this, [this](const QStringList& paths) {
        for (const QString& path : paths) OpenDesign(path);
    });
}

CQuillonApp::~CQuillonApp() = default;

bool CQuillonApp::Start(const QString& fileToOpen) {
    m_mainFrame->show();
    // The profile dialog appears only while neither setting is stored as nonzero. The tip appears
    // when ShowTip is missing or 1. Both come before the first design is shown.
    if (m_store.ReadInt("UserProfilePresent", 0) == 0 && m_store.ReadInt("HideProfileDlg", 0) == 0)
        ShowProfileDialog();
    if (m_store.ReadInt("ShowTip", 1) == 1) ShowTipOfTheDay();
    if (!fileToOpen.isEmpty()) return OpenDesign(fileToOpen) != nullptr;
    NewDesign();
    return true;
}

void CQuillonApp::ShowProfileDialog() {
    CUserProfileDlg dialog(m_store, m_mainFrame.get());
    dialog.exec();
}

void CQuillonApp::ShowTipOfTheDay() {
    CTipOfTheDayDlg dialog(DefaultTipsFilePath(), m_mainFrame.get());
    dialog.exec();
    // The start-up checkbox choice is written and synced at once, so the next start reads it.
    m_store.WriteInt("ShowTip", dialog.ShowAtStartup() ? 1 : 0);
    m_store.Sync();
}

std::unique_ptr<CQuillonDoc> CQuillonApp::CreateDocument() const {
    return std::make_unique<CQuillonDoc>(CUserProfile::Load(m_store));
}

CChildFrame* CQuillonApp::AddFrame(std::unique_ptr<CQuillonDoc> doc, const QString& title) {
    // The first view writes its initial settings; the tip switch chosen at this start must survive that.
    ViewSettings initial;
    initial.showTip = m_store.ReadInt("ShowTip", 1) != 0;
    auto* frame = new CChildFrame(std::move(doc), m_store.ReadViewSettings(initial));
    frame->SetTitle(title);
    frame->SetCloseCheck([this, frame] { return CanClose(*frame); });
    m_mainFrame->AddDesignWindow(frame);
    return frame;
}

CChildFrame* CQuillonApp::NewDesign() {
    // The document is made before the wizard runs and is dropped if the wizard is cancelled.
    auto doc = CreateDocument();
    CNewCardWizard wizard(m_store, m_mainFrame.get());
    // Cancel makes no design.
    if (wizard.exec() != QDialog::Accepted) return nullptr;
    const FileResult result = NewDesignFromChoice(*doc, wizard.Choice(), m_store);
    const QString title = tr("New Design");
    // Each warning gets its own message box before any failure message; the design window is added
    // whatever result.ok says.
    for (const QString& warning : result.warnings) ShowMessage(m_mainFrame.get(), warning, {}, QMessageBox::Ok, title);
    if (!result.ok) ShowMessage(m_mainFrame.get(), result.message, {}, QMessageBox::Ok, title);
    // The wizard may have switched the program-wide unit.
    for (CChildFrame* open : m_mainFrame->DesignWindows()) open->SetUnit(m_store.ReadUnitType());
    // The counter only grows, so the first new design is Untitled1 and numbers are not reused
    // while the program runs.
    return AddFrame(std::move(doc), tr("Untitled%1").arg(++m_untitledCount));
}

CChildFrame* CQuillonApp::OpenDesign(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    for (CChildFrame* frame : m_mainFrame->DesignWindows()) {
        if (QFileInfo(frame->Document().PathName()).absoluteFilePath() != full) continue;
        // The design window's parent widget is its MDI sub-window; the file is not loaded again.
        m_mainFrame->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame->parentWidget()));
        return frame;
    }
    // A template file loads like a design but opens as an untitled new design, with no path and no
    // recent-file entry.
    const bool asNew = design_choosers::IsTemplateFile(full);
    auto doc = CreateDocument();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileResult result = LoadDesignFile(full, *doc);
    QApplication::restoreOverrideCursor();
    const QString title = tr("Open Design");
    for (const QString& warning : result.warnings) ShowMessage(m_mainFrame.get(), warning, {}, QMessageBox::Ok, title);
    if (!result.ok) {
        ShowMessage(m_mainFrame.get(), result.message, {}, QMessageBox::Ok, title);
        // A file that cannot be loaded is dropped from the recent-file list, so a stale entry
        // there goes away on its first failure.
        m_mainFrame->RemoveRecentFile(full);
        return nullptr;
    }
    if (asNew) return AddFrame(std::move(doc), tr("Untitled%1").arg(++m_untitledCount));
    doc->SetPathName(full);
    m_mainFrame->AddRecentFile(full);
    return AddFrame(std::move(doc), QFileInfo(full).fileName());
}

bool CQuillonApp::CanClose(CChildFrame& frame) {
    // An unmodified design closes at once. Otherwise Cancel keeps the window, Don't Save closes
    // it, and Save closes it only when SaveDesign succeeds, so cancelling the save chooser also
    // keeps it open.
    if (!frame.Document().IsModified()) return true;
    const SaveAnswer answer = AskToSave(m_mainFrame.get(), frame.Title());
    if (answer == SaveAnswer::Cancel) return false;
    return answer == SaveAnswer::DontSave || SaveDesign(frame);
}

bool CQuillonApp::SaveTo(CChildFrame& frame, const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileResult result = SaveDocumentAs(path, frame.Document());
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        ShowMessage(m_mainFrame.get(), result.message, {}, QMessageBox::Ok, tr("Save Design"));
        return false;
    }
    // On success the title becomes the file name and the path joins the recent-file list; on
    // failure both stay as they were.
    frame.SetTitle(QFileInfo(path).fileName());
    m_mainFrame->AddRecentFile(path);
    return true;
}

bool CQuillonApp::SaveDesign(CChildFrame& frame) {
    const QString path = frame.Document().PathName();
    // An existing writable path is saved over without a chooser. A new design or a read-only file
    // asks for a name, starting at the design's own path, or at the last save folder when it has
    // none.
    if (!path.isEmpty() && QFileInfo(path).isWritable()) return SaveTo(frame, path);
    CFileChooser dialog(m_mainFrame.get(), QString(), path.isEmpty() ? m_lastPath : path, design_choosers::Save());
    dialog.selectFile(QFileInfo(ProposedName(frame.Document(), frame.Title())).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    m_lastPath = dialog.Chosen().path;
    return SaveTo(frame, m_lastPath);
}

// The PDF type exports the design; the design itself keeps its own file and name.
void CQuillonApp::SaveDesignAs(CChildFrame& frame) {
    CFileChooser dialog(m_mainFrame.get(), QString(), m_lastPath, design_choosers::SaveAs());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const ChosenFile chosen = dialog.Chosen();
    m_lastPath = chosen.path;
    if (chosen.type == QLatin1String("pdf")) {
        Printing(*this).Export(frame, chosen.path, chosen.type);
        return;
    }
    SaveTo(frame, chosen.path);
}

void CQuillonApp::SaveAsTemplate(CChildFrame& frame) {
    // Templates start in the user's template folder and leave the design's path, title and
    // m_lastPath untouched.
    CFileChooser dialog(m_mainFrame.get(), QString(), ProgramFolders::UserTemplates(), design_choosers::Template());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileResult result = SaveTemplateFile(dialog.Chosen().path, frame.Document());
    QApplication::restoreOverrideCursor();
    if (!result.ok) ShowMessage(m_mainFrame.get(), result.message, {}, QMessageBox::Ok, tr("Save As Template"));
}

void CQuillonApp::OpenWithDialog() {
    CFileChooser dialog(m_mainFrame.get(), QString(), m_openPath, NameFilters(design_choosers::kOpenFilter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    m_openPath = dialog.Chosen().path;
    OpenDesign(m_openPath);
}

CChildFrame* CQuillonApp::ChooseTemplate() {
    CFileChooser dialog(m_mainFrame.get(), tr("Choose a Template"), ProgramFolders::Templates(),
                        NameFilters(design_choosers::kTemplatesFilter));
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& folder : ProgramFolders::TemplateFolders()) places << QUrl::fromLocalFile(folder);
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
    // The chosen file goes through OpenDesign, which opens a template file as a new untitled
    // design.
    return OpenDesign(dialog.Chosen().path);
}

void CQuillonApp::ExploreSamples() {
    CFileChooser dialog(m_mainFrame.get(), QString(), ProgramFolders::Samples(),
                        NameFilters(design_choosers::kSamplesFilter));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted) return;
    for (const QString& path : dialog.selectedFiles()) OpenDesign(path);
}

// Application-wide commands are handled first and need no design, and the recent-file commands
// come next. Everything after them needs an active design window and returns false without one.
// True means the command was handled, even when it did nothing.
bool CQuillonApp::RunCommand(int id) {
    CChildFrame* frame = m_mainFrame->ActiveDesignWindow();
    switch (id) {
    case kFileNew: NewDesign(); return true;
    case kFileOpen: OpenWithDialog(); return true;
    case kExploreSamples: ExploreSamples(); return true;
    case kEditProfile: ShowProfileDialog(); return true;
    case kHelp:
        OpenHelpContents(m_mainFrame.get());
        return true;
    case kAppAbout:
        QMessageBox::about(m_mainFrame.get(), tr("About Quillon"),
                           tr("Morvane Quillon\nBusiness card designer\nVersion %1 (Qt %2)")
                               .arg(QStringLiteral(QUILLON_VERSION), QString::fromLatin1(qVersion())));
        return true;
    case kFilePrintSetup: {
        QPageSetupDialog dialog(&m_printer, m_mainFrame.get());
        dialog.exec();
        return true;
    }
    default: break;
    }
    if (id >= kFileMru1 && id <= kFileMru4) {
        const QStringList recent = m_mainFrame->RecentFiles();
        // The command's distance from kFileMru1 indexes the recent list, so kFileMru1 + 2 opens
        // the third entry; an index past the list's end does nothing.
        if (id - kFileMru1 < recent.size()) OpenDesign(recent[id - kFileMru1]);
        return true;
    }
    if (!frame) return false;
    // Commands that the print commands object claims go to it together with the active frame.
    if (CPrintCommands::Handles(id)) {
        Printing(*this).Run(id, *frame);
        return true;
    }
    switch (id) {
    // The sub-window that holds the frame is closed, not the frame itself.
    case kFileClose: frame->parentWidget()->close(); return true;
    case kFileSave: SaveDesign(*frame); return true;
    case kFileSaveAs: SaveDesignAs(*frame); return true;
    case kSaveAsTemplate: SaveAsTemplate(*frame); return true;
    case kSpelling: CheckSpelling(m_mainFrame.get(), *frame); return true;
    case kMergePrint:
        // When merge print asks for a template first, the chosen template opens as a new design,
        // and merge print starts again on that window with that window's print settings.
        if (MergePrint(m_mainFrame.get(), *frame, Printing(*this).Settings(*frame)) == MergeStart::ChooseTemplate)
            if (CChildFrame* made = ChooseTemplate()) MergePrint(m_mainFrame.get(), *made, Printing(*this).Settings(*made));
        return true;
    case kInsertQrCode: InsertQrCode(m_mainFrame.get(), *frame); return true;
    default: return false;
    }
}

// Mirrors RunCommand: application-wide commands are always enabled and design commands only while
// a design window is active. Any other id, the recent-file ids included, reports false.
bool CQuillonApp::IsCommandEnabled(int id) const {
    switch (id) {
    case kFileNew:
    case kFileOpen:
    case kExploreSamples:
    case kEditProfile:
    case kHelp:
    case kAppAbout:
    case kFilePrintSetup: return true;
    case kFileClose:
    case kFileSave:
    case kFileSaveAs:
    case kSaveAsTemplate:
    case kFilePrint:
    case kFilePrintPreview:
    case kSaveAsImage:
    case kExportPdf:
    case kExportPrintShop:
    case kSpelling:
    case kMergePrint:
    case kInsertQrCode: return m_mainFrame->ActiveDesignWindow() != nullptr;
    default: return false;
    }
}

}  // namespace quillon
