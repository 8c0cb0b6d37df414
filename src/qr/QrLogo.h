#pragma once
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

#include "qr/QrCode.h"

namespace quillon {

class CBtImage;

// The size a QR code takes on the card: the largest whole number of pixels a module at 600 DPI
// that fits the size asked for, on a picture of whole hundredths of an inch whose quiet zone
// takes the few pixels left over.
struct QrLogoSize {
    int pixelsPerModule = 0;
    int side = 0;  // hundredths of an inch, the quiet zone included
    int SidePixels() const;
};

// The largest side asked for a code that names none, in hundredths of an inch: the QR Code dialog
// opens at it, quillon-cli qr uses it without --size.
inline constexpr int kDefaultQrLogoSide = 100;

// nullopt when even the smallest such size is larger than `wanted` (hundredths of an inch).
std::optional<QrLogoSize> FitQrLogo(int modules, int wanted);
// The smallest size a code of `modules` modules (quiet zone included) can take.
int SmallestQrLogo(int modules);

struct QrLogo {
    std::unique_ptr<CBtImage> element;
    QString message;  // why there is no element
};

// A logo picture of the code with its quiet zone, its top-left corner at `topLeft` (working
// coordinates), at most `wanted` hundredths of an inch on a side.
QrLogo MakeQrLogo(const QrMatrix& code, QPoint topLeft, int wanted);

}  // namespace quillon
