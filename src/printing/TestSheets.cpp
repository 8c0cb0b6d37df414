/*
 * Draws two test pages through the same start as any printed page. BeginSheetPage clears to white
 * and applies the printer calibration, then UsePageUnits scales the painter to hundredths of an
 * inch, so the tests show what a job would show. FullSheet supplies every cell of the sheet to
 * both pages. The calibration sheet adds crosses, rulers and instructions in paper coordinates;
 * the duplex test marks each cell's centre and mirrors the back like a long-edge job. Each drawing
 * function saves and restores the painter.
 */
#include "printing/TestSheets.h"

#include <QFont>
#include <QPainter>
#include <QtGlobal>
#include <algorithm>

#include "printing/SheetGeometry.h"
#include "printing/SheetImposition.h"
#include "printing/SheetRenderer.h"

namespace quillon {
namespace {
constexpr int kInch = 100;  // page units
const QColor kCellOutline(150, 150, 150);

// Draws in page units (hundredths of an inch from the page origin) from here on.
void UsePageUnits(QPainter& painter, const SheetDevice& device) {
    // Composes on top of the calibration transform, so it must come after BeginSheetPage, whose
    // setTransform would otherwise replace this scale.
    painter.scale(device.dotsPerUnit, device.dotsPerUnit);
    painter.setRenderHint(QPainter::Antialiasing);
}

// Pixel size is in painter units, so after UsePageUnits 9 means 9 hundredths of an inch; the
// rounded size is kept at least 1, so 0.4 gives 1.
void SetTextHeight(QPainter& painter, double units) {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(std::max(1, qRound(units)));
    painter.setFont(font);
}

// Each arm reaches `arm` units from the centre, so the cross spans twice that; the ring has radius
// `ring`.
void DrawCross(QPainter& painter, QPointF at, double arm, double ring) {
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    painter.drawEllipse(at, ring, ring);
}

// Settings arrive by value, so forcing the start cell leaves the caller's untouched; with the
// start cell at (1, 1) PageCells returns every cell of the grid whichever sheet page 1 falls on.
std::vector<PageCell> FullSheet(const SheetDevice& device, PrintSettings settings, const SheetCards& cards) {
    settings.startRow = settings.startColumn = 1;
    return PageCells(settings, 1, cards.cell, cards.card, device.printerOffset * 100);
}
}  // namespace

namespace test_sheet_texts {
// Marked for translation but stored untranslated; %1 and %2 are left for CalibrationHowTo to fill.
const QString kCalibrationHowTo = QT_TRANSLATE_NOOP(
    "Engine",
    "Print this sheet with the calibration in use, then measure it.\n"
    "Horizontal offset: measure from the paper's left edge to the centre of a left cross-hair. It "
    "should be 1 inch (2.54 cm); add the difference (1 inch minus what you measured) to the "
    "horizontal offset.\n"
    "Vertical offset: the same from the paper's top edge to a top cross-hair.\n"
    "Scale: measure between the centres of the two top cross-hairs. It should be %1 inches "
    "(%2 cm); multiply the scale by that length divided by what you measured.\n"
    "The grey outlines are the cells of the chosen layout: once calibrated, they meet the cards of "
    "your stock.");

QString CalibrationHowTo(QSizeF paper, const QString& text) {
    // The top cross-hairs sit one inch in from each side, so their distance is the width less two
    // inches: width 850 gives 6.50 inches and 16.51 cm, each with two decimals.
    const double across = (paper.width() - 2 * kInch) / kInch;
    return text.arg(across, 0, 'f', 2).arg(across * 2.54, 0, 'f', 2);
}

const QString kDuplexHowTo = QT_TRANSLATE_NOOP(
    "Engine",
    "Print the two pages on one sheet, front and back, the way you print your cards. Hold the sheet "
    "against the light: each numbered cross on the front should lie behind the cross of the same number on "
    "the back.\n"
    "Looking at the back, measure how far its crosses lie from the front's, and enter the correction as the "
    "back side's horizontal and vertical offset under Printer calibration: a positive value moves the back's "
    "printing to the right and down, as seen on the back.");
}  // namespace test_sheet_texts

void DrawCalibrationSheet(QPainter& painter, const SheetDevice& device, const PrintSettings& settings,
                          const SheetCards& cards) {
    painter.save();
    BeginSheetPage(painter, device, false);
    UsePageUnits(painter, device);
    QPen outline(kCellOutline);
    outline.setWidthF(1);
    painter.setPen(outline);
    // The outlines are drawn in page units, before the translation below, so they sit where the
    // job's cards would.
    for (const PageCell& cell : FullSheet(device, settings, cards))
        painter.drawRect(cell.rect);

    // From here on the paper's own coordinates: (0, 0) is its corner.
    painter.translate(-device.printerOffset * kInch);
    // w and h are the paper size in page units, measured from the corner the translation above
    // made the origin; that translation takes printerOffset in inches, hence the kInch factor.
    const double w = device.paper.width();
    const double h = device.paper.height();
    QPen ink(Qt::black);
    ink.setWidthF(0.8);
    painter.setPen(ink);
    // Crosses sit 100 units, one inch, in from each paper corner, with 30-unit arms and a 10-unit
    // ring, where the how-to tells the user to measure.
    for (QPointF at : {QPointF(kInch, kInch), QPointF(w - kInch, kInch), QPointF(kInch, h - kInch),
                       QPointF(w - kInch, h - kInch)})
        DrawCross(painter, at, 30, 10);

    // Rulers half an inch in, numbered in inches from the paper's left and top edges.
    SetTextHeight(painter, 9);
    const double rulerAt = kInch / 2.0;
    painter.drawLine(QPointF(kInch / 2.0, rulerAt), QPointF(w - kInch / 2.0, rulerAt));
    painter.drawLine(QPointF(rulerAt, kInch / 2.0), QPointF(rulerAt, h - kInch / 2.0));
    // Ticks every 10 units from half an inch in to half an inch from the far edge: 15 long on
    // whole inches, 10 on half inches, 5 elsewhere; x 150 gets 10, x 200 gets 15 and the label 2.
    for (int x = kInch / 2; x <= w - kInch / 2; x += 10) {
        const double tick = x % kInch == 0 ? 15 : x % 50 == 0 ? 10 : 5;
        painter.drawLine(QPointF(x, rulerAt), QPointF(x, rulerAt + tick));
        if (x % kInch == 0)
            painter.drawText(QPointF(x + 2, rulerAt + 24), QString::number(x / kInch));
    }
    // The same tick lengths down the left ruler, with each inch label to the right of its tick.
    for (int y = kInch / 2; y <= h - kInch / 2; y += 10) {
        const double tick = y % kInch == 0 ? 15 : y % 50 == 0 ? 10 : 5;
        painter.drawLine(QPointF(rulerAt, y), QPointF(rulerAt + tick, y));
        if (y % kInch == 0)
            painter.drawText(QPointF(rulerAt + 18, y + 4), QString::number(y / kInch));
    }

    // The how-to in the middle, on white so the outlines do not cross it.
    SetTextHeight(painter, 11);
    // 1.5 inches in from the left and right and 3 inches tall around the paper's vertical centre;
    // the white fill reaches 8 units further on each side.
    const QRectF box(1.5 * kInch, h / 2 - 1.5 * kInch, w - 3 * kInch, 3 * kInch);
    painter.fillRect(box.adjusted(-8, -8, 8, 8), Qt::white);
    painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Printer calibration sheet\n\n") + test_sheet_texts::CalibrationHowTo(device.paper));
    painter.restore();
}

void DrawDuplexTestPage(QPainter& painter, const SheetDevice& device, const PrintSettings& settings,
                        const SheetCards& cards, int page) {
    // Even pages are backs, so page 2 is the back of page 1.
    const bool back = page % 2 == 0;
    painter.save();
    BeginSheetPage(painter, device, back);
    UsePageUnits(painter, device);
    // Only a long-edge turn mirrors the back; otherwise back cells are drawn where the front's
    // are, still with the back's calibration offsets from BeginSheetPage.
    const bool turned = back && settings.turnOver == SheetTurn::LongEdge;
    const SheetTurnover turnover = device.Turnover();
    QPen ink(back ? QColor(0, 0, 192) : Qt::black);
    ink.setWidthF(1);
    SetTextHeight(painter, 14);
    int number = 0;
    // Numbers follow PageCells' row-by-row order on both pages, so front k and back k belong to
    // the same cell.
    for (const PageCell& cell : FullSheet(device, settings, cards)) {
        ++number;
        const QRectF rect = turned ? turnover.Map(cell.rect) : cell.rect;
        painter.setPen(QPen(kCellOutline, 1));
        painter.drawRect(rect);
        painter.setPen(ink);
        const QPointF centre = rect.center();
        DrawCross(painter, centre, 20, 6);
        const QString label = (back ? QStringLiteral("back ") : QStringLiteral("front ")) + QString::number(number);
        // The label is centred across the cell in a 20-unit band starting 12 units below the
        // cross's centre.
        painter.drawText(QRectF(rect.x(), centre.y() + 12, rect.width(), 20), Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.restore();
}

}  // namespace quillon
