#pragma once
#include <QString>

#include <memory>
#include <optional>
#include <cstdint>

#include "app/UserProfile.h"
#include "qr/QrCode.h"

namespace quillon {

class CBtImage;
class CElement;

// A QR code picture that stands for each person's contact card in a merge. The picture is an
// ordinary logo (the code last drawn, the profile's when inserted), so every reader of design files
// shows it; the element's reserved field, which readers keep and write back without effect, records
// that it is per person, its error correction level and the size chosen for it (hundredths of an
// inch, 1 to 65535): 0x51 ("Q") in the top byte, the level (0 to 3 for L to H) in the next, the size
// in the low half. The picture's own frame is that size fitted to the profile's code.
int32_t PersonQrMark(QrLevel level, int size);
struct PersonQrSettings {
    QrLevel level;
    int size;
};
// The settings of a per-person QR code, or nothing for any other element.
std::optional<PersonQrSettings> PersonQrOf(const CElement& element);

// A per-person QR code of the profile values `person` made from the picture `code`: the same turn and
// settings, the code fitted into the chosen size and centred where the picture's frame is. The
// message says why there is none (the contact card too long for the level or the size).
struct PersonQr {
    std::unique_ptr<CBtImage> element;
    QString message;
};
PersonQr MakePersonQr(const CBtImage& code, const PersonQrSettings& settings, const ProfileValues& person);

}  // namespace quillon
