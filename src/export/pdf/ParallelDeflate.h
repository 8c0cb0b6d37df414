#pragma once
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace quillon::pdf {

// The pixels of a BMP file as one zlib stream (RGB rows, top row first), ready to be a PDF image
// stream with /FlateDecode, deflated in bands on all cores.
struct ZlibPieces {
    int width = 0;
    int height = 0;
    std::vector<QByteArray> parts;  // zlib header, the deflated pieces, the Adler-32 trailer
    qint64 Size() const;
};

std::optional<ZlibPieces> DeflateBmp(const QString& path, int level, int threads = 0);

}  // namespace quillon::pdf
