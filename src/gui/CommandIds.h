#pragma once

// Command identifiers shared by menu items, toolbar buttons and accelerators.
namespace quillon::cmd {

enum : int {
    // File
    kFileNew = 57600, kFileOpen = 57601, kFileClose = 57602, kFileSave = 57603, kFileSaveAs = 57604,
    kFilePrintSetup = 57606, kFilePrint = 57607, kFilePrintPreview = 57609, kFileMru1 = 57616,
    kFileMru4 = 57619, kAppExit = 57665, kAppAbout = 57664,
    kExploreSamples = 285, kSaveAsImage = 152, kSaveAsTemplate = 153, kExportPdf = 32846,
    // Edit
    kEditUndo = 57643, kEditRedo = 57644, kEditCut = 57635, kEditCopy = 57634, kEditPaste = 57637,
    kBackSide = 318, kClearSelection = 156, kDuplicate = 157, kSelectAll = 159,
    kSelectBackground = 160, kRemoveBackground = 260, kEditProfile = 32849, kProperties = 137,
    // View
    kZoomIn = 250, kZoomOut = 251, kZoom25 = 228, kZoom50 = 225, kZoom75 = 229, kZoom100 = 230,
    kZoom150 = 231, kZoom200 = 226, kZoom300 = 232, kGrid = 147,
    kToolbarStandard = 59392, kStatusBar = 59393, kToolbarShapes = 253, kToolbarFormatting = 254,
    kToolbarActions = 257,
    // Insert and drawing tools
    kPointer = 32785, kRectangle = 32771, kRoundRect = 32776, kEllipse = 32772, kDiamond = 32774,
    kTriangle = 32777, kText = 32786, kLine = 32789, kFreeform = 32783, kClosedCurve = 32796,
    kPicture = 32787, kBackground = 294, kCalloutLeft = 32830, kCalloutRight = 32831,
    kArrowRight = 32832, kSkewedRect = 32833, kArrowLeft = 32834, kExplosion = 32835, kStar = 32836,
    kMoon = 32837, kSun = 32838,
    // Tools
    kSpelling = 32851, kRotateCw = 288, kRotateCcw = 289, kAlignLeft = 198, kAlignRight = 199,
    kAlignCenter = 200, kAlignTop = 201, kAlignBottom = 202, kAlignMiddle = 203, kSameWidth = 205,
    kSameHeight = 206, kSameSize = 207, kToFront = 143, kToBack = 144, kStepFront = 145,
    kStepBack = 146, kLock = 240, kUnlock = 241, kLockAll = 242, kUnlockAll = 243, kBold = 245,
    kItalic = 246, kUnderline = 247, kOptions = 219, kCentreHorz = 32839, kCentreVert = 32840,
    kCentreBoth = 32841,
    // Window and help
    kWindowCascade = 57650, kWindowTile = 57651, kWindowArrange = 57649, kHelp = 221,
};

}  // namespace quillon::cmd
