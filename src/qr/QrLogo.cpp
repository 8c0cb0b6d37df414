#include "qr/QrLogo.h"

#include <limits>

#include "elements/PictureElements.h"

namespace quillon {

namespace {
// Pixels a hundredth of an inch at 600 DPI.
constexpr int kPixelsPerUnit = CBtImage::kPrintGridPixels;

// Hundredths of an inch that hold `modules` modules of `pixels` pixels.
int SideFor(int modules, int pixels) { return (modules * pixels + kPixelsPerUnit - 1) / kPixelsPerUnit; }
}  // namespace

int QrLogoSize::SidePixels() const { return side * kPixelsPerUnit; }

int SmallestQrLogo(int modules) { return SideFor(modules, 1); }

std::optional<QrLogoSize> FitQrLogo(int modules, int wanted) {
    if (modules <= 0 || wanted <= 0 || wanted > std::numeric_limits<int>::max() / kPixelsPerUnit)
        return std::nullopt;
    const int pixels = wanted * kPixelsPerUnit / modules;
    if (pixels < 1)
        return std::nullopt;
    return QrLogoSize{pixels, SideFor(modules, pixels)};
}

QrLogo MakeQrLogo(const QrMatrix& code, QPoint topLeft, int wanted) {
    QrLogo logo;
    const int modules = code.size + 2 * kQrQuietZone;
    const std::optional<QrLogoSize> size = FitQrLogo(modules, wanted);
    if (!size) {
        logo.message = QStringLiteral("This QR code needs at least %1 in on a side.")
                           .arg(SmallestQrLogo(modules) / 100.0, 0, 'f', 2);
        return logo;
    }
    const QImage picture = QrPicture(code, size->pixelsPerModule, size->SidePixels());
    // The picture is taken as it is: no colour key, no shrinking to the card.
    logo.element = std::make_unique<CBtImage>(topLeft, picture, std::numeric_limits<int>::max(),
                                              std::numeric_limits<int>::max(), false);
    logo.element->SetRect(topLeft.x(), topLeft.y(), topLeft.x() + size->side, topLeft.y() + size->side);
    return logo;
}

}  // namespace quillon
