#include "gui/MenuTables.h"

#include "gui/CommandIds.h"

namespace quillon {

namespace {

using namespace cmd;
using K = MenuNode::Kind;

MenuNode I(int id, const char* text) { return {K::Item, id, QString::fromLatin1(text), {}}; }
MenuNode S() { return {K::Separator, 0, {}, {}}; }
MenuNode P(const char* text, std::vector<MenuNode> children) {
    return {K::Popup, 0, QString::fromLatin1(text), std::move(children)};
}

MenuNode Toolbars() {
    return P("&Toolbars", {I(kToolbarStandard, "&Standard"), I(kToolbarShapes, "S&hapes"),
                           I(kToolbarFormatting, "&Formatting"), I(kToolbarActions, "&Actions")});
}

MenuNode Help() { return P("&Help", {I(kHelp, "&Open Help Contents\tF1"), I(kAppAbout, "&About Quillon")}); }

std::vector<MenuNode> BuildNoDesign() {
    return {
        P("&File", {I(kFileNew, "&New\tCtrl+N"), I(kFileOpen, "&Open...\tCtrl+O"), S(),
                    I(kExploreSamples, "&Explore Samples..."), S(), I(kFilePrintSetup, "P&rint Setup..."), S(),
                    I(kFileMru1, "Recent File"), S(), I(kAppExit, "E&xit\tCtrl+Q")}),
        P("&View", {Toolbars(), I(kStatusBar, "&Status Bar")}),
        Help(),
    };
}

std::vector<MenuNode> BuildWithDesign() {
    return {
        P("&File", {I(kFileNew, "&New\tCtrl+N"), I(kFileOpen, "&Open...\tCtrl+O"), I(kFileClose, "&Close\tCtrl+W"), S(),
                    I(kExploreSamples, "&Explore Samples..."), S(), I(kFileSave, "&Save\tCtrl+S"),
                    I(kFileSaveAs, "Save &As..."), I(kSaveAsImage, "Save As &Image...\tCtrl+I"),
                    I(kSaveAsTemplate, "Save As &Template..."), S(), I(kExportPdf, "Export As P&DF..."),
                    I(kExportPrintShop, "Export for Print S&hop..."), S(), I(kFilePrint, "&Print...\tCtrl+P"),
                    I(kFilePrintPreview, "Print Pre&view..."), I(kFilePrintSetup, "P&rint Setup..."),
                    I(kMergePrint, "&Merge Print..."), S(), I(kFileMru1, "Recent File"), S(),
                    I(kAppExit, "E&xit\tCtrl+Q")}),
        P("&Edit", {I(kUndo, "&Undo\tCtrl+Z"), I(kRedo, "&Redo\tCtrl+Y"), S(), I(kCut, "Cu&t\tCtrl+X"),
                    I(kCopy, "&Copy\tCtrl+C"), I(kPaste, "&Paste\tCtrl+V"), S(),
                    I(kBackSide, "Add/Remove Back &Side"), S(), I(kClearSelection, "C&lear Selection\tDel"),
                    I(kDuplicate, "&Duplicate Selection"), I(kSelectAll, "Select &All\tCtrl+A"), S(),
                    I(kSelectBackground, "Select &Background Image..."), I(kRemoveBackground, "Re&move Background"),
                    S(), I(kEditProfile, "Edit My Pro&file..."), I(kProperties, "Pr&operties...")}),
        P("&View", {P("&Zoom", {I(kZoomIn, "&Zoom In\tCtrl+="), I(kZoomOut, "Z&oom Out\tCtrl+ -"), S(),
                                I(kZoom25, "&25%"), I(kZoom50, "&50%"), I(kZoom75, "&75%"), I(kZoom100, "&100%"),
                                I(kZoom150, "150&%"), I(kZoom200, "20&0%"), I(kZoom300, "&300%")}),
                    I(kFitCard, "&Fit Card\tCtrl+0"), S(), I(kGrid, "&Grid"), I(kBleedGuides, "Show &Bleed and Safe Area"),
                    I(kProofColours, "Proof &Colours"), S(), Toolbars(),
                    I(kSidePanel, "Card Sides &Panel"), I(kPropertiesPanel, "P&roperties Panel"),
                    I(kStatusBar, "&Status Bar")}),
        P("&Insert", {I(kRectangle, "&Rectangle"), I(kRoundRect, "R&ound Rectangle"), I(kEllipse, "&Circle/Ellipse"),
                      I(kDiamond, "&Diamond Shape"), I(kTriangle, "Tria&ngle"), S(), I(kText, "&Text"),
                      I(kLine, "&Straight Line"), I(kFreeform, "&Freeform Line"), S(),
                      I(kClosedCurve, "C&losed Curve"), I(kInsertPicture, "Logo, &Photo or Clip-Art..."),
                      I(kInsertQrCode, "&QR Code..."), S(),
                      I(kInsertBackground, "&Background...")}),
        P("&Tools",
          {I(kSpelling, "C&heck Spelling..."), S(),
           P("&Rotate", {I(kRotateClockwise, "Clock&wise"), I(kRotateAntiClockwise, "&Anti-Clockwise")}),
           P("Group &Align", {I(kAlignLeft, "&Left"), I(kAlignRight, "&Right"), I(kAlignCenter, "&Center"), S(),
                              I(kAlignTop, "&Top"), I(kAlignBottom, "&Bottom"), I(kAlignMiddle, "&Middle")}),
           P("Group Re&size", {I(kSameWidth, "Make Same &Width"), I(kSameHeight, "Make Same &Height"), S(),
                               I(kSameSize, "&Same Width && Height")}),
           S(),
           P("Mo&ve To", {I(kFront, "&Front"), I(kBack, "&Back"), S(), I(kOneStepFront, "&One Step Front"),
                          I(kOneStepBack, "One Step Bac&k")}),
           S(), I(kLock, "&Lock"), I(kUnlock, "&Unlock"), S(), I(kLockAll, "Lo&ck All"), I(kUnlockAll, "U&nlock All"),
           S(), P("&Text Font", {I(kBold, "&Bold"), I(kItalic, "&Italics"), I(kUnderline, "&Underlined")}), S(),
           I(kOptions, "&Options...")}),
        P("&Window", {I(kWindowTabs, "Ta&bs"), S(), I(kWindowCascade, "&Cascade"), I(kWindowTile, "&Tile"),
                      I(kWindowArrange, "&Arrange Icons")}),
        Help(),
    };
}

std::vector<MenuNode> BuildElementPopup() {
    return {I(kCut, "Cu&t\tCtrl+X"), I(kCopy, "&Copy\tCtrl+C"), I(kPaste, "Pa&ste\tCtrl+V"), I(kDelete, "&Delete"),
            S(),
            P("&Move To", {I(kFront, "&Front"), I(kBack, "&Back"), I(kOneStepFront, "&One Step Front"),
                           I(kOneStepBack, "O&ne Step Back")}),
            S(), I(kLock, "&Lock"), I(kUnlock, "&Unlock"), S(), I(kProperties, "&Properties...")};
}

std::vector<MenuNode> BuildViewPopup() {
    return {I(kUndo, "&Undo\tCtrl+Z"), I(kRedo, "&Redo\tCtrl+Y"), S(), I(kPaste, "&Paste\tCtrl+V"), S(),
            I(kSelectBackground, "Select &Background..."), I(kRemoveBackground, "Re&move Background"), S(),
            I(kZoomIn, "Zoom &In\tCtrl+="), I(kZoomOut, "Zoom Ou&t\tCtrl+ -"), S(),
            I(kSelectAll, "Select &All\tCtrl+A"), I(kOptions, "&Options...")};
}

}  // namespace

QString KeepMnemonic(const QString& text, const QString& menuText) {
    if (text.contains(QLatin1Char('&'))) return text;
    const QChar key = MnemonicOf(menuText);
    if (key.isNull()) return text;
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    return at < 0 ? text : QString(text).insert(at, QLatin1Char('&'));
}

QChar MnemonicOf(const QString& menuText) {
    for (qsizetype i = 0; i + 1 < menuText.size(); ++i) {
        if (menuText[i] != QLatin1Char('&')) continue;
        if (menuText[i + 1] != QLatin1Char('&')) return menuText[i + 1].toLower();
        ++i;  // "&&" is an ampersand
    }
    return {};
}

const std::vector<MenuNode>& PopupMenu(int menuId) {
    static const std::vector<MenuNode> element = BuildElementPopup();
    static const std::vector<MenuNode> view = BuildViewPopup();
    return menuId == kElementPopupMenu ? element : view;
}

const std::vector<MenuNode>& MenuNoDesign() {
    static const std::vector<MenuNode> menu = BuildNoDesign();
    return menu;
}

const std::vector<MenuNode>& MenuWithDesign() {
    static const std::vector<MenuNode> menu = BuildWithDesign();
    return menu;
}

}  // namespace quillon
