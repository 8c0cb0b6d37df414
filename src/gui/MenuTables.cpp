/*
 * Builds the program's menu trees as plain MenuNode values: item, separator and popup nodes, made
 * by the short helpers and nested into two menu bars and two design-view context menus. Each tree
 * is built on its first request into a function-local static and returned by const reference, so
 * every caller shares that one copy. Texts are stored untranslated, marked with QT_TRANSLATE_NOOP
 * in the context "Menu" so the translation tools collect them, and MenuText translates them when
 * asked. A "&" marks an item's key, which MnemonicOf reads and KeepMnemonic carries over to a text
 * changed at run time.
 */
#include "gui/MenuTables.h"

#include <QCoreApplication>

#include "gui/CommandIds.h"

namespace quillon {

namespace {

using namespace cmd;
using K = MenuNode::Kind;

// A command item: `id` is the command it sends and it has no children. The text goes through
// fromLatin1, so a source text must be Latin-1; every text here is ASCII.
MenuNode I(int id, const char* text) { return {K::Item, id, QString::fromLatin1(text), {}}; }
// A separator has id 0, no text and no children.
MenuNode S() { return {K::Separator, 0, {}, {}}; }
// A popup has id 0 and is told apart only by its text; the children are moved into the node, not
// copied.
MenuNode P(const char* text, std::vector<MenuNode> children) {
    return {K::Popup, 0, QString::fromLatin1(text), std::move(children)};
}

// The Toolbars submenu appears in both View menus. Each call builds a new node, so the two menus
// hold separate copies.
MenuNode Toolbars() {
    return P(QT_TRANSLATE_NOOP("Menu", "&Toolbars"),
             {I(kToolbarStandard, QT_TRANSLATE_NOOP("Menu", "&Standard")),
              I(kToolbarShapes, QT_TRANSLATE_NOOP("Menu", "S&hapes")),
              I(kToolbarFormatting, QT_TRANSLATE_NOOP("Menu", "&Formatting")),
              I(kToolbarActions, QT_TRANSLATE_NOOP("Menu", "&Actions"))});
}

// The Help popup is the last top-level popup of both menu bars.
MenuNode Help() {
    return P(QT_TRANSLATE_NOOP("Menu", "&Help"),
             {I(kHelp, QT_TRANSLATE_NOOP("Menu", "&Open Help Contents\tF1")),
              I(kAppAbout, QT_TRANSLATE_NOOP("Menu", "&About Quillon"))});
}

// The menu bar while no design is open holds only commands that need no open document: no Close,
// Save, Print or Edit entries. Recent files are a single item with the id kFileMru1.
std::vector<MenuNode> BuildNoDesign() {
    return {
        P(QT_TRANSLATE_NOOP("Menu", "&File"),
          {I(kFileNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")),
           I(kFileOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")), S(),
           I(kExploreSamples, QT_TRANSLATE_NOOP("Menu", "&Explore Samples...")), S(),
           I(kFilePrintSetup, QT_TRANSLATE_NOOP("Menu", "P&rint Setup...")), S(),
           I(kFileMru1, QT_TRANSLATE_NOOP("Menu", "Recent File")), S(),
           I(kAppExit, QT_TRANSLATE_NOOP("Menu", "E&xit\tCtrl+Q"))}),
        P(QT_TRANSLATE_NOOP("Menu", "&View"),
          {Toolbars(), I(kStatusBar, QT_TRANSLATE_NOOP("Menu", "&Status Bar"))}),
        Help(),
    };
}

// The menu bar while a design window is active: File, Edit, View, Insert, Tools, Window and Help,
// in that order. Where a command also appears in the no-design bar, it keeps the same id and text,
// so both share one translation.
std::vector<MenuNode> BuildWithDesign() {
    return {
        P(QT_TRANSLATE_NOOP("Menu", "&File"),
          {I(kFileNew, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")),
           I(kFileOpen, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")),
           I(kFileClose, QT_TRANSLATE_NOOP("Menu", "&Close\tCtrl+W")),
           S(),
           I(kExploreSamples, QT_TRANSLATE_NOOP("Menu", "&Explore Samples...")),
           S(),
           I(kFileSave, QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S")),
           I(kFileSaveAs, QT_TRANSLATE_NOOP("Menu", "Save &As...")),
           I(kSaveAsImage, QT_TRANSLATE_NOOP("Menu", "Save As &Image...\tCtrl+I")),
           I(kSaveAsTemplate, QT_TRANSLATE_NOOP("Menu", "Save As &Template...")),
           S(),
           I(kExportPdf, QT_TRANSLATE_NOOP("Menu", "Export As P&DF...")),
           I(kExportPrintShop, QT_TRANSLATE_NOOP("Menu", "Export for Print S&hop...")),
           S(),
           I(kFilePrint, QT_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P")),
           I(kFilePrintPreview, QT_TRANSLATE_NOOP("Menu", "Print Pre&view...")),
           I(kFilePrintSetup, QT_TRANSLATE_NOOP("Menu", "P&rint Setup...")),
           I(kMergePrint, QT_TRANSLATE_NOOP("Menu", "&Merge Print...")),
           S(),
           I(kFileMru1, QT_TRANSLATE_NOOP("Menu", "Recent File")),
           S(),
           I(kAppExit, QT_TRANSLATE_NOOP("Menu", "E&xit\tCtrl+Q"))}),
        P(QT_TRANSLATE_NOOP("Menu", "&Edit"),
          {I(kUndo, QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z")),
           I(kRedo, QT_TRANSLATE_NOOP("Menu", "&Redo\tCtrl+Y")), S(),
           I(kCut, QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X")),
           I(kCopy, QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C")),
           I(kPaste, QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V")), S(),
           I(kBackSide, QT_TRANSLATE_NOOP("Menu", "Add/Remove Back &Side")), S(),
           I(kClearSelection, QT_TRANSLATE_NOOP("Menu", "C&lear Selection\tDel")),
           I(kDuplicate, QT_TRANSLATE_NOOP("Menu", "&Duplicate Selection")),
           I(kSelectAll, QT_TRANSLATE_NOOP("Menu", "Select &All\tCtrl+A")), S(),
           I(kSelectBackground, QT_TRANSLATE_NOOP("Menu", "Select &Background Image...")),
           I(kRemoveBackground, QT_TRANSLATE_NOOP("Menu", "Re&move Background")), S(),
           I(kEditProfile, QT_TRANSLATE_NOOP("Menu", "Edit My Pro&file...")),
           I(kProperties, QT_TRANSLATE_NOOP("Menu", "Pr&operties..."))}),
        P(QT_TRANSLATE_NOOP("Menu", "&View"),
          {P(QT_TRANSLATE_NOOP("Menu", "&Zoom"),
             {I(kZoomIn, QT_TRANSLATE_NOOP("Menu", "&Zoom In\tCtrl+=")),
              I(kZoomOut, QT_TRANSLATE_NOOP("Menu", "Z&oom Out\tCtrl+ -")), S(),
              I(kZoom25, QT_TRANSLATE_NOOP("Menu", "&25%")), I(kZoom50, QT_TRANSLATE_NOOP("Menu", "&50%")),
              I(kZoom75, QT_TRANSLATE_NOOP("Menu", "&75%")), I(kZoom100, QT_TRANSLATE_NOOP("Menu", "&100%")),
              I(kZoom150, QT_TRANSLATE_NOOP("Menu", "150&%")),
              I(kZoom200, QT_TRANSLATE_NOOP("Menu", "20&0%")),
              I(kZoom300, QT_TRANSLATE_NOOP("Menu", "&300%"))}),
           I(kFitCard, QT_TRANSLATE_NOOP("Menu", "&Fit Card\tCtrl+0")), S(),
           I(kGrid, QT_TRANSLATE_NOOP("Menu", "&Grid")),
           I(kBleedGuides, QT_TRANSLATE_NOOP("Menu", "Show &Bleed and Safe Area")),
           I(kProofColours, QT_TRANSLATE_NOOP("Menu", "Proof &Colours")), S(), Toolbars(),
           I(kSidePanel, QT_TRANSLATE_NOOP("Menu", "Card Sides &Panel")),
           I(kPropertiesPanel, QT_TRANSLATE_NOOP("Menu", "P&roperties Panel")),
           I(kStatusBar, QT_TRANSLATE_NOOP("Menu", "&Status Bar"))}),
        P(QT_TRANSLATE_NOOP("Menu", "&Insert"),
          {I(kRectangle, QT_TRANSLATE_NOOP("Menu", "&Rectangle")),
           I(kRoundRect, QT_TRANSLATE_NOOP("Menu", "R&ound Rectangle")),
           I(kEllipse, QT_TRANSLATE_NOOP("Menu", "&Circle/Ellipse")),
           I(kDiamond, QT_TRANSLATE_NOOP("Menu", "&Diamond Shape")),
           I(kTriangle, QT_TRANSLATE_NOOP("Menu", "Tria&ngle")), S(),
           I(kText, QT_TRANSLATE_NOOP("Menu", "&Text")),
           I(kLine, QT_TRANSLATE_NOOP("Menu", "&Straight Line")),
           I(kFreeform, QT_TRANSLATE_NOOP("Menu", "&Freeform Line")), S(),
           I(kClosedCurve, QT_TRANSLATE_NOOP("Menu", "C&losed Curve")),
           I(kInsertPicture, QT_TRANSLATE_NOOP("Menu", "Logo, &Photo or Clip-Art...")),
           I(kInsertQrCode, QT_TRANSLATE_NOOP("Menu", "&QR Code...")), S(),
           I(kInsertBackground, QT_TRANSLATE_NOOP("Menu", "&Background..."))}),
        P(QT_TRANSLATE_NOOP("Menu", "&Tools"),
          {I(kSpelling, QT_TRANSLATE_NOOP("Menu", "C&heck Spelling...")), S(),
           P(QT_TRANSLATE_NOOP("Menu", "&Rotate"),
             {I(kRotateClockwise, QT_TRANSLATE_NOOP("Menu", "Clock&wise")),
              I(kRotateAntiClockwise, QT_TRANSLATE_NOOP("Menu", "&Anti-Clockwise"))}),
           P(QT_TRANSLATE_NOOP("Menu", "Group &Align"),
             {I(kAlignLeft, QT_TRANSLATE_NOOP("Menu", "&Left")),
              I(kAlignRight, QT_TRANSLATE_NOOP("Menu", "&Right")),
              I(kAlignCenter, QT_TRANSLATE_NOOP("Menu", "&Center")), S(),
              I(kAlignTop, QT_TRANSLATE_NOOP("Menu", "&Top")),
              I(kAlignBottom, QT_TRANSLATE_NOOP("Menu", "&Bottom")),
              I(kAlignMiddle, QT_TRANSLATE_NOOP("Menu", "&Middle"))}),
           P(QT_TRANSLATE_NOOP("Menu", "Group Re&size"),
             {I(kSameWidth, QT_TRANSLATE_NOOP("Menu", "Make Same &Width")),
              I(kSameHeight, QT_TRANSLATE_NOOP("Menu", "Make Same &Height")), S(),
              I(kSameSize, QT_TRANSLATE_NOOP("Menu", "&Same Width && Height"))}),
           S(),
           P(QT_TRANSLATE_NOOP("Menu", "Mo&ve To"),
             {I(kFront, QT_TRANSLATE_NOOP("Menu", "&Front")), I(kBack, QT_TRANSLATE_NOOP("Menu", "&Back")),
              S(), I(kOneStepFront, QT_TRANSLATE_NOOP("Menu", "&One Step Front")),
              I(kOneStepBack, QT_TRANSLATE_NOOP("Menu", "One Step Bac&k"))}),
           S(), I(kLock, QT_TRANSLATE_NOOP("Menu", "&Lock")),
           I(kUnlock, QT_TRANSLATE_NOOP("Menu", "&Unlock")), S(),
           I(kLockAll, QT_TRANSLATE_NOOP("Menu", "Lo&ck All")),
           I(kUnlockAll, QT_TRANSLATE_NOOP("Menu", "U&nlock All")), S(),
           P(QT_TRANSLATE_NOOP("Menu", "&Text Font"),
             {I(kBold, QT_TRANSLATE_NOOP("Menu", "&Bold")), I(kItalic, QT_TRANSLATE_NOOP("Menu", "&Italics")),
              I(kUnderline, QT_TRANSLATE_NOOP("Menu", "&Underlined"))}),
           S(), I(kOptions, QT_TRANSLATE_NOOP("Menu", "&Options..."))}),
        P(QT_TRANSLATE_NOOP("Menu", "&Window"),
          {I(kWindowTabs, QT_TRANSLATE_NOOP("Menu", "Ta&bs")), S(),
           I(kWindowCascade, QT_TRANSLATE_NOOP("Menu", "&Cascade")),
           I(kWindowTile, QT_TRANSLATE_NOOP("Menu", "&Tile")),
           I(kWindowArrange, QT_TRANSLATE_NOOP("Menu", "&Arrange Icons"))}),
        Help(),
    };
}

// The context menu over a selected element. Each key is unique within this level: Properties takes
// "p", so Paste uses "Pa&ste" here, not the Edit menu's "&Paste". Texts that differ from the main
// menu's are separate source strings and are translated separately.
std::vector<MenuNode> BuildElementPopup() {
    return {I(kCut, QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X")),
            I(kCopy, QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C")),
            I(kPaste, QT_TRANSLATE_NOOP("Menu", "Pa&ste\tCtrl+V")),
            I(kDelete, QT_TRANSLATE_NOOP("Menu", "&Delete")),
            S(),
            P(QT_TRANSLATE_NOOP("Menu", "&Move To"),
              {I(kFront, QT_TRANSLATE_NOOP("Menu", "&Front")), I(kBack, QT_TRANSLATE_NOOP("Menu", "&Back")),
               I(kOneStepFront, QT_TRANSLATE_NOOP("Menu", "&One Step Front")),
               I(kOneStepBack, QT_TRANSLATE_NOOP("Menu", "O&ne Step Back"))}),
            S(),
            I(kLock, QT_TRANSLATE_NOOP("Menu", "&Lock")),
            I(kUnlock, QT_TRANSLATE_NOOP("Menu", "&Unlock")),
            S(),
            I(kProperties, QT_TRANSLATE_NOOP("Menu", "&Properties..."))};
}

// The context menu over the rest of the design view. "Zoom &In" differs from the Zoom submenu's
// "&Zoom In", because "z" would otherwise not be unique here; it is therefore a separate entry for
// translators.
std::vector<MenuNode> BuildViewPopup() {
    return {I(kUndo, QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z")),
            I(kRedo, QT_TRANSLATE_NOOP("Menu", "&Redo\tCtrl+Y")),
            S(),
            I(kPaste, QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V")),
            S(),
            I(kSelectBackground, QT_TRANSLATE_NOOP("Menu", "Select &Background...")),
            I(kRemoveBackground, QT_TRANSLATE_NOOP("Menu", "Re&move Background")),
            S(),
            I(kZoomIn, QT_TRANSLATE_NOOP("Menu", "Zoom &In\tCtrl+=")),
            I(kZoomOut, QT_TRANSLATE_NOOP("Menu", "Zoom Ou&t\tCtrl+ -")),
            S(),
            I(kSelectAll, QT_TRANSLATE_NOOP("Menu", "Select &All\tCtrl+A")),
            I(kOptions, QT_TRANSLATE_NOOP("Menu", "&Options..."))};
}

}  // namespace

// Looks the stored source text up in the "Menu" context. translate takes a const char*, so the
// text is passed as UTF-8; with no translation loaded, the source text comes back unchanged.
QString MenuText(const MenuNode& node) {
    return QCoreApplication::translate("Menu", node.text.toUtf8().constData());
}

// Traced: the text "Add Back Side of Card" with the menu text "Add/Remove Back &Side" gives the
// key "s". The first case-insensitive match is the "S" at index 9, so the result is "Add Back
// &Side of Card".
QString KeepMnemonic(const QString& text, const QString& menuText) {
    // Any "&", even an escaped "&&", counts as the text already having a key, and the text is
    // returned untouched.
    if (text.contains(QLatin1Char('&'))) return text;
    const QChar key = MnemonicOf(menuText);
    // A menu text without a key leaves the text as it is.
    if (key.isNull()) return text;
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    // If the key letter does not occur in the text, the text keeps no key. Otherwise the "&" is
    // inserted into a copy, because `text` is const.
    return at < 0 ? text : QString(text).insert(at, QLatin1Char('&'));
}

// The loop stops before the last character, so a trailing lone "&" gives no key. "&&" is skipped
// as a literal ampersand: "&Same Width && Height" gives "s", and "Width && Height" gives a null
// QChar.
QChar MnemonicOf(const QString& menuText) {
    for (qsizetype i = 0; i + 1 < menuText.size(); ++i) {
        if (menuText[i] != QLatin1Char('&')) continue;
        // The key is lowered so that KeepMnemonic and other callers can compare it without regard
        // to case.
        if (menuText[i + 1] != QLatin1Char('&')) return menuText[i + 1].toLower();
        ++i;  // "&&" is an ampersand
    }
    return {};
}

// Both popups are built on the first call, whatever its id. Any id other than kElementPopupMenu,
// including an unknown one, gets the view popup.
const std::vector<MenuNode>& PopupMenu(int menuId) {
    static const std::vector<MenuNode> element = BuildElementPopup();
    static const std::vector<MenuNode> view = BuildViewPopup();
    return menuId == kElementPopupMenu ? element : view;
}

// Built once, on the first call; later calls return the same vector.
const std::vector<MenuNode>& MenuNoDesign() {
    static const std::vector<MenuNode> menu = BuildNoDesign();
    return menu;
}

// Built once, on the first call, like MenuNoDesign.
const std::vector<MenuNode>& MenuWithDesign() {
    static const std::vector<MenuNode> menu = BuildWithDesign();
    return menu;
}

}  // namespace quillon
