#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "printing/DefaultSheet.h"
#include "printing/PrintSheetLayout.h"

namespace quillon {

// The values of the print options dialog that choosing a layout replaces. Gaps and margins are in
// the display unit; sheet and card sizes are hundredths of an inch. The defaults are the default
// sheet in inches.
struct LayoutChoice {
    int rows = DefaultSheet::kRows;
    int columns = DefaultSheet::kColumns;
    double columnGap = DefaultSheet::kColumnGap;
    double rowGap = DefaultSheet::kRowGap;
    double topMargin = DefaultSheet::kTopMargin;
    double leftMargin = DefaultSheet::kLeftMargin;
    int sheetWidth = static_cast<int>(DefaultSheet::kSheetWidth * 100);
    int sheetHeight = static_cast<int>(DefaultSheet::kSheetHeight * 100);
    int cardWidth = static_cast<int>(DefaultSheet::kCardWidth * 100);
    int cardHeight = static_cast<int>(DefaultSheet::kCardHeight * 100);
    // The same four sizes in inches as the layout gives them, not cut to hundredths.
    double exactSheetWidth = DefaultSheet::kSheetWidth;
    double exactSheetHeight = DefaultSheet::kSheetHeight;
    double exactCardWidth = DefaultSheet::kCardWidth;
    double exactCardHeight = DefaultSheet::kCardHeight;
};

// The print sheet layouts file. Lines are kept as the file's raw Windows-1252 text and parsed only
// when used, so lines the program cannot read are written back unchanged.
//
// The installed file is read until the first change; every change writes the user's own copy,
// which is read from then on. A store made for one explicit file reads and writes that file only.
class PrintLayoutStore {
public:
    static const QString kOpenFailed;
    static const QString kCorrupted;
    static const QString kSaveFailed;
    static const QString kSelectToDelete;
    static const QString kLastLayout;
    static const QString kNewLayoutName;

    PrintLayoutStore();  // installed file in the data folder, user copy in the user data folder
    explicit PrintLayoutStore(const QString& file);
    PrintLayoutStore(const QString& installedFile, const QString& userFile);

    QString ReadPath() const;  // the file Load reads
    QString WritePath() const { return m_userFile; }

    // Reads the file; returns the message to show when it cannot be opened or a line is damaged.
    std::optional<QString> Load();
    // Writes every line back; returns the message to show when the file cannot be written.
    std::optional<QString> Save();

    const QStringList& Names() const { return m_names; }  // listed entries, up to the first damaged line
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<QByteArray>& Lines() const { return m_lines; }
    std::optional<PrintSheetLayout> Layout(int index) const;  // nullopt: not listed or fewer than 11 fields

    // Copies the listed entry's values into `choice`, transposed when the card that `choice` holds is
    // vertical. A short line copies the fields it has, in order, up to the first missing one.
    void Apply(int index, LayoutChoice& choice, double unitFactor) const;

    // What the layout editor opens with: for Add the entry (or the first one) renamed, for Edit the
    // entry itself; nullopt when the line has fewer than eleven fields or nothing is selected for Edit.
    std::optional<PrintSheetLayout> LayoutForAdd(int selected) const;
    std::optional<PrintSheetLayout> LayoutForEdit(int selected) const;

    // The outcome of Add, Edit and Delete: messages to show in order, and the entry to select and
    // apply afterwards (-1: none).
    struct Change {
        QStringList messages;
        int select = -1;
    };
    Change Add(const PrintSheetLayout& layout);
    Change Edit(int selected, const PrintSheetLayout& layout);
    // Delete is refused with a message when nothing is selected or only one line is left;
    // otherwise the user confirms DeleteQuestion first.
    std::optional<QString> DeleteRefusal(int selected) const;
    QString DeleteQuestion(int selected) const;
    Change Delete(int selected);

private:
    Change Commit(int select);

    QString m_installedFile;
    QString m_userFile;
    std::vector<QByteArray> m_lines;
    QStringList m_names;
};

}  // namespace quillon
