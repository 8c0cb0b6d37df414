#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "app/DisplayUnit.h"
#include "printing/PrintSettings.h"
#include "printing/PrintSheetLayout.h"

namespace quillon {

class CQuillonDoc;
class PrintLayoutStore;
struct LayoutChoice;

// The design's card in inches: its exact size where the document's exact-size fields agree with
// its card size, else the card size in hundredths.
QSizeF CardInches(const CQuillonDoc& doc);
// The sheet in inches: the chosen stock's own sheet where it is known and is the design's paper,
// else the design's paper size in hundredths.
QSizeF SheetInches(const PrintSettings& settings, const CQuillonDoc& doc);

// Takes the stock of an applied layout into the settings: its exact sheet and card cell.
void TakeStock(PrintSettings& settings, const LayoutChoice& choice);

// Makes a card of `inches` the design's card: its exact size rounded to hundred-thousandths of an
// inch, its size to hundredths as a design file's is when it is read. Nothing changes for a size that is not one (not positive or
// past any sheet).
void SetExactCardSize(CQuillonDoc& doc, QSizeF inches);

// The sizes a sheet is laid out with, in page units (hundredths of an inch, not rounded): the
// stock's card cell, which sets the grid's pitch, and the design's card, drawn at each cell's corner.
struct SheetCards {
    QSizeF cell;
    QSizeF card;
};
SheetCards SheetCardsOf(const PrintSettings& settings, const CQuillonDoc& doc);

// Cards whose sizes differ by more than this do not meet the stock's pre-cut cards.
constexpr double kCardMismatchInches = 0.5 / 25.4;

// The warning for a design whose card (inches) is not the card of the chosen stock (`cell`,
// inches); nullopt when they agree within kCardMismatchInches, or either is not known.
std::optional<QString> CardMismatch(QSizeF card, QSizeF cell, DisplayUnit unit);
// The list positions of the layouts made for a card of `card` inches (either way round) whose grid
// fits its sheet.
std::vector<int> LayoutsThatFit(const PrintLayoutStore& layouts, QSizeF card);
// What follows the warning: the names of the layouts that fit, or that none does.
namespace sheet_texts {
extern const QString kLayoutsThatFit;  // followed by the names, "; " between them, and "."
extern const QString kNoLayoutFits;
}  // namespace sheet_texts
QString LayoutsThatFitText(const QStringList& names);
// The whole warning of CardMismatch with the layouts that fit, as the command line prints it.
std::optional<QString> CardMismatchWarning(QSizeF card, QSizeF cell, const PrintLayoutStore& layouts,
                                           DisplayUnit unit);

// The refusal of a layout whose grid of cards runs past its sheet, naming it; nullopt when it fits.
std::optional<QString> LayoutFitRefusal(const PrintSheetLayout& layout);

}  // namespace quillon
