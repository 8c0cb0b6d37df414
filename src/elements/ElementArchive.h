#pragma once
#include <memory>
#include <vector>

#include "core/Archive.h"
#include "elements/Element.h"

namespace quillon {

// Elements on the archive stream, each made from its stored class name by the
// element registry.
std::unique_ptr<CElement> ReadElement(CArchive& ar);
// Appends the elements of a counted list; null entries are refused (kBadIndex).
void ReadElementList(CArchive& ar, std::vector<std::unique_ptr<CElement>>& elements);
void WriteElementList(CArchive& ar, const std::vector<std::unique_ptr<CElement>>& elements);

}  // namespace quillon
