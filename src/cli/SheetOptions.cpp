/*
 * Parses and applies the sheet layout options shared by the export, print and merge commands, and
 * provides the ParseInt and ParseInches helpers. Take is called on each argument during parsing
 * and only records values in optional members. Apply runs once the design is loaded. It first
 * loads and applies a stored layout, then lets each single value that was given override it.
 * Counts are limited to 1..20 and lengths to 0..15 inches when parsed.
 */
#include "cli/SheetOptions.h"

#include "document/QuillonDoc.h"
#include "cli/Commands.h"
#include "printing/PrintLayoutStore.h"
#include "printing/SheetGeometry.h"

namespace quillon::cli {

// Both bounds are inclusive; ParseInt("20", 1, 20) gives 20, while "21" and "abc" give nullopt.
std::optional<int> ParseInt(const QString& text, int low, int high) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<double> ParseInches(const QString& text, double low, double high) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The test is written as the negation of the in-range test, so a NaN, which fails every
    // comparison, is refused.
    if (!ok || !(v >= low && v <= high))
        return std::nullopt;
    return v;
}

// `bad` is only ever set here, never cleared, so an error found earlier in the loop is kept.
bool SheetOptions::Take(const QStringList& args, qsizetype& i, bool& bad) {
    const QString& arg = args[i];
    // Tables of member pointers let one loop parse every count option and another every length
    // option.
    struct Count {
        const char* name;
        std::optional<int> SheetOptions::*target;
    };
    struct Length {
        const char* name;
        std::optional<double> SheetOptions::*target;
    };
    static const Count counts[] = {{"--rows", &SheetOptions::m_rows}, {"--columns", &SheetOptions::m_columns}};
    // The print options dialog keeps gaps within 0..15 and margins within 0..15 inches.
    static const Length lengths[] = {{"--left-margin", &SheetOptions::m_leftMargin},
                                     {"--top-margin", &SheetOptions::m_topMargin},
                                     {"--row-gap", &SheetOptions::m_rowGap},
                                     {"--column-gap", &SheetOptions::m_columnGap}};
    const bool hasValue = i + 1 < args.size();
    // Only the names are stored here; the layouts file is not read until Apply.
    if ((arg == "--layout" || arg == "--layouts") && hasValue) {
        (arg == "--layout" ? m_layout : m_layoutsFile) = args[++i];
        return true;
    }
    if (arg == "--turn" && hasValue) {
        const QString turn = args[++i];
        // An unknown value sets `bad` but still stores LongEdge; the caller's loop then ends.
        bad = bad || (turn != "long" && turn != "none");
        m_turn = turn == "none" ? SheetTurn::None : SheetTurn::LongEdge;
        return true;
    }
    for (const Count& c : counts) {
        if (arg == c.name && hasValue) {
            // The member is assigned even when parsing fails, leaving it empty, so a bad value
            // never overrides the layout in Apply.
            this->*c.target = ParseInt(args[++i], 1, 20);
            bad = bad || !(this->*c.target);
            return true;
        }
    }
    for (const Length& l : lengths) {
        if (arg == l.name && hasValue) {
            this->*l.target = ParseInches(args[++i], 0, 15);
            bad = bad || !(this->*l.target);
            return true;
        }
    }
    return false;
}

std::optional<QString> SheetOptions::Apply(PrintSettings& s, CQuillonDoc& doc, bool cardFollowsLayout) const {
    // A layouts file given alone selects its first layout (index 0). A name given alone is looked
    // up in the default store.
    if (!m_layout.isEmpty() || !m_layoutsFile.isEmpty()) {
        PrintLayoutStore store = m_layoutsFile.isEmpty() ? PrintLayoutStore() : PrintLayoutStore(m_layoutsFile);
        // A load problem is returned only when no layout can be selected. If the named layout is
        // still found, the command goes on.
        const std::optional<QString> problem = store.Load();
        const qsizetype index = m_layout.isEmpty() ? 0 : store.Names().indexOf(m_layout);
        if (index < 0 || index >= store.Names().size())
            return problem ? *problem : "No print sheet layout is named \"" + m_layout + "\".";
        // The fit is checked before anything in the settings or the document is changed.
        if (const std::optional<PrintSheetLayout> layout = store.Layout(int(index)))
            if (std::optional<QString> refusal = LayoutFitRefusal(*layout))
                return refusal;
        // Seeded with the current settings and the document's paper and card sizes; store.Apply
        // then updates it from the layout.
        LayoutChoice choice{s.rows,           s.columns,         s.columnGap,        s.rowGap,
                            s.topMargin,      s.leftMargin,      doc.PaperWidth(),   doc.PaperHeight(),
                            doc.CardWidth(), doc.CardHeight()};
        store.Apply(int(index), choice, 1.0);
        // As in the print options dialog, whose lists hold 1 to 20: any other count selects no
        // entry and comes back as 0, which prints and exports no cards.
        s.rows = choice.rows >= 1 && choice.rows <= 20 ? choice.rows : 0;
        s.columns = choice.columns >= 1 && choice.columns <= 20 ? choice.columns : 0;
        s.columnGap = choice.columnGap;
        s.rowGap = choice.rowGap;
        s.topMargin = choice.topMargin;
        s.leftMargin = choice.leftMargin;
        // The layout's sheet becomes the document's paper size even when the card size is kept.
        doc.SetPaperSize(choice.sheetWidth, choice.sheetHeight);
        TakeStock(s, choice);
        // The design's card is compared in inches with the layout's cell. A mismatch is only a
        // warning, and the command continues.
        const QSizeF card = CardInches(doc);
        if (const std::optional<QString> warning =
                CardMismatchWarning(card, {s.cellWidth, s.cellHeight}, store, DisplayUnit::Inch))
            PrintError("warning: " + *warning);
        // As the export options dialog does, the layout's card, exactly, becomes the design's.
        if (cardFollowsLayout)
            SetExactCardSize(doc, {s.cellWidth, s.cellHeight});
    }
    // Single values win over the layout, and absent ones keep what is already there. For example,
    // --rows 3 with a 2 by 4 layout gives 3 rows and 4 columns.
    s.rows = m_rows.value_or(s.rows);
    s.columns = m_columns.value_or(s.columns);
    s.leftMargin = m_leftMargin.value_or(s.leftMargin);
    s.topMargin = m_topMargin.value_or(s.topMargin);
    s.rowGap = m_rowGap.value_or(s.rowGap);
    s.columnGap = m_columnGap.value_or(s.columnGap);
    s.turnOver = m_turn.value_or(s.turnOver);
    return std::nullopt;
}

}  // namespace quillon::cli
