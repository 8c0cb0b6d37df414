// The curated clip-art: pictures of openclipart-png (public domain) listed in
// clipart-selection.txt, shrunk to at most kMaxSide pixels and written by theme.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>

#include "Generators.h"

namespace quillon::content {

namespace {
constexpr int kMaxSide = 300;
}

bool WriteClipArt(const QString& resources, const QString& openclipartFolder) {
    QFile list(QStringLiteral(QUILLON_SOURCE_DIR) + "/tools/content/clipart-selection.txt");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(list.fileName()));
        return false;
    }
    // Each line: theme folder | path below the openclipart png folder | picture name.
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('|');
        if (fields.size() != 3) {
            std::fprintf(stderr, "bad selection line: %s\n", qPrintable(line));
            return false;
        }
        QImageReader reader(openclipartFolder + "/" + fields[1].trimmed());
        reader.setAllocationLimit(1024);
        // Some of the library's pictures are very large: decode them straight at the shrunk size.
        const QSize size = reader.size();
        if (size.width() > kMaxSide || size.height() > kMaxSide)
            reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
        QImage picture = reader.read();
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(reader.fileName()), qPrintable(reader.errorString()));
            return false;
        }
        const QString folder = resources + "/Graphics/" + fields[0].trimmed();
        QDir().mkpath(folder);
        const QString out = folder + "/" + fields[2].trimmed() + ".png";
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(out)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return false;
        }
    }
    return true;
}

}  // namespace quillon::content
