#pragma once
#include <QString>
#include <array>

#include "core/AtomicFile.h"

// Every message that loading or saving a design file, or writing a file from a design, can give,
// in one place. "%1" stands for
// the file's path. The texts are English, marked for translation in the context "Engine" where
// the desktop program shows them.
namespace quillon::file_messages {

// The header of the file (CQuillonDoc::Load).
inline constexpr const char* kEarlierVersion = QT_TRANSLATE_NOOP(
    "Engine",
    "This file is created with an earlier version of Morvane Quillon.\nYou can open it, but after you save "
    "the file you have to use the latest version to modify your card.");
inline constexpr const char* kVeryOldVersion = QT_TRANSLATE_NOOP(
    "Engine",
    "This file is created using a very old version of Morvane Quillon.\nYou can't open it directly. You "
    "need to re-create your card.");
inline constexpr const char* kWrongType = QT_TRANSLATE_NOOP(
    "Engine",
    "The file has wrong format and cannot be opened this way.\nIf you are trying to open an image file, "
    "please use menu: Insert->Clipart or Background.");

// The byte stream and the file itself (DesignFile.cpp).
inline constexpr const char* kUnexpectedFormat = QT_TRANSLATE_NOOP("Engine", "Unexpected file format.");
inline constexpr const char* kFailedToOpen = QT_TRANSLATE_NOOP("Engine", "Failed to open document.");
inline constexpr const char* kFailedToSave = QT_TRANSLATE_NOOP("Engine", "Failed to save document.");
inline constexpr const char* kNotFound = QT_TRANSLATE_NOOP("Engine", "%1 was not found.");
inline constexpr const char* kAccessDenied = QT_TRANSLATE_NOOP("Engine", "Access to %1 was denied.");
inline constexpr const char* kUnexpectedAccessError =
    QT_TRANSLATE_NOOP("Engine", "An unexpected error occurred while accessing %1.");
inline constexpr const char* kIncorrectPath = QT_TRANSLATE_NOOP("Engine", "%1 contains an incorrect path.");
inline constexpr const char* kDiskFull = QT_TRANSLATE_NOOP("Engine", "Disk full while accessing %1.");

// Files the program writes from a design: PDF sheets and pages, and the images of a merge.
inline constexpr const char* kPdfWriteFailed =
    QT_TRANSLATE_NOOP("Engine",
                      "Error writing to pdf file: %1\nFile may be used by some other application. Close the "
                      "file and try again.");
inline constexpr const char* kWriteFailed = QT_TRANSLATE_NOOP(
    "Engine",
    "Error writing to file: %1\nFile may be used by some other application. Close the file and try again.");

// A picture file that is unreadable, is no picture or is refused (too large, naming other files,
// too costly to draw).
inline constexpr const char* kPictureUnreadable =
    QT_TRANSLATE_NOOP("Engine", "Cannot read the picture \"%1\".");

// The messages above that name a file's path ("%1"), for those that show them in another language.
inline constexpr std::array kPathMessages = {kNotFound,      kAccessDenied,     kUnexpectedAccessError,
                                             kIncorrectPath, kDiskFull,         kPdfWriteFailed,
                                             kWriteFailed,   kPictureUnreadable};

inline QString PdfWriteFailed(const QString& path) { return QString::fromLatin1(kPdfWriteFailed).arg(path); }
inline QString WriteFailed(const QString& path) { return QString::fromLatin1(kWriteFailed).arg(path); }
inline QString PictureUnreadable(const QString& path) {
    return QString::fromLatin1(kPictureUnreadable).arg(path);
}

// The message for a file that could not be written: the file error's own message (a wrong path,
// access denied, a full disk), else `otherwise` (with "%1" for the path, or none).
QString WriteFailureMessage(WriteFailure failure, const QString& path, const char* otherwise);

}  // namespace quillon::file_messages
