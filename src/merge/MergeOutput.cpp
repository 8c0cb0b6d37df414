/*
 * Provides the two MergeOutput implementations. SheetOutput gathers MergedCards until a sheet's
 * cells are full, or takes one card at a time when each person gets a whole sheet. It then draws
 * the sheet onto a MergePages, one page for each printed face, and counts the pages.
 * PrintShopOutput passes each card to a PrintShopWriter, one page for each selected side, and
 * saves the PDF only in Finish. The factory functions check the layout and the destination first,
 * so construction itself cannot fail.
 */
#include "merge/MergeOutput.h"

#include <vector>

#include "document/FileMessages.h"
#include "document/QuillonDoc.h"
#include "export/printshop/CmykProfile.h"
#include "export/printshop/PrintShopGeometry.h"
#include "export/printshop/PrintShopWriter.h"
#include "merge/MergePages.h"
#include "printing/SheetGeometry.h"
#include "printing/SheetImposition.h"
#include "printing/SheetRenderer.h"

namespace quillon {

namespace {

class SheetOutput final : public MergeOutput {
public:
    SheetOutput(const CQuillonDoc& design, const PrintSettings& settings, bool sheetEach, int cells,
                std::unique_ptr<MergePages> pages)
        : m_design(design), m_settings(settings), m_sheetEach(sheetEach), m_cells(cells), m_pages(std::move(pages)),
          m_device{m_pages->DotsPerUnit(), QPointF(), m_pages->Paper()} {
        // Two faces are drawn only when the design uses a back side and the settings ask for both
        // sides.
        m_bothSides = m_settings.backSideInUse && m_settings.sideToPrint == PrintSide::Both;
    }

    std::optional<QString> Add(MergedCard card) override {
        m_sheet.push_back(std::move(card));
        // With sheetEach, each card fills a sheet of its own and is drawn at once.
        if (m_sheetEach || static_cast<int>(m_sheet.size()) == m_cells)
            return DrawSheet();
        return std::nullopt;
    }
    std::optional<QString> Finish() override {
        // A part-filled last sheet is drawn here, and its unfilled cells get no card.
        if (!m_sheet.empty())
            if (std::optional<QString> failed = DrawSheet())
                return failed;
        return m_pages->Finish();
    }
    QStringList Files() const override { return m_pages->Files(); }
    int Pages() const override { return m_pageCount; }

private:
    std::optional<QString> DrawSheet() {
        // Maps a cell index to the elements to draw, or to nullptr for an empty cell. With
        // sheetEach, every cell shows the single pending card.
        const CellElements cells = [&](int index) -> const std::vector<CElement*>* {
            if (m_sheetEach)
                return &m_sheet.front().Elements();
            return index < static_cast<int>(m_sheet.size()) ? &m_sheet[static_cast<std::size_t>(index)].Elements()
                                                             : nullptr;
        };
        // Each sheet gives one page, or two when both sides print. For example, 3 sheets printed
        // on both sides give 6 pages.
        for (int face = 1; face <= (m_bothSides ? 2 : 1); ++face) {
            // Page 1 of the job draws the front when both sides print, page 2 the back.
            DrawSheetPage(m_pages->BeginPage(), m_device, m_design, m_settings, m_bothSides ? face : 1, cells);
            if (std::optional<QString> failed = m_pages->EndPage())
                return failed;
            ++m_pageCount;
        }
        // The pending cards are cleared only after every face has been kept.
        m_sheet.clear();
        return std::nullopt;
    }

    const CQuillonDoc& m_design;
    PrintSettings m_settings;
    bool m_sheetEach;
    int m_cells;
    std::unique_ptr<MergePages> m_pages;
    SheetDevice m_device;
    bool m_bothSides = false;
    std::vector<MergedCard> m_sheet;
    int m_pageCount = 0;
};

class PrintShopOutput final : public MergeOutput {
public:
    PrintShopOutput(const CQuillonDoc& design, const PrintShopRequest& request, const QString& path,
                    PdfX4Settings settings)
        : m_design(design), m_path(path),
          m_pdf(PageBoxes(CardInches(design), request.bleedMm, request.cropMarks),
                std::move(settings)) {
        // Side 0 takes every side of the design: a two-sided design gives {1, 2}, while side 2
        // gives {2}.
        for (int side = 1; side <= design.SideCount(); ++side)
            if (request.side == 0 || request.side == side)
                m_sides.push_back(side);
    }

    std::optional<QString> Add(MergedCard card) override {
        for (const int side : m_sides)
            m_pdf.AddSide(m_design, card.Elements(), side);
        return std::nullopt;
    }
    std::optional<QString> Finish() override {
        if (std::optional<QString> failed = m_pdf.Save(m_path))
            return failed;
        m_done = true;
        return std::nullopt;
    }
    // Reports no file until Save has succeeded.
    QStringList Files() const override { return m_done ? QStringList{m_path} : QStringList{}; }
    int Pages() const override { return m_pdf.Pages(); }

private:
    const CQuillonDoc& m_design;
    QString m_path;
    PrintShopWriter m_pdf;
    std::vector<int> m_sides;
    bool m_done = false;
};

}  // namespace

int CardsPerSheet(const CQuillonDoc& design, const PrintSettings& settings) {
    const SheetCards cards = SheetCardsOf(settings, design);
    // Counts the cells of page 1 only; RunMerge resets the start cell to the first, so every sheet
    // holds this many.
    return static_cast<int>(PageCells(settings, 1, cards.cell, cards.card).size());
}

std::unique_ptr<MergeOutput> OpenSheetOutput(const CQuillonDoc& design, const PrintSettings& settings, bool sheetEach,
                                             const QString& path, int dpi, QString& error) {
    const int cells = CardsPerSheet(design, settings);
    // A layout with no cells is refused before any file is opened, which also keeps the cell count
    // used by SheetOutput above zero.
    if (cells == 0) {
        error = QStringLiteral(QT_TRANSLATE_NOOP("Engine", "The sheet layout holds no cards."));
        return nullptr;
    }
    const QSizeF sheetInches = SheetInches(settings, design);
    // The refusal is checked here so that its message reaches the caller; any later nullptr from
    // Open is reported as a write failure.
    if (std::optional<QString> refusal = MergePages::SheetRefusal(path, sheetInches, dpi)) {
        error = *refusal;
        return nullptr;
    }
    std::unique_ptr<MergePages> pages = MergePages::Open(path, sheetInches, dpi);
    if (!pages) {
        error = file_messages::WriteFailed(path);
        return nullptr;
    }
    return std::make_unique<SheetOutput>(design, settings, sheetEach, cells, std::move(pages));
}

std::unique_ptr<MergeOutput> OpenPrintShopOutput(const CQuillonDoc& design, const PrintShopRequest& request,
                                                 const CmykProfile& profile, const QString& path,
                                                 const QString& title) {
    PdfX4Settings settings;
    settings.profile = profile;
    settings.title = title;
    settings.fileKey = path;
    return std::make_unique<PrintShopOutput>(design, request, path, std::move(settings));
}

}  // namespace quillon
