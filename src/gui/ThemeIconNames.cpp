/*
 * Maps command identifiers to icon-theme names through a fixed table searched in order. Commands
 * absent from the table get a null name.
 */
#include "gui/ThemeIconNames.h"

#include <array>
#include <utility>

#include "gui/CommandIds.h"

namespace quillon {

namespace {

using namespace cmd;

// The declared size must equal the number of pairs: more will not compile, and fewer leave entries
// with a zero id and a null name. Two commands, kClearSelection and kDelete, share edit-delete.
constexpr std::array<std::pair<int, const char*>, 37> kNames = {{
    {kFileNew, "document-new"},
    {kFileOpen, "document-open"},
    {kFileClose, "document-close"},
    {kFileSave, "document-save"},
    {kFileSaveAs, "document-save-as"},
    {kFilePrint, "document-print"},
    {kFilePrintPreview, "document-print-preview"},
    {kFilePrintSetup, "document-page-setup"},
    {kExportPdf, "document-export"},
    {kAppExit, "application-exit"},
    {kAppAbout, "help-about"},
    {kHelp, "help-contents"},
    {kUndo, "edit-undo"},
    {kRedo, "edit-redo"},
    {kCut, "edit-cut"},
    {kCopy, "edit-copy"},
    {kPaste, "edit-paste"},
    {kClearSelection, "edit-delete"},
    {kDelete, "edit-delete"},
    {kSelectAll, "edit-select-all"},
    {kProperties, "document-properties"},
    {kZoomIn, "zoom-in"},
    {kZoomOut, "zoom-out"},
    {kZoom100, "zoom-original"},
    {kFitCard, "zoom-fit-best"},
    {kBold, "format-text-bold"},
    {kItalic, "format-text-italic"},
    {kUnderline, "format-text-underline"},
    {kSpelling, "tools-check-spelling"},
    {kAlignLeft, "align-horizontal-left"},
    {kAlignRight, "align-horizontal-right"},
    {kAlignCenter, "align-horizontal-center"},
    {kAlignTop, "align-vertical-top"},
    {kAlignBottom, "align-vertical-bottom"},
    {kAlignMiddle, "align-vertical-center"},
    {kRotateClockwise, "object-rotate-right"},
    {kRotateAntiClockwise, "object-rotate-left"},
}};

}  // namespace

const char* ThemeIconName(int commandId) {
    // A linear search over the 37 pairs: the first pair with a matching id wins, and a command
    // with no pair yields nullptr, which callers must check.
    for (const auto& [id, name] : kNames)
        if (id == commandId) return name;
    return nullptr;
}

}  // namespace quillon
