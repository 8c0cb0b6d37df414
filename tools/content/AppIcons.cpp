// PNG sizes of the scalable program and file-type icons, for desktops that want them.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

#include "Generators.h"

namespace quillon::content {

// Rasterises each of the three scalable SVG icons at eight pixel sizes into
// hicolor/<size>x<size>/<context>/<name>.png. Returns false at the first SVG that will not load or
// PNG that will not save; PNGs already written stay on disk.
bool WriteAppIcons(const QString& resources) {
    const QString hicolor = resources + "/icons/hicolor";
    const struct {
        const char* context;
        const char* name;
    } icons[] = {{"apps", "quillon"},
                 {"mimetypes", "application-x-quillon-design"},
                 {"mimetypes", "application-x-quillon-template"}};
    for (const auto& icon : icons) {
        QSvgRenderer svg(QStringLiteral("%1/scalable/%2/%3.svg").arg(hicolor, icon.context, icon.name));
        if (!svg.isValid()) {
            std::fprintf(stderr, "cannot read the scalable %s icon\n", icon.name);
            return false;
        }
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // A new QImage holds uninitialised pixels, so it must be filled with transparent
            // before painting or the icon's empty areas would hold garbage.
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, size, size));
            // Ending the painter finishes drawing into the image before it is saved.
            painter.end();
            // Both %2 markers take the one size, so 48 and "mimetypes" give
            // hicolor/48x48/mimetypes.
            const QString folder = QStringLiteral("%1/%2x%2/%3").arg(hicolor).arg(size).arg(icon.context);
            QDir().mkpath(folder);
            if (!image.save(folder + "/" + icon.name + ".png")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
                return false;
            }
        }
    }
    return true;
}

}  // namespace quillon::content
