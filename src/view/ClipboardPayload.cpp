/*
 * Writes elements to the private clipboard block and reads them back; the leading 32-bit
 * sub-version written here is what the reader passes to SetElementSubVersion before reading the
 * element list, so both sides must keep this order.
 */
#include "view/ClipboardPayload.h"

#include "core/Archive.h"
#include "elements/ElementArchive.h"

namespace quillon {

namespace {
constexpr int32_t kElementSubVersion = 1;
}

QByteArray WriteClipboardPayload(const std::vector<CElement*>& elements) {
    QByteArray block;
    CArchive ar(&block, CArchive::kStore);
    ar.SetElementSubVersion(kElementSubVersion);
    ar.WriteInt32(kElementSubVersion);
    ar.WriteCount(static_cast<uint32_t>(elements.size()));
    for (CElement* element : elements) ar.WriteObject(element);
    ar.Close();
    return block;
}

ElementList ReadClipboardPayload(const QByteArray& block) {
    CArchive ar(block);
    ar.SetFormatVersion(CQuillonDoc::kCurrentFormatVersion);
    ar.SetElementSubVersion(ar.ReadInt32());
    ElementList elements;
    ReadElementList(ar, elements);
    return elements;
}

}  // namespace quillon
