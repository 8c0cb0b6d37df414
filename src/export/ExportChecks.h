#pragma once
#include <QString>

#include <optional>

#include "export/ExportRequest.h"

// The questions asked before an export starts. Each gives the text to ask, or nothing.
namespace quillon {

// A sheet export whose cards do not fit the sheet (gaps and margins not counted).
std::optional<QString> FitQuestion(const ExportRequest& request, int rows, int columns, int cardWidth,
                                   int cardHeight, int sheetWidth, int sheetHeight);
// A PDF that may take long: 400 DPI and above, or both sides of a two-sided design above 400 in all.
std::optional<QString> TimeQuestion(const ExportRequest& request, int sideCount);

}  // namespace quillon
