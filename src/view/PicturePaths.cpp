/*
 * Holds the shared dialog start paths, created on first use, and checks a file's extension against
 * the supported picture list.
 */
#include "view/PicturePaths.h"

#include <QFileInfo>
#include <QStringList>

#include "app/ProgramFolders.h"

namespace quillon {

PicturePaths& ProgramPicturePaths() {
    static PicturePaths paths{ProgramFolders::Graphics(), ProgramFolders::Backgrounds()};
    return paths;
}

bool IsSupportedPictureFile(const QString& path) {
    static const QStringList kExtensions = {"bmp", "jpg", "jpeg", "gif", "tif", "wmf", "png", "svg", "svgz"};
    return kExtensions.contains(QFileInfo(path).suffix().toLower());
}

}  // namespace quillon
