/*
 * Chooses the text to show when writing a file failed: the pattern for the failure kind, filled in
 * with the path.
 */
#include "document/FileMessages.h"

namespace quillon::file_messages {

QString WriteFailureMessage(WriteFailure failure, const QString& path, const char* otherwise) {
    const char* pattern = otherwise;
    switch (failure) {
    case WriteFailure::IncorrectPath: pattern = kIncorrectPath; break;
    case WriteFailure::AccessDenied: pattern = kAccessDenied; break;
    case WriteFailure::DiskFull: pattern = kDiskFull; break;
    case WriteFailure::None:
    case WriteFailure::Other: break;
    }
    const QString message = QString::fromLatin1(pattern);
    // A fallback without "%1", such as kFailedToSave, is returned unchanged instead of being
    // passed to arg.
    return message.contains(QLatin1String("%1")) ? message.arg(path) : message;
}

}  // namespace quillon::file_messages
