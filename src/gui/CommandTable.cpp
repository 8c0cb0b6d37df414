#include "gui/CommandTable.h"

#include "gui/CommandIds.h"

#include <algorithm>
#include <array>

namespace quillon {

namespace {

using namespace cmd;

// clang-format off
const std::array kCommands = {
    CommandInfo{kFileNew, "Create a new design\nNew", "Ctrl+N"},
    CommandInfo{kFileOpen, "Open an existing design\nOpen", "Ctrl+O"},
    CommandInfo{kFileClose, "Close the active design\nClose", "Ctrl+W"},
    CommandInfo{kFileSave, "Save the active design\nSave", "Ctrl+S"},
    CommandInfo{kFileSaveAs, "Save the active design with a new name\nSave As"},
    CommandInfo{kExploreSamples, "Open one of the sample designs\nExplore Samples"},
    CommandInfo{kSaveAsImage, "Save the card or a sheet of cards as a picture\nSave As Image", "Ctrl+I"},
    CommandInfo{kSaveAsTemplate, "Save the design as a template\nSave As Template"},
    CommandInfo{kExportPdf, "Export the design as a PDF file\nExport As PDF"},
    CommandInfo{kExportPrintShop, "Export the card as a PDF a print shop can print, with bleed and crop marks\nExport for Print Shop"},
    CommandInfo{kFilePrint, "Print the design\nPrint", "Ctrl+P"},
    CommandInfo{kFilePrintPreview, "Display full pages\nPrint Preview"},
    CommandInfo{kFilePrintSetup, "Change the printer and printing options\nPrint Setup"},
    CommandInfo{kAppExit, "Quit the application; prompts to save designs\nExit", "Ctrl+Q"},
    CommandInfo{kAppAbout, "Display program information and version\nAbout"},
    CommandInfo{kHelp, "Open the help contents\nHelp", "F1"},
    CommandInfo{kUndo, "Undo the last action\nUndo", "Ctrl+Z; Alt+Backspace"},
    CommandInfo{kRedo, "Redo the previously undone action\nRedo", "Ctrl+Y"},
    CommandInfo{kCut, "Cut the selection and put it on the Clipboard\nCut", "Ctrl+X; Shift+Del"},
    CommandInfo{kCopy, "Copy the selection and put it on the Clipboard\nCopy", "Ctrl+C; Ctrl+Ins"},
    CommandInfo{kPaste, "Insert Clipboard contents\nPaste", "Ctrl+V; Shift+Ins"},
    CommandInfo{kBackSide, "Add or remove the back side of the card\nAdd/Remove Back Side"},
    CommandInfo{kClearSelection, "Delete the selected items\nClear Selection", "Del"},
    CommandInfo{kDuplicate, "Duplicate the selected items\nDuplicate Selection"},
    CommandInfo{kSelectAll, "Select all items of this side\nSelect All", "Ctrl+A"},
    CommandInfo{kSelectBackground, "Select a background image for this side\nSelect Background Image"},
    CommandInfo{kRemoveBackground, "Remove the background image of this side\nRemove Background"},
    CommandInfo{kEditProfile, "Edit your business card data\nEdit My Profile"},
    CommandInfo{kProperties, "Show the properties of the selected item\nProperties"},
    CommandInfo{kZoomIn, "Zoom in\nZoom In", "Ctrl+="},
    CommandInfo{kZoomOut, "Zoom out\nZoom Out", "Ctrl+-"},
    CommandInfo{kZoom25, "Zoom to 25%\n25%", nullptr, true},
    CommandInfo{kZoom50, "Zoom to 50%\n50%", nullptr, true},
    CommandInfo{kZoom75, "Zoom to 75%\n75%", nullptr, true},
    CommandInfo{kZoom100, "Zoom to 100%\n100%", nullptr, true},
    CommandInfo{kZoom150, "Zoom to 150%\n150%", nullptr, true},
    CommandInfo{kZoom200, "Zoom to 200%\n200%", nullptr, true},
    CommandInfo{kZoom300, "Zoom to 300%\n300%", nullptr, true},
    CommandInfo{kGrid, "Show or hide the grid\nGrid", nullptr, true},
    CommandInfo{kBleedGuides, "Show the print shop's bleed beyond the card and the safe margin inside it\nBleed and Safe Area",
                nullptr, true},
    CommandInfo{kProofColours, "Show the card as the chosen CMYK output profile prints it\nProof Colours", nullptr, true},
    CommandInfo{kFitCard, "Zoom so that the whole card fills the window\nFit Card", "Ctrl+0"},
    CommandInfo{kPropertiesPanel, "Show or hide the Properties panel\nProperties Panel", nullptr, true},
    CommandInfo{kSidePanel, "Show or hide the card sides and common tasks beside the design\nCard Sides Panel", nullptr, true},
    CommandInfo{kToolbarStandard, "Show or hide the standard toolbar\nToggle Standard Toolbar", nullptr, true},
    CommandInfo{kToolbarShapes, "Show or hide the shapes toolbar\nToggle Shapes Toolbar", nullptr, true},
    CommandInfo{kToolbarFormatting, "Show or hide the formatting toolbar\nToggle Formatting Toolbar", nullptr, true},
    CommandInfo{kToolbarActions, "Show or hide the actions toolbar\nToggle Actions Toolbar", nullptr, true},
    CommandInfo{kStatusBar, "Show or hide the status bar\nToggle Status Bar", nullptr, true},
    CommandInfo{kPointer, "Get Mouse Pointer\nMouse Pointer", nullptr, true},
    CommandInfo{kRectangle, "Draw a Rectangle\nRectangle", nullptr, true},
    CommandInfo{kRoundRect, "Draw a Round Rectangle\nRound Rectangle", nullptr, true},
    CommandInfo{kEllipse, "Draw a Circle or Ellipse \nCircle, Ellipse", nullptr, true},
    CommandInfo{kDiamond, "Draw a Diamond\nDiamond", nullptr, true},
    CommandInfo{kTriangle, "Draw a Triangle\nTriangle", nullptr, true},
    CommandInfo{kText, "Insert Text\nText", nullptr, true},
    CommandInfo{kLine, "Draw a Line\nLine", nullptr, true},
    CommandInfo{kFreeform, "Draw a Freeform Line\nFreeform Line", nullptr, true},
    CommandInfo{kClosedCurve, "Draw a Closed Curve\nClosed Curve", nullptr, true},
    CommandInfo{kInsertPicture, "Insert a Picture\nInsert Picture", nullptr, true},
    CommandInfo{kInsertBackground, "Select a Background\nSelect a Background"},
    CommandInfo{kCalloutLeft, "Insert Left Callout", nullptr, true},
    CommandInfo{kCalloutRight, "Insert Right Callout", nullptr, true},
    CommandInfo{kArrowRight, "Insert Right Arrow", nullptr, true},
    CommandInfo{kSkewedRect, "Draw a Skewed Rectangle", nullptr, true},
    CommandInfo{kArrowLeft, "Insert Left Arrow", nullptr, true},
    CommandInfo{kExplosion, "Draw Explosion Symbol ", nullptr, true},
    CommandInfo{kStar, "Draw a Star", nullptr, true},
    CommandInfo{kMoon, "Draw Moon", nullptr, true},
    CommandInfo{kSun, "Draw Sun", nullptr, true},
    CommandInfo{kSpelling, "Check spelling of all your text\nCheck spelling"},
    CommandInfo{kRotateClockwise, "Rotate 45 Degrees clockwise\nRotate clockwise"},
    CommandInfo{kRotateAntiClockwise, "Rotate 45 Degrees anti-clockwise\nRotate anti-clockwise"},
    CommandInfo{kAlignLeft, "Align selected items to left\nAlign Left"},
    CommandInfo{kAlignRight, "Align selected items to right\nAlign Right"},
    CommandInfo{kAlignCenter, "Align selected items to their centre\nAlign Center"},
    CommandInfo{kAlignTop, "Align selected items to top\nAlign Top"},
    CommandInfo{kAlignBottom, "Align selected items to bottom\nAlign Bottom"},
    CommandInfo{kAlignMiddle, "Align selected items to their middle\nAlign Middle"},
    CommandInfo{kSameWidth, "Make selected items the same width\nSame Width"},
    CommandInfo{kSameHeight, "Make selected items the same height\nSame Height"},
    CommandInfo{kSameSize, "Make selected items the same width and height\nSame Size"},
    CommandInfo{kFront, "Bring selected items to the front\nBring to Front"},
    CommandInfo{kBack, "Send selected items to the back\nSend to Back"},
    CommandInfo{kOneStepFront, "Bring selected items one step forward\nOne Step Front"},
    CommandInfo{kOneStepBack, "Send selected items one step backward\nOne Step Back"},
    CommandInfo{kLock, "Lock the position of selected items\nLock Position"},
    CommandInfo{kUnlock, "Unlock the position of selected items\nUnlock Position"},
    CommandInfo{kLockAll, "Lock the position of all items\nLock All"},
    CommandInfo{kUnlockAll, "Unlock the position of all items\nUnlock All"},
    CommandInfo{kBold, "Make the selected text bold\nBold", nullptr, true},
    CommandInfo{kItalic, "Make the selected text italic\nItalic", nullptr, true},
    CommandInfo{kUnderline, "Underline the selected text\nUnderline", nullptr, true},
    CommandInfo{kOptions, "Change the grid, shadow and unit options\nOptions"},
    CommandInfo{kCenterHorizontally, "Centre selected items horizontally on the card\nCentre Horizontally"},
    CommandInfo{kCenterVertically, "Centre selected items vertically on the card\nCentre Vertically"},
    CommandInfo{kCenterBoth, "Centre selected items on the card\nCentre Both Ways"},
    CommandInfo{kWindowCascade, "Arrange windows so they overlap\nCascade Windows"},
    CommandInfo{kWindowTile, "Arrange windows as non-overlapping tiles\nTile Windows"},
    CommandInfo{kWindowArrange, "Arrange icons at the bottom of the window\nArrange Icons"},
    CommandInfo{kWindowTabs, "Show the open designs as tabs\nTabs", nullptr, true},
    CommandInfo{kFileMru1, "Open this design"},
    CommandInfo{kFileMru1 + 1, "Open this design"},
    CommandInfo{kFileMru1 + 2, "Open this design"},
    CommandInfo{kFileMru4, "Open this design"},
    CommandInfo{kMergePrint, "Print the design for every person of a CSV or vCard file\nMerge Print"},
    CommandInfo{kInsertQrCode, "Insert a QR code of your contact card or of any text\nQR Code"},
};
// clang-format on

}  // namespace

std::span<const CommandInfo> CommandTable() { return kCommands; }

const CommandInfo* FindCommand(int id) {
    auto it = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

QString StatusPrompt(const CommandInfo& info) { return QString::fromLatin1(info.prompt).section('\n', 0, 0); }

QString ToolTip(const CommandInfo& info) {
    const QString prompt = QString::fromLatin1(info.prompt);
    return prompt.contains('\n') ? prompt.section('\n', 1) : prompt;
}

QList<QKeySequence> Shortcuts(const CommandInfo& info) {
    QList<QKeySequence> keys;
    if (info.keys)
        for (const QString& k : QString::fromLatin1(info.keys).split("; "))
            keys.append(QKeySequence(k, QKeySequence::PortableText));
    return keys;
}

}  // namespace quillon
