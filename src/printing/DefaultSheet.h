#pragma once

namespace quillon {

// The default print sheet: ten 3.5 x 2 inch cards in 5 rows and 2 columns on a letter sheet,
// 0.75 inch from the left edge and 0.5 inch from the top, without gaps. Lengths are inches.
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
