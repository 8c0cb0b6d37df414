#include "elements/ElementArchive.h"

#include "elements/ElementRegistry.h"

namespace quillon {

namespace {
std::unique_ptr<CArchiveObject> MakeElement(const std::string& className) { return CreateElement(className); }
}  // namespace

std::unique_ptr<CElement> ReadElement(CArchive& ar) {
    // Only MakeElement creates the objects, so each one is an element.
    return std::unique_ptr<CElement>(static_cast<CElement*>(ar.ReadObject(MakeElement).release()));
}

void ReadElementList(CArchive& ar, std::vector<std::unique_ptr<CElement>>& elements) {
    const uint32_t count = ar.ReadCount();
    // Every object takes at least its two-byte tag.
    ar.RequireRemaining(2 * static_cast<qint64>(count));
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CElement> element = ReadElement(ar);
        if (!element) throw CArchiveException(CArchiveException::kBadIndex, "null element in list");
        elements.push_back(std::move(element));
    }
}

void WriteElementList(CArchive& ar, const std::vector<std::unique_ptr<CElement>>& elements) {
    ar.WriteCount(static_cast<uint32_t>(elements.size()));
    for (const auto& element : elements) ar.WriteObject(element.get());
}

}  // namespace quillon
