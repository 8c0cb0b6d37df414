#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "printing/PrintSettings.h"

namespace quillon {
class CQuillonDoc;
}

namespace quillon::cli {

// The layout options shared by export and print: a stored layout chosen by name, then single
// values that override it, and how the sheet is turned over for its back.
class SheetOptions {
public:
    static constexpr const char* kUsage =
        "[--layout NAME] [--layouts FILE] [--rows R] [--columns C] [--left-margin IN] [--top-margin IN] "
        "[--row-gap IN] [--column-gap IN] [--turn long|none]";

    // Takes the option at args[i] (and its value) when it is one of these; moves i past it.
    // Returns false when it is not a layout option; sets `bad` when its value is unusable.
    bool Take(const QStringList& args, qsizetype& i, bool& bad);

    // Applies the chosen layout (its grid, sheet and card cell, transposed for a vertical design)
    // and then the single values to the settings and the document. With `cardFollowsLayout` (as
    // export does) the layout's card becomes the design's. A design whose card is not the stock's
    // is told on stderr as a "warning:" line, and the command goes on. The result is the message
    // when the layouts file or the named layout cannot be used, or the layout's grid does not fit
    // its sheet.
    std::optional<QString> Apply(PrintSettings& settings, CQuillonDoc& doc, bool cardFollowsLayout) const;

private:
    QString m_layout;
    QString m_layoutsFile;
    std::optional<int> m_rows, m_columns;
    std::optional<double> m_leftMargin, m_topMargin, m_rowGap, m_columnGap;
    std::optional<SheetTurn> m_turn;
};

// Parses a whole number within [low, high].
std::optional<int> ParseInt(const QString& text, int low, int high);
// Parses a length in inches within [low, high].
std::optional<double> ParseInches(const QString& text, double low, double high);

}  // namespace quillon::cli
