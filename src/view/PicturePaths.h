#pragma once
#include <QString>

namespace quillon {

// Where the picture and background dialogs open: the clip-art and background
// folders at first, then the last file chosen in each. Shared by all designs.
struct PicturePaths {
    QString lastPicture;
    QString lastBackground;
};
PicturePaths& ProgramPicturePaths();

inline const char* const kPictureFilter =
    "All supported formats(jpg,bmp,gif,png,wmf,tif,svg)|*.jpg; *.jpeg; *.bmp; *.gif; *.png; *.wmf; *.tif; *.svg; "
    "*.svgz; |JPEG Files (*.jpg;*.jpeg)|*.jpg; *.jpeg|Bitmap Files (*.bmp)|*.bmp|Gif Files (*.gif)|*.gif|PNG Files (*.png)|*.png|Metafiles "
    "(*.wmf)|*.wmf|Tiff Files (*.tif)|*.tif|SVG Files (*.svg;*.svgz)|*.svg; *.svgz||";
inline const char* const kBackgroundFilter =
    "All supported formats(jpg,bmp,gif,png,wmf,tif,svg)|*.jpg; *.jpeg; *.bmp; *.gif; *.png; *.wmf*; *.tif; *.svg; "
    "*.svgz; |JPEG Files (*.jpg;*.jpeg)|*.jpg; *.jpeg|Bitmap Files (*.bmp)|*.bmp|Gif Files (*.gif)|*.gif|PNG Files (*.png)|*.png|Metafiles "
    "(*.wmf)|*.wmf|Tiff Files (*.tif)|*.tif|SVG Files (*.svg;*.svgz)|*.svg; *.svgz||";

// True for the picture extensions the program reads, in any letter case.
bool IsSupportedPictureFile(const QString& path);

}  // namespace quillon
