#pragma once
#include "view/CommandIds.h"

// Command identifiers of the desktop program beyond the editing commands that the
// design editor handles (view/CommandIds.h): file, view, tools and window commands.
namespace quillon::cmd {

enum : int {
    // File
    kFileNew = 57600, kFileOpen = 57601, kFileClose = 57602, kFileSave = 57603, kFileSaveAs = 57604,
    kFilePrintSetup = 57606, kFilePrint = 57607, kFilePrintPreview = 57609, kFileMru1 = 57616,
    kFileMru4 = 57619, kAppExit = 57665, kAppAbout = 57664,
    kExploreSamples = 285, kSaveAsImage = 152, kSaveAsTemplate = 153, kExportPdf = 32846,
    kExportPrintShop = 32847,
    // Edit
    kEditProfile = 32849,
    // View
    kZoomIn = 250, kZoomOut = 251, kZoom25 = 228, kZoom50 = 225, kZoom75 = 229, kZoom100 = 230,
    kZoom150 = 231, kZoom200 = 226, kZoom300 = 232, kGrid = 147, kFitCard = 262, kSidePanel = 263,
    kPropertiesPanel = 265, kBleedGuides = 266, kProofColours = 267,
    kToolbarStandard = 59392, kStatusBar = 59393, kToolbarShapes = 253, kToolbarFormatting = 254,
    kToolbarActions = 257,
    // Drawing tools
    kPointer = 32785, kRectangle = 32771, kRoundRect = 32776, kEllipse = 32772, kDiamond = 32774,
    kTriangle = 32777, kText = 32786, kLine = 32789, kFreeform = 32783, kClosedCurve = 32796,
    kCalloutLeft = 32830, kCalloutRight = 32831, kArrowRight = 32832, kSkewedRect = 32833,
    kArrowLeft = 32834, kExplosion = 32835, kStar = 32836, kMoon = 32837, kSun = 32838,
    // Tools
    kSpelling = 32851,
    // Window and help
    kWindowCascade = 57650, kWindowTile = 57651, kWindowArrange = 57649, kWindowTabs = 264, kHelp = 221,
    // Team cards
    kMergePrint = 32950, kInsertQrCode = 32951,
};

}  // namespace quillon::cmd
