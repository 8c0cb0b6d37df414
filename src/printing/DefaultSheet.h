#pragma once

namespace quillon {

// The default print sheet: ten 3.5 x 2 inch cards in 5 rows and 2 columns on a letter sheet,
// 0.75 inch from the left edge and 0.5 inch from the top, without gaps. Lengths are inches.
//
// Printing starts from it wherever no layout is chosen: the print settings of a design window,
// quillon-cli print, export and merge without layout options, and a new layout added to an empty
// layouts file. The desktop Print dialog instead opens at the first layout of the layouts file
// (resources/paperstock.lay, or the user's copy once changed); the shipped file's first layout is
// this same sheet, and a test of the shipped file keeps the two alike.
struct DefaultSheet {
    static constexpr int kRows = 5;
    static constexpr int kColumns = 2;
    static constexpr double kColumnGap = 0;
    static constexpr double kRowGap = 0;
    static constexpr double kTopMargin = 0.5;
    static constexpr double kLeftMargin = 0.75;
    static constexpr double kSheetWidth = 8.5;
    static constexpr double kSheetHeight = 11;
    static constexpr double kCardWidth = 3.5;
    static constexpr double kCardHeight = 2;
};

}  // namespace quillon
