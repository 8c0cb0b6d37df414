#pragma once
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillon {

// Where the pages of a merge go, one page at a time so that a long list never holds more than one
// page: a vector PDF written atomically, or one image file per page (OUT-001.png, OUT-002.png...).
// Until Finish succeeds nothing is left at the destination and no file there is changed:
// destroying the object removes what was written.
class MergePages {
public:
    virtual ~MergePages() = default;
    // The painter of a new page, whose device pixels are DotsPerUnit() hundredths of an inch.
    virtual QPainter& BeginPage() = 0;
    // The message when the page could not be kept.
    virtual std::optional<QString> EndPage() = 0;
    virtual std::optional<QString> Finish() = 0;
    virtual double DotsPerUnit() const = 0;
    // The page in hundredths of an inch, as the pages have it.
    virtual QSizeF Paper() const = 0;
    // The files put in place by Finish.
    virtual QStringList Files() const = 0;

    // Why pages of a sheet of `sheetInches` cannot be made for `outputPath` at `dpi`: a sheet no PDF
    // page holds, or an image too large to make. Nullopt when they can.
    static std::optional<QString> SheetRefusal(const QString& outputPath, QSizeF sheetInches, int dpi);
    // A PDF for an output ending in ".pdf", else images by the extension, at `dpi`, of a sheet that
    // SheetRefusal accepts.
    static std::unique_ptr<MergePages> Open(const QString& outputPath, QSizeF sheetInches, int dpi);
};

// OUT.png, 1 -> OUT-001.png
QString NumberedPagePath(const QString& outputPath, int page);

}  // namespace quillon
