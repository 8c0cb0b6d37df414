/*
 * Integer command identifiers sent by menus, toolbars and accelerators and switched on by the
 * design editor's Dispatch and State; since they serve as case labels, those used in one switch
 * must differ or the code will not compile.
 */
#pragma once

// Command identifiers shared by menus, toolbars and accelerators.
namespace quillon::cmd {

inline constexpr int kDelete = 57632;
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kProperties = 137;
inline constexpr int kFront = 143;
inline constexpr int kBack = 144;
inline constexpr int kOneStepFront = 145;
inline constexpr int kOneStepBack = 146;
inline constexpr int kClearSelection = 156;
inline constexpr int kDuplicate = 157;
inline constexpr int kSelectAll = 159;
inline constexpr int kSelectBackground = 160;
inline constexpr int kAlignLeft = 198;
inline constexpr int kAlignRight = 199;
inline constexpr int kAlignCenter = 200;
inline constexpr int kAlignTop = 201;
inline constexpr int kAlignBottom = 202;
inline constexpr int kAlignMiddle = 203;
inline constexpr int kSameWidth = 205;
inline constexpr int kSameHeight = 206;
inline constexpr int kSameSize = 207;
inline constexpr int kOptions = 219;
inline constexpr int kLock = 240;
inline constexpr int kUnlock = 241;
inline constexpr int kLockAll = 242;
inline constexpr int kUnlockAll = 243;
inline constexpr int kBold = 245;
inline constexpr int kItalic = 246;
inline constexpr int kUnderline = 247;
inline constexpr int kRemoveBackground = 260;
inline constexpr int kRotateClockwise = 288;
inline constexpr int kRotateAntiClockwise = 289;
// Dispatch runs this as kSelectBackground; State has no case for it, and its default branch never
// reports it as a checked tool.
inline constexpr int kInsertBackground = 294;
inline constexpr int kBackSide = 318;
inline constexpr int kInsertPicture = 32787;
inline constexpr int kCenterHorizontally = 32839;
inline constexpr int kCenterVertically = 32840;
inline constexpr int kCenterBoth = 32841;

// Popup menus of the design view.
inline constexpr int kElementMenu = 133;
// This and kElementMenu are the two values ContextMenu reports, naming a popup menu rather than a
// command to run.
inline constexpr int kBackgroundMenu = 138;

}  // namespace quillon::cmd
