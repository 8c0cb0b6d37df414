// Loads arbitrary bytes as a design file; a design that loads is stored again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "document/DesignFile.h"
#include "document/QuillonDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    quillon::CQuillonDoc doc;
    if (quillon::LoadDesignBytes(bytes, doc).ok) quillon::StoreDesignBytes(doc);
    return 0;
}
