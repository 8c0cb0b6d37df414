#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace quillon {

enum class QrLevel { L, M, Q, H };  // error correction: about 7, 15, 25 and 30 % of the code
// The level of a code that names none: the QR Code dialog opens at it, quillon-cli qr uses it
// without --level.
inline constexpr QrLevel kDefaultQrLevel = QrLevel::M;

// A QR code's modules, row by row from the top-left, without the quiet zone.
struct QrMatrix {
    int size = 0;
    std::vector<bool> dark;
    bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

struct QrEncoding {
    std::optional<QrMatrix> code;
    QString message;  // why there is no code
};

// Encodes bytes (UTF-8 text) in byte mode at the smallest version that holds them.
QrEncoding EncodeQr(const QByteArray& data, QrLevel level);

// The most bytes a QR code holds at a level.
int QrCapacity(QrLevel level);

// Modules of the quiet zone on each side.
inline constexpr int kQrQuietZone = 4;

// The code as an opaque black-on-white picture with the quiet zone, `pixelsPerModule` pixels a module;
// at least `sidePixels` on a side, the code in the middle and the rest quiet zone.
QImage QrPicture(const QrMatrix& code, int pixelsPerModule, int sidePixels = 0);

}  // namespace quillon
