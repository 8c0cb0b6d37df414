#include "qr/QrLogo.h"

#include <limits>
#include <numeric>

#include "elements/PictureElements.h"

namespace quillon {

namespace {
// Pixels a hundredth of an inch at 600 DPI.
constexpr int kPixelsPerUnit = CBtImage::kPrintGridPixels;

// A module's pixel count must make the whole side a whole number of hundredths.
int ModuleStep(int modules) { return kPixelsPerUnit / std::gcd(kPixelsPerUnit, modules); }
}  // namespace

int SmallestQrLogo(int modules) { return ModuleStep(modules) * modules / kPixelsPerUnit; }

std::optional<QrLogoSize> FitQrLogo(int modules, int wanted) {
    if (modules <= 0 || wanted <= 0)
        return std::nullopt;
    const int step = ModuleStep(modules);
    const int pixels = (wanted * kPixelsPerUnit / modules) / step * step;
    if (pixels < step)
        return std::nullopt;
    return QrLogoSize{pixels, pixels * modules / kPixelsPerUnit};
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
    const QImage picture = QrPicture(code, size->pixelsPerModule);
    // The picture is taken as it is: no colour key, no shrinking to the card.
    logo.element = std::make_unique<CBtImage>(topLeft, picture, std::numeric_limits<int>::max(),
                                              std::numeric_limits<int>::max(), false);
    logo.element->SetRect(topLeft.x(), topLeft.y(), topLeft.x() + size->side, topLeft.y() + size->side);
    return logo;
}

}  // namespace quillon
