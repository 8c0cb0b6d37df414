#pragma once
#include <nlohmann/json.hpp>

namespace quillon {

class CQuillonDoc;

// The loaded design as one JSON object: the document fields and every element in list
// order, rectangles in working coordinates, colours as "0xAARRGGBB" strings (element
// shadow colours "0x00BBGGRR" as held), texts in UTF-8 and pictures by size and the
// SHA-256 of their stored pixel bytes.
nlohmann::ordered_json DesignToJson(const CQuillonDoc& doc);

}  // namespace quillon
