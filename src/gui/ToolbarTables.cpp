/*
 * Holds the program's five toolbar descriptions in one function-local table, built once on the
 * first call and returned as a read-only span. Each title is only marked with QT_TRANSLATE_NOOP,
 * so the translation tools collect it while the stored text stays untranslated.
 */
#include "gui/ToolbarTables.h"

#include "gui/CommandIds.h"

#include <QtGlobal>

namespace quillon {

using namespace cmd;

std::span<const ToolbarInfo> Toolbars() {
    // A static vector keeps the returned span valid for the rest of the run. In each button list a
    // 0 is a separator, never a command id. The More Shapebar has no toggle command (0) and starts
    // a new column of the left dock area.
    static const std::vector<ToolbarInfo> bars = {
        {QT_TRANSLATE_NOOP("Toolbar", "Standard"), "toolbar128", kToolbarStandard, Qt::TopToolBarArea, false,
         {kFileNew, kFileOpen, kFileSave, kExportPdf, 0, kCut, kCopy, kPaste, 0, kClearSelection, 0,
          kUndo, kRedo, kFilePrint, kFilePrintPreview, 0, kProperties, kInsertBackground, 0, kZoomIn, kZoomOut,
          kGrid, kHelp}},
        {QT_TRANSLATE_NOOP("Toolbar", "Formatting"), "toolbar255", kToolbarFormatting, Qt::TopToolBarArea, false,
         {kSpelling, 0, kBold, kItalic, kUnderline, 0, kAlignLeft, kAlignRight, kAlignTop, kAlignBottom, 0, kRotateClockwise,
          kRotateAntiClockwise, kCenterHorizontally, kCenterVertically, kCenterBoth}},
        {QT_TRANSLATE_NOOP("Toolbar", "Shapebar"), "toolbar130", kToolbarShapes, Qt::LeftToolBarArea, false,
         {kPointer, kRectangle, kRoundRect, kEllipse, kDiamond, kTriangle, kClosedCurve, 0, kText, kLine, kFreeform,
          kInsertPicture}},
        {QT_TRANSLATE_NOOP("Toolbar", "More Shapebar"), "toolbar302", 0, Qt::LeftToolBarArea, true,
         {kArrowRight, kArrowLeft, kCalloutLeft, kCalloutRight, kSkewedRect, 0, kExplosion, kStar, kSun, kMoon}},
        {QT_TRANSLATE_NOOP("Toolbar", "Actions"), "toolbar248", kToolbarActions, Qt::BottomToolBarArea, false,
         {kLock, kUnlock, kLockAll, kUnlockAll, 0, kFront, kBack}},
    };
    return bars;
}

}  // namespace quillon
