/*
 * Works out the sizes a sheet is laid out with, from the document and the chosen stock, and checks
 * the stock against the design. The document holds its card both in hundredths and in
 * hundred-thousandths of an inch: CardInches prefers the finer value where the two agree, and
 * SetExactCardSize writes both consistently. TakeStock copies a layout's sheet and cell into the
 * settings, and SheetInches and SheetCardsOf use them only where set, falling back to the design's
 * paper and card. CardMismatch compares design card and stock cell axis by axis, while
 * LayoutsThatFit searches the store for layouts matching the card either way round.
 */
#include "printing/SheetGeometry.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "document/QuillonDoc.h"
#include "printing/PrintLayoutStore.h"

namespace quillon {
namespace {
// Stored layouts keep four decimals of an inch; a grid may reach this far past its sheet.
constexpr double kFitToleranceInches = 0.01;

double ExactOr(int hundredths, int exact) {
    // The exact size is hundred-thousandths of an inch; it is the card's only while it rounds to it.
    const double fromExact = exact / 100000.0;
    // Example: 250 hundredths with an exact 249900 gives 2.499; with an exact 0 the two disagree,
    // so 2.5 comes from the hundredths.
    return std::abs(fromExact * 100.0 - hundredths) < 1.0 ? fromExact : hundredths / 100.0;
}

QString Size(QSizeF inches, DisplayUnit unit) {
    const double f = InchFactor(unit);
    // Both sides are converted with InchFactor, shown with two decimals, and followed by the
    // unit's suffix.
    return QString::asprintf("%.2f x %.2f", inches.width() * f, inches.height() * f) + UnitSuffix(unit);
}

// The test is inclusive: a difference equal to the tolerance still counts as near.
bool Near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }
}  // namespace

QSizeF CardInches(const CQuillonDoc& doc) {
    // Each axis chooses between the exact size and the rounded size on its own.
    return {ExactOr(doc.CardWidth(), doc.ExactCardWidth()), ExactOr(doc.CardHeight(), doc.ExactCardHeight())};
}

QSizeF SheetInches(const PrintSettings& s, const CQuillonDoc& doc) {
    const QSizeF paper(doc.PaperWidth() / 100.0, doc.PaperHeight() / 100.0);
    // The design's paper went through two-decimal boxes: the stock's sheet is it within their rounding.
    if (s.sheetWidth > 0 && s.sheetHeight > 0 && Near(s.sheetWidth, paper.width(), 0.011) &&
        Near(s.sheetHeight, paper.height(), 0.011))
        return {s.sheetWidth, s.sheetHeight};
    // This is reached when there is no stock sheet (zeros) or its sheet is more than 0.011 inch
    // off the paper on either side; a stock width of 8.2677 against paper stored as 826 hundredths
    // differs by only 0.0077, so that stock's size is taken above.
    return paper;
}

void TakeStock(PrintSettings& s, const LayoutChoice& c) {
    // The layout's exact values are copied without rounding them to hundredths.
    s.sheetWidth = c.exactSheetWidth;
    s.sheetHeight = c.exactSheetHeight;
    s.cellWidth = c.exactCardWidth;
    s.cellHeight = c.exactCardHeight;
}

void SetExactCardSize(CQuillonDoc& doc, QSizeF inches) {
    constexpr double kLargest = 20000;  // inches: an exact size of hundred-thousandths stays an int
    // The negated test also turns away NaN sizes.
    if (!(inches.width() > 0 && inches.height() > 0 && inches.width() < kLargest && inches.height() < kLargest))
        return;
    const auto exact = [](double v) { return static_cast<int>(std::lround(v * 100000.0)); };
    const int exactWidth = exact(inches.width()), exactHeight = exact(inches.height());
    // Rounded as a design file's exact size is when it is read.
    const int width = static_cast<int>(exactWidth / 1000.0 + 0.5), height = static_cast<int>(exactHeight / 1000.0 + 0.5);
    // Example: 3.3456 inches gives an exact 334560 and a size of 335 hundredths. SetCardSize is
    // called only when one of the four values changes.
    if (width != doc.CardWidth() || height != doc.CardHeight() || exactWidth != doc.ExactCardWidth() ||
        exactHeight != doc.ExactCardHeight())
        doc.SetCardSize(width, height, exactWidth, exactHeight);
}

SheetCards SheetCardsOf(const PrintSettings& s, const CQuillonDoc& doc) {
    const QSizeF card = CardInches(doc) * 100.0;
    // Without a stock cell, the card's own size serves as the cell.
    const QSizeF cell = s.cellWidth > 0 && s.cellHeight > 0 ? QSizeF(s.cellWidth, s.cellHeight) * 100.0 : card;
    return {cell, card};
}

namespace sheet_texts {
const QString kLayoutsThatFit = QT_TRANSLATE_NOOP("Engine", "Layouts made for the design's card: ");
const QString kNoLayoutFits =
    QT_TRANSLATE_NOOP("Engine", "No layout is made for a card of the design's size.");
}  // namespace sheet_texts

std::optional<QString> CardMismatch(QSizeF card, QSizeF cell, DisplayUnit unit) {
    // A size that is zero, negative or NaN on any side gives no warning. The sides are compared
    // width to width and height to height, so a card turned a quarter against its cell counts as a
    // mismatch. The tolerance 0.5 / 25.4 is about 0.0197 inch, so 2.50 against 2.52 inch already
    // mismatches.
    if (!(card.width() > 0 && card.height() > 0 && cell.width() > 0 && cell.height() > 0) || (Near(card.width(), cell.width(), kCardMismatchInches) &&
                                                     Near(card.height(), cell.height(), kCardMismatchInches)))
        return std::nullopt;
    return "The design's card is " + Size(card, unit) + ", but this stock's cards are " + Size(cell, unit) +
           ": the printed cards will not meet the stock's pre-cut cards.";
}

std::vector<int> LayoutsThatFit(const PrintLayoutStore& layouts, QSizeF card) {
    // The card's long side is compared with the layout's cardWidth and its short side with
    // cardHeight, so a 2.5 x 3.5 card matches only layouts whose cards are stored as 3.5 x 2.5.
    const double longSide = std::max(card.width(), card.height());
    const double shortSide = std::min(card.width(), card.height());
    std::vector<int> fitting;
    for (int i = 0; i < layouts.Names().size(); ++i) {
        // A position whose layout cannot be read is skipped; the numbers returned are positions in
        // Names().
        const std::optional<PrintSheetLayout> layout = layouts.Layout(i);
        if (layout && Near(layout->cardWidth, longSide, kCardMismatchInches) &&
            Near(layout->cardHeight, shortSide, kCardMismatchInches) && !LayoutFitRefusal(*layout))
            fitting.push_back(i);
    }
    return fitting;
}

QString LayoutsThatFitText(const QStringList& names) {
    // Example: the names "A" and "B" give the fixed prefix followed by "A; B.".
    return names.isEmpty() ? sheet_texts::kNoLayoutFits : sheet_texts::kLayoutsThatFit + names.join("; ") + ".";
}

std::optional<QString> CardMismatchWarning(QSizeF card, QSizeF cell, const PrintLayoutStore& layouts,
                                           DisplayUnit unit) {
    std::optional<QString> warning = CardMismatch(card, cell, unit);
    // When there is no mismatch, the layouts are not searched at all.
    if (!warning)
        return warning;
    QStringList names;
    for (int i : LayoutsThatFit(layouts, card))
        names << layouts.Names()[i];
    return *warning + " " + LayoutsThatFitText(names);
}

std::optional<QString> LayoutFitRefusal(const PrintSheetLayout& l) {
    // The max keeps a grid of zero columns from subtracting a gap. Example: 3 columns of 2.5 inch
    // with 0.25 inch gaps and a 0.375 inch margin reach 0.375 + 7.5 + 0.5 = 8.375 inch, within an
    // 8.5 inch sheet.
    const double across = l.leftMargin + l.columns * l.cardWidth + std::max(l.columns - 1, 0) * l.columnGap;
    const double down = l.topMargin + l.rows * l.cardHeight + std::max(l.rows - 1, 0) * l.rowGap;
    // The tolerance lets a grid overrun its sheet by up to 0.01 inch, which absorbs the rounding
    // of stored four-decimal lengths.
    if (across <= l.sheetWidth + kFitToleranceInches && down <= l.sheetHeight + kFitToleranceInches)
        return std::nullopt;
    // The name goes in as UTF-8 through qUtf8Printable, and the lengths are always given in
    // inches, whatever the display unit.
    return QString::asprintf("The print sheet layout \"%s\" does not fit its sheet: its cards reach %.2f x %.2f "
                             "inch from the corner of a %.2f x %.2f inch sheet.",
                             qUtf8Printable(l.name), across, down, l.sheetWidth, l.sheetHeight);
}

}  // namespace quillon
