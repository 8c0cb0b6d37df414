#pragma once
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace quillon {

// One kind of paper stock: a grid of card positions on a sheet. Lengths are inches.
struct PrintSheetLayout {
    QString name;
    int rows = 0;
    int columns = 0;
    double columnGap = 0;
    double rowGap = 0;
    double topMargin = 0;
    double leftMargin = 0;
    double sheetWidth = 0;
    double sheetHeight = 0;
    double cardWidth = 0;
    double cardHeight = 0;

    // A line of the layouts file has eleven fields: name, rows, columns, then the eight lengths in
    // the order of the members above.
    static constexpr int kFieldCount = 11;

    // Splits a stored line (Windows-1252 bytes) at every "|".
    static std::vector<QByteArray> SplitFields(const QByteArray& line);
    // The layout of a line with at least eleven fields; extra fields are ignored.
    static std::optional<PrintSheetLayout> FromLine(const QByteArray& line);
    // The fields a line has, read as FromLine does; `fieldCount` is how many of the eleven it has.
    static PrintSheetLayout FromFields(const QByteArray& line, int& fieldCount);
    // The stored line: "|" in the name becomes "/", lengths use `decimals` places (3 or 4). Of a
    // line with fewer than eleven fields (`fieldCount`), the missing ones are left empty.
    QByteArray ToLine(int decimals, int fieldCount = kFieldCount) const;
};

// Lenient number reading of the layouts file: leading blanks skipped, reading stops at the first
// character that does not fit, no number at all reads as 0.
int ReadLayoutInt(const QByteArray& field);
double ReadLayoutDouble(const QByteArray& field);

}  // namespace quillon
