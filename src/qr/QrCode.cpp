/*
 * Turns bytes into a QR code's module matrix through libqrencode, and draws such a matrix as a
 * picture. EncodeQr refuses empty input, and input longer than QrCapacity for the level, before
 * the library is called. Otherwise it copies one dark or light flag per module into a QrMatrix,
 * row by row. QrPicture then draws that matrix with the quiet zone around it. A failure leaves
 * QrEncoding without a code and with a message saying why.
 */
#include "qr/QrCode.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>

namespace quillon {

namespace {
constexpr unsigned kUtf8Eci = 26;

QRecLevel ToQrencode(QrLevel level) {
    switch (level) {
    case QrLevel::L: return QR_ECLEVEL_L;
    case QrLevel::M: return QR_ECLEVEL_M;
    case QrLevel::Q: return QR_ECLEVEL_Q;
    case QrLevel::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}
}  // namespace

int QrCapacity(QrLevel level) {
    // Byte-mode capacity of version 40.
    switch (level) {
    case QrLevel::L: return 2953;
    case QrLevel::M: return 2331;
    case QrLevel::Q: return 1663;
    case QrLevel::H: return 1273;
    }
    // A level outside the four enumerators holds nothing, so any non-empty data counts as too
    // long.
    return 0;
}

QrEncoding EncodeQr(const QByteArray& data, QrLevel level) {
    QrEncoding result;
    if (data.isEmpty()) {
        result.message = QStringLiteral(QT_TRANSLATE_NOOP("Engine", "There is nothing to put in the QR code."));
        return result;
    }
    const auto tooLong = [&] {
        return QStringLiteral("The text is too long for a QR code: it takes %1 bytes, and at this error correction "
                              "level a QR code holds at most %2. Shorten the text or choose a lower level.")
            .arg(data.size())
            .arg(QrCapacity(level));
    };
    // Checked here so the message can name the limit: 2000 bytes are refused at Q (1663) but go on
    // to the library at M (2331).
    if (data.size() > QrCapacity(level)) {
        result.message = tooLong();
        return result;
    }
    // Cleared so that an ERANGE seen after a failed encode comes from this call, which libqrencode
    // sets when the data does not fit any version.
    errno = 0;
    QRcode* code = nullptr;
    if (QRinput* input = QRinput_new2(0, ToQrencode(level))) {
        // Text beyond ASCII says it is UTF-8, so that no reader guesses another character set.
        const bool ascii = std::all_of(data.begin(), data.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // The ECI header goes in only for non-ASCII data; if it cannot be added, the data is not
        // appended and no code is made.
        if ((ascii || QRinput_appendECIheader(input, kUtf8Eci) == 0) &&
            QRinput_append(input, QR_MODE_8, static_cast<int>(data.size()),
                           reinterpret_cast<const unsigned char*>(data.constData())) == 0)
            code = QRcode_encodeInput(input);
        // The input is freed whether or not encoding succeeded; the QRcode, if any, is freed
        // separately below.
        QRinput_free(input);
    }
    if (!code) {
        result.message = errno == ERANGE ? tooLong() : QStringLiteral("The QR code could not be made.");
        return result;
    }
    QrMatrix matrix;
    matrix.size = code->width;
    matrix.dark.resize(static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width));
    for (std::size_t i = 0; i < matrix.dark.size(); ++i)
        matrix.dark[i] = (code->data[i] & 1) != 0;
    QRcode_free(code);
    result.code = std::move(matrix);
    return result;
}

QImage QrPicture(const QrMatrix& code, int pixelsPerModule, int sidePixels) {
    const int modules = code.size + 2 * kQrQuietZone;
    const int side = std::max(sidePixels, modules * pixelsPerModule);
    // With a 21-module code, 4 pixels a module and sidePixels 120: modules = 29, side = max(120,
    // 116) = 120, margin = 4 / 2 + 16 = 18.
    const int margin = (side - modules * pixelsPerModule) / 2 + kQrQuietZone * pixelsPerModule;
    QImage picture(side, side, QImage::Format_ARGB32);
    // Everything left unpainted, the quiet zone and any extra margin, stays opaque white.
    picture.fill(0xFFFFFFFF);
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (!code.Dark(x, y))
                continue;
            for (int py = 0; py < pixelsPerModule; ++py) {
                QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(margin + y * pixelsPerModule + py));
                std::fill_n(row + margin + x * pixelsPerModule, pixelsPerModule, 0xFF000000);
            }
        }
    }
    return picture;
}

}  // namespace quillon
