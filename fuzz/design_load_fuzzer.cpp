// Loads arbitrary bytes as a design file. A design that loads goes through the
// element geometry, the JSON dump and storing again.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "document/DesignFile.h"
#include "document/DesignJson.h"
#include "document/QuillonDoc.h"
#include "elements/LineElements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillon;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    CQuillonDoc doc;
    if (!LoadDesignBytes(bytes, doc).ok) return 0;
    for (const auto& element : doc.Elements()) {
        element->HitTest(QPoint(100, 100));
        element->PlacementOrigin({2, 2, 0.5f, 0.5f, 0.1f, 0.1f, doc.CardWidth(), doc.CardHeight()});
        if (auto* curve = dynamic_cast<CFreehandLine*>(element.get())) curve->RecomputeBounds();
        if (auto* curve = dynamic_cast<CClosedCurve*>(element.get())) curve->RecomputeBounds();
    }
    DesignToJson(doc).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    StoreDesignBytes(doc);
    return 0;
}
