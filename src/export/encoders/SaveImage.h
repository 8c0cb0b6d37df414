#pragma once
#include <QImage>
#include <QString>

#include <optional>

#include "export/ExportFileTypes.h"

// Writes export bitmaps as picture files. The encoder is chosen by the file
// name's extension from the export file types, and every format that has a
// resolution field carries the given DPI.
namespace quillon {

class AtomicFile;

// The image encoder of the path's extension (any letter case); none for a PDF
// or an extension export does not know.
std::optional<ImageFileType> ImageFileTypeForPath(const QString& path);

struct SaveImageResult {
    bool ok = true;
    QString message;  // the user-facing text when !ok
    explicit operator bool() const { return ok; }
};

// Saves `image` (any format; RGB888 or ARGB32 preferred) at `path`. Formats
// without alpha get transparent areas flattened onto white; PNG and TIFF keep
// an alpha channel when the image has one. The file is written through a
// temporary and replaces `path` only when complete. Fails with
// "Failed to save." when the file cannot be written, and says so when the
// extension names no image type; nothing is written then.
SaveImageResult SaveImage(const QImage& image, const QString& path, int dpi);
// The same into a file not yet opened, left finished but not in place: the caller commits it
// (with others, for a document of several files).
SaveImageResult WriteImage(const QImage& image, AtomicFile& file, int dpi);

}  // namespace quillon
