#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

// The file types export writes. The export chooser, the command line and the image encoders all
// read this one table.
namespace quillon {

enum class ImageFileType { Bmp, Jpeg, Gif, Tiff, Png };

struct ExportFileType {
    std::string_view extension;            // lower case
    std::string_view filterText;           // the chooser's entry; empty for another spelling of a listed type
    std::optional<ImageFileType> encoder;  // none: the PDF writer
    bool IsImage() const { return encoder.has_value(); }
};

// The chooser lists the types with a filter text, in this order.
inline constexpr std::array<ExportFileType, 8> kExportFileTypes{{
    {"pdf", "PDF file(*.pdf)", std::nullopt},
    {"bmp", "Bitmap image(*.bmp)", ImageFileType::Bmp},
    {"jpg", "JPEG image(*.jpg)", ImageFileType::Jpeg},
    {"gif", "GIF image(*.gif)", ImageFileType::Gif},
    {"png", "PNG image(*.png)", ImageFileType::Png},
    {"tif", "Tiff image(*.tif)", ImageFileType::Tiff},
    {"jpeg", "", ImageFileType::Jpeg},
    {"tiff", "", ImageFileType::Tiff},
}};
inline constexpr int kPdfFilterIndex = 0;
inline constexpr int kPngFilterIndex = 4;
static_assert(kExportFileTypes[kPdfFilterIndex].extension == "pdf" && kExportFileTypes[kPngFilterIndex].extension == "png");

// The type of an extension in any letter case, or null when export cannot write it.
const ExportFileType* FindExportFileType(const QString& extension);
// The type a file name ends in, or null.
const ExportFileType* ExportFileTypeOfPath(const QString& path);
// Every extension of the table, lower case.
QStringList ExportExtensions();

}  // namespace quillon
