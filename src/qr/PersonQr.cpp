/*
 * Links an image element to a QR code of a person's contact. PersonQrMark packs the error level
 * and module size into the element's reserved field, and PersonQrOf reads them back. MakePersonQr
 * encodes the vCard of the profile values and returns either a replacement element or a message.
 * The replacement is a clone of the old element with the new picture, centred where the old one
 * was.
 */
#include "qr/PersonQr.h"

#include <algorithm>

#include "elements/PictureElements.h"
#include "qr/ContactVCard.h"
#include "qr/QrLogo.h"

namespace quillon {

namespace {
constexpr uint32_t kMarkByte = 0x51000000u;
constexpr uint32_t kMarkMask = 0xFF000000u;
}  // namespace

int32_t PersonQrMark(QrLevel level, int size) {
    // The top byte is the mark, bits 16-23 hold the level and the low 16 bits hold the size,
    // clamped to 1..65535. For example, level 2 with size 300 gives 0x5102012C.
    const uint32_t mark = kMarkByte | (static_cast<uint32_t>(level) << 16) | static_cast<uint32_t>(std::clamp(size, 1, 0xFFFF));
    return static_cast<int32_t>(mark);
}

std::optional<PersonQrSettings> PersonQrOf(const CElement& element) {
    const auto mark = static_cast<uint32_t>(element.m_reserved);
    const uint32_t level = (mark >> 16) & 0xFF;
    const int size = static_cast<int>(mark & 0xFFFF);
    // Anything that is not an image, lacks the mark, has a level above 3 or has a size of 0 is
    // treated as an ordinary element.
    if (!dynamic_cast<const CBtImage*>(&element) || (mark & kMarkMask) != kMarkByte || level > 3 || size == 0)
        return std::nullopt;
    return PersonQrSettings{static_cast<QrLevel>(level), size};
}

PersonQr MakePersonQr(const CBtImage& code, const PersonQrSettings& settings, const ProfileValues& person) {
    PersonQr made;
    const QrEncoding encoded = EncodeQr(ContactVCard(person).toUtf8(), settings.level);
    // On failure, only the message is set and the element stays empty.
    if (!encoded.code) {
        made.message = encoded.message;
        return made;
    }
    ElementRect frame = code.GetRect();
    // Normalising the frame keeps the centre right for a rectangle stored with flipped edges.
    if (frame.right < frame.left)
        std::swap(frame.left, frame.right);
    if (frame.bottom < frame.top)
        std::swap(frame.top, frame.bottom);
    // The logo is built at the origin only to get the picture and its side length.
    QrLogo logo = MakeQrLogo(*encoded.code, QPoint(), settings.size);
    if (!logo.element) {
        made.message = logo.message;
        return made;
    }
    // Cloning keeps the old element's other properties; only the picture, its size and its
    // transparency flag change.
    auto element = std::unique_ptr<CBtImage>(static_cast<CBtImage*>(code.Clone().release()));
    element->m_picture = logo.element->m_picture;
    element->m_pixelWidth = element->m_picture.width();
    element->m_pixelHeight = element->m_picture.height();
    element->m_hasTransparency = 0;
    const int side = logo.element->GetRect().width();
    // A frame with left 100 and width 400, holding a side of 300, gives x = 100 + 200 - 150 = 150.
    const int x = frame.left + frame.width() / 2 - side / 2;
    const int y = frame.top + frame.height() / 2 - side / 2;
    element->SetRect(x, y, x + side, y + side);
    made.element = std::move(element);
    return made;
}

}  // namespace quillon
