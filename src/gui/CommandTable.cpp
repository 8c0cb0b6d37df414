/*
 * Holds one static table of command entries and answers lookups on it for menus, toolbars and the
 * status bar. Each entry gives a command id, a prompt and an optional shortcut string; some also
 * pass a fourth value of true. A prompt holds the status-bar text and the tooltip, joined by a
 * newline. The prompts are marked for translation with the context "Command" but stored
 * untranslated; they are translated each time StatusPrompt or ToolTip is called. Shortcut strings
 * list key sequences separated by a semicolon and a space.
 */
#include "gui/CommandTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "gui/CommandIds.h"

namespace quillon {

namespace {

using namespace cmd;

// clang-format off
const std::array kCommands = {
    CommandInfo{kFileNew, QT_TRANSLATE_NOOP("Command", "Create a new design\nNew"), "Ctrl+N"},
    CommandInfo{kFileOpen, QT_TRANSLATE_NOOP("Command", "Open an existing design\nOpen"), "Ctrl+O"},
    CommandInfo{kFileClose, QT_TRANSLATE_NOOP("Command", "Close the active design\nClose"), "Ctrl+W"},
    CommandInfo{kFileSave, QT_TRANSLATE_NOOP("Command", "Save the active design\nSave"), "Ctrl+S"},
    CommandInfo{kFileSaveAs, QT_TRANSLATE_NOOP("Command", "Save the active design with a new name\nSave As")},
    CommandInfo{kExploreSamples, QT_TRANSLATE_NOOP("Command", "Open one of the sample designs\nExplore Samples")},
    CommandInfo{kSaveAsImage, QT_TRANSLATE_NOOP("Command", "Save the card or a sheet of cards as a picture\nSave As Image"), "Ctrl+I"},
    CommandInfo{kSaveAsTemplate, QT_TRANSLATE_NOOP("Command", "Save the design as a template\nSave As Template")},
    CommandInfo{kExportPdf, QT_TRANSLATE_NOOP("Command", "Export the design as a PDF file\nExport As PDF")},
    CommandInfo{kExportPrintShop, QT_TRANSLATE_NOOP("Command", "Export the card as a PDF a print shop can print, with bleed and crop marks\nExport for Print Shop")},
    CommandInfo{kFilePrint, QT_TRANSLATE_NOOP("Command", "Print the design\nPrint"), "Ctrl+P"},
    CommandInfo{kFilePrintPreview, QT_TRANSLATE_NOOP("Command", "Display full pages\nPrint Preview")},
    CommandInfo{kFilePrintSetup, QT_TRANSLATE_NOOP("Command", "Change the printer and printing options\nPrint Setup")},
    CommandInfo{kAppExit, QT_TRANSLATE_NOOP("Command", "Quit the application; prompts to save designs\nExit"), "Ctrl+Q"},
    CommandInfo{kAppAbout, QT_TRANSLATE_NOOP("Command", "Display program information and version\nAbout")},
    CommandInfo{kHelp, QT_TRANSLATE_NOOP("Command", "Open the help contents\nHelp"), "F1"},
    CommandInfo{kUndo, QT_TRANSLATE_NOOP("Command", "Undo the last action\nUndo"), "Ctrl+Z; Alt+Backspace"},
    CommandInfo{kRedo, QT_TRANSLATE_NOOP("Command", "Redo the previously undone action\nRedo"), "Ctrl+Y"},
    CommandInfo{kCut, QT_TRANSLATE_NOOP("Command", "Cut the selection and put it on the Clipboard\nCut"), "Ctrl+X; Shift+Del"},
    CommandInfo{kCopy, QT_TRANSLATE_NOOP("Command", "Copy the selection and put it on the Clipboard\nCopy"), "Ctrl+C; Ctrl+Ins"},
    CommandInfo{kPaste, QT_TRANSLATE_NOOP("Command", "Insert Clipboard contents\nPaste"), "Ctrl+V; Shift+Ins"},
    CommandInfo{kBackSide, QT_TRANSLATE_NOOP("Command", "Add or remove the back side of the card\nAdd/Remove Back Side")},
    CommandInfo{kClearSelection, QT_TRANSLATE_NOOP("Command", "Delete the selected items\nClear Selection"), "Del"},
    CommandInfo{kDuplicate, QT_TRANSLATE_NOOP("Command", "Duplicate the selected items\nDuplicate Selection")},
    CommandInfo{kSelectAll, QT_TRANSLATE_NOOP("Command", "Select all items of this side\nSelect All"), "Ctrl+A"},
    CommandInfo{kSelectBackground, QT_TRANSLATE_NOOP("Command", "Select a background image for this side\nSelect Background Image")},
    CommandInfo{kRemoveBackground, QT_TRANSLATE_NOOP("Command", "Remove the background image of this side\nRemove Background")},
    CommandInfo{kEditProfile, QT_TRANSLATE_NOOP("Command", "Edit your business card data\nEdit My Profile")},
    CommandInfo{kProperties, QT_TRANSLATE_NOOP("Command", "Show the properties of the selected item\nProperties")},
    CommandInfo{kZoomIn, QT_TRANSLATE_NOOP("Command", "Zoom in\nZoom In"), "Ctrl+="},
    CommandInfo{kZoomOut, QT_TRANSLATE_NOOP("Command", "Zoom out\nZoom Out"), "Ctrl+-"},
    CommandInfo{kZoom25, QT_TRANSLATE_NOOP("Command", "Zoom to 25%\n25%"), nullptr, true},
    CommandInfo{kZoom50, QT_TRANSLATE_NOOP("Command", "Zoom to 50%\n50%"), nullptr, true},
    CommandInfo{kZoom75, QT_TRANSLATE_NOOP("Command", "Zoom to 75%\n75%"), nullptr, true},
    CommandInfo{kZoom100, QT_TRANSLATE_NOOP("Command", "Zoom to 100%\n100%"), nullptr, true},
    CommandInfo{kZoom150, QT_TRANSLATE_NOOP("Command", "Zoom to 150%\n150%"), nullptr, true},
    CommandInfo{kZoom200, QT_TRANSLATE_NOOP("Command", "Zoom to 200%\n200%"), nullptr, true},
    CommandInfo{kZoom300, QT_TRANSLATE_NOOP("Command", "Zoom to 300%\n300%"), nullptr, true},
    CommandInfo{kGrid, QT_TRANSLATE_NOOP("Command", "Show or hide the grid\nGrid"), nullptr, true},
    CommandInfo{kBleedGuides, QT_TRANSLATE_NOOP("Command", "Show the print shop's bleed beyond the card and the safe margin inside it\nBleed and Safe Area"),
                nullptr, true},
    CommandInfo{kProofColours, QT_TRANSLATE_NOOP("Command", "Show the card as the chosen CMYK output profile prints it\nProof Colours"), nullptr, true},
    CommandInfo{kFitCard, QT_TRANSLATE_NOOP("Command", "Zoom so that the whole card fills the window\nFit Card"), "Ctrl+0"},
    CommandInfo{kPropertiesPanel, QT_TRANSLATE_NOOP("Command", "Show or hide the Properties panel\nProperties Panel"), nullptr, true},
    CommandInfo{kSidePanel, QT_TRANSLATE_NOOP("Command", "Show or hide the card sides and common tasks beside the design\nCard Sides Panel"), nullptr, true},
    CommandInfo{kToolbarStandard, QT_TRANSLATE_NOOP("Command", "Show or hide the standard toolbar\nToggle Standard Toolbar"), nullptr, true},
    CommandInfo{kToolbarShapes, QT_TRANSLATE_NOOP("Command", "Show or hide the shapes toolbar\nToggle Shapes Toolbar"), nullptr, true},
    CommandInfo{kToolbarFormatting, QT_TRANSLATE_NOOP("Command", "Show or hide the formatting toolbar\nToggle Formatting Toolbar"), nullptr, true},
    CommandInfo{kToolbarActions, QT_TRANSLATE_NOOP("Command", "Show or hide the actions toolbar\nToggle Actions Toolbar"), nullptr, true},
    CommandInfo{kStatusBar, QT_TRANSLATE_NOOP("Command", "Show or hide the status bar\nToggle Status Bar"), nullptr, true},
    CommandInfo{kPointer, QT_TRANSLATE_NOOP("Command", "Get Mouse Pointer\nMouse Pointer"), nullptr, true},
    CommandInfo{kRectangle, QT_TRANSLATE_NOOP("Command", "Draw a Rectangle\nRectangle"), nullptr, true},
    CommandInfo{kRoundRect, QT_TRANSLATE_NOOP("Command", "Draw a Round Rectangle\nRound Rectangle"), nullptr, true},
    CommandInfo{kEllipse, QT_TRANSLATE_NOOP("Command", "Draw a Circle or Ellipse \nCircle, Ellipse"), nullptr, true},
    CommandInfo{kDiamond, QT_TRANSLATE_NOOP("Command", "Draw a Diamond\nDiamond"), nullptr, true},
    CommandInfo{kTriangle, QT_TRANSLATE_NOOP("Command", "Draw a Triangle\nTriangle"), nullptr, true},
    CommandInfo{kText, QT_TRANSLATE_NOOP("Command", "Insert Text\nText"), nullptr, true},
    CommandInfo{kLine, QT_TRANSLATE_NOOP("Command", "Draw a Line\nLine"), nullptr, true},
    CommandInfo{kFreeform, QT_TRANSLATE_NOOP("Command", "Draw a Freeform Line\nFreeform Line"), nullptr, true},
    CommandInfo{kClosedCurve, QT_TRANSLATE_NOOP("Command", "Draw a Closed Curve\nClosed Curve"), nullptr, true},
    CommandInfo{kInsertPicture, QT_TRANSLATE_NOOP("Command", "Insert a Picture\nInsert Picture"), nullptr, true},
    CommandInfo{kInsertBackground, QT_TRANSLATE_NOOP("Command", "Select a Background\nSelect a Background")},
    CommandInfo{kCalloutLeft, QT_TRANSLATE_NOOP("Command", "Insert Left Callout"), nullptr, true},
    CommandInfo{kCalloutRight, QT_TRANSLATE_NOOP("Command", "Insert Right Callout"), nullptr, true},
    CommandInfo{kArrowRight, QT_TRANSLATE_NOOP("Command", "Insert Right Arrow"), nullptr, true},
    CommandInfo{kSkewedRect, QT_TRANSLATE_NOOP("Command", "Draw a Skewed Rectangle"), nullptr, true},
    CommandInfo{kArrowLeft, QT_TRANSLATE_NOOP("Command", "Insert Left Arrow"), nullptr, true},
    CommandInfo{kExplosion, QT_TRANSLATE_NOOP("Command", "Draw Explosion Symbol "), nullptr, true},
    CommandInfo{kStar, QT_TRANSLATE_NOOP("Command", "Draw a Star"), nullptr, true},
    CommandInfo{kMoon, QT_TRANSLATE_NOOP("Command", "Draw Moon"), nullptr, true},
    CommandInfo{kSun, QT_TRANSLATE_NOOP("Command", "Draw Sun"), nullptr, true},
    CommandInfo{kSpelling, QT_TRANSLATE_NOOP("Command", "Check spelling of all your text\nCheck spelling")},
    CommandInfo{kRotateClockwise, QT_TRANSLATE_NOOP("Command", "Rotate 45 Degrees clockwise\nRotate clockwise")},
    CommandInfo{kRotateAntiClockwise, QT_TRANSLATE_NOOP("Command", "Rotate 45 Degrees anti-clockwise\nRotate anti-clockwise")},
    CommandInfo{kAlignLeft, QT_TRANSLATE_NOOP("Command", "Align selected items to left\nAlign Left")},
    CommandInfo{kAlignRight, QT_TRANSLATE_NOOP("Command", "Align selected items to right\nAlign Right")},
    CommandInfo{kAlignCenter, QT_TRANSLATE_NOOP("Command", "Align selected items to their centre\nAlign Center")},
    CommandInfo{kAlignTop, QT_TRANSLATE_NOOP("Command", "Align selected items to top\nAlign Top")},
    CommandInfo{kAlignBottom, QT_TRANSLATE_NOOP("Command", "Align selected items to bottom\nAlign Bottom")},
    CommandInfo{kAlignMiddle, QT_TRANSLATE_NOOP("Command", "Align selected items to their middle\nAlign Middle")},
    CommandInfo{kSameWidth, QT_TRANSLATE_NOOP("Command", "Make selected items the same width\nSame Width")},
    CommandInfo{kSameHeight, QT_TRANSLATE_NOOP("Command", "Make selected items the same height\nSame Height")},
    CommandInfo{kSameSize, QT_TRANSLATE_NOOP("Command", "Make selected items the same width and height\nSame Size")},
    CommandInfo{kFront, QT_TRANSLATE_NOOP("Command", "Bring selected items to the front\nBring to Front")},
    CommandInfo{kBack, QT_TRANSLATE_NOOP("Command", "Send selected items to the back\nSend to Back")},
    CommandInfo{kOneStepFront, QT_TRANSLATE_NOOP("Command", "Bring selected items one step forward\nOne Step Front")},
    CommandInfo{kOneStepBack, QT_TRANSLATE_NOOP("Command", "Send selected items one step backward\nOne Step Back")},
    CommandInfo{kLock, QT_TRANSLATE_NOOP("Command", "Lock the position of selected items\nLock Position")},
    CommandInfo{kUnlock, QT_TRANSLATE_NOOP("Command", "Unlock the position of selected items\nUnlock Position")},
    CommandInfo{kLockAll, QT_TRANSLATE_NOOP("Command", "Lock the position of all items\nLock All")},
    CommandInfo{kUnlockAll, QT_TRANSLATE_NOOP("Command", "Unlock the position of all items\nUnlock All")},
    CommandInfo{kBold, QT_TRANSLATE_NOOP("Command", "Make the selected text bold\nBold"), nullptr, true},
    CommandInfo{kItalic, QT_TRANSLATE_NOOP("Command", "Make the selected text italic\nItalic"), nullptr, true},
    CommandInfo{kUnderline, QT_TRANSLATE_NOOP("Command", "Underline the selected text\nUnderline"), nullptr, true},
    CommandInfo{kOptions, QT_TRANSLATE_NOOP("Command", "Change the grid, shadow and unit options\nOptions")},
    CommandInfo{kCenterHorizontally, QT_TRANSLATE_NOOP("Command", "Centre selected items horizontally on the card\nCentre Horizontally")},
    CommandInfo{kCenterVertically, QT_TRANSLATE_NOOP("Command", "Centre selected items vertically on the card\nCentre Vertically")},
    CommandInfo{kCenterBoth, QT_TRANSLATE_NOOP("Command", "Centre selected items on the card\nCentre Both Ways")},
    CommandInfo{kWindowCascade, QT_TRANSLATE_NOOP("Command", "Arrange windows so they overlap\nCascade Windows")},
    CommandInfo{kWindowTile, QT_TRANSLATE_NOOP("Command", "Arrange windows as non-overlapping tiles\nTile Windows")},
    CommandInfo{kWindowArrange, QT_TRANSLATE_NOOP("Command", "Arrange icons at the bottom of the window\nArrange Icons")},
    CommandInfo{kWindowTabs, QT_TRANSLATE_NOOP("Command", "Show the open designs as tabs\nTabs"), nullptr, true},
    CommandInfo{kFileMru1, QT_TRANSLATE_NOOP("Command", "Open this design")},
    CommandInfo{kFileMru1 + 1, QT_TRANSLATE_NOOP("Command", "Open this design")},
    CommandInfo{kFileMru1 + 2, QT_TRANSLATE_NOOP("Command", "Open this design")},
    CommandInfo{kFileMru4, QT_TRANSLATE_NOOP("Command", "Open this design")},
    CommandInfo{kMergePrint, QT_TRANSLATE_NOOP("Command", "Print the design for every person of a CSV or vCard file\nMerge Print")},
    CommandInfo{kInsertQrCode, QT_TRANSLATE_NOOP("Command", "Insert a QR code of your contact card or of any text\nQR Code")},
};
// clang-format on

}  // namespace

// A view of the static array in declaration order. The array lives for the whole run, so the span
// never dangles. The four recent-file entries use consecutive ids, kFileMru1 to kFileMru4 (57616
// to 57619). The fourth value is true on the zoom levels, the view and toolbar toggles, the
// drawing tools and the text styles.
std::span<const CommandInfo> CommandTable() { return kCommands; }

// A linear search over the table that returns the first entry with the id, or nullptr for an
// unknown id. The pointer refers into the static array, so callers can keep it.
const CommandInfo* FindCommand(int id) {
    auto it =
        std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

namespace {

// The "Command" context must match the one given to QT_TRANSLATE_NOOP, or the translation lookup
// misses. Without a loaded translation, QCoreApplication::translate returns the source text
// unchanged.
QString Prompt(const CommandInfo& info) { return QCoreApplication::translate("Command", info.prompt); }

}  // namespace

// Field 0 is the text before the first newline. For example, "Create a new design\nNew" gives
// "Create a new design". A prompt with no newline, such as "Draw a Star", is returned whole.
QString StatusPrompt(const CommandInfo& info) { return Prompt(info).section('\n', 0, 0); }

// For example, "Save the active design\nSave" gives "Save". section('\n', 1) returns everything
// from the second field to the end.
QString ToolTip(const CommandInfo& info) {
    const QString prompt = Prompt(info);
    // A prompt without a newline would give an empty section here, so the whole prompt is the
    // tooltip too. The callout, arrow and other shape entries show the same text in the status bar
    // and the tooltip.
    return prompt.contains('\n') ? prompt.section('\n', 1) : prompt;
}

// Splits on exactly "; ", so "Ctrl+Z; Alt+Backspace" gives two sequences, and "Del" gives one.
// PortableText reads the English key names regardless of the user's language, and Qt maps Ctrl to
// the Command key on macOS.
QList<QKeySequence> Shortcuts(const CommandInfo& info) {
    QList<QKeySequence> keys;
    // A null keys pointer leaves the list empty, so the command gets no shortcut.
    if (info.keys)
        for (const QString& k : QString::fromLatin1(info.keys).split("; "))
            keys.append(QKeySequence(k, QKeySequence::PortableText));
    return keys;
}

}  // namespace quillon
