#pragma once
#include <QByteArray>

#include <vector>

#include "document/QuillonDoc.h"

namespace quillon {

// The private clipboard block: the element sub-version 1 as a 32-bit integer, then
// the elements as an object list, rectangles in working coordinates.
QByteArray WriteClipboardPayload(const std::vector<CElement*>& elements);
// Throws CArchiveException for a block that is no element list.
ElementList ReadClipboardPayload(const QByteArray& block);

}  // namespace quillon
