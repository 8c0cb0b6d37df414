/*
 * Keeps the layouts file as raw lines split at CRLF, with a decoded name for each line in the
 * list, and parses a line only when a layout is read or applied. Add, Edit and Delete change the
 * lines in memory and then go through Commit. Commit saves to the user's file, loads again from
 * whichever file ReadPath picks, and clamps the selection to the reloaded list. Apply copies
 * counts, gaps, margins and sizes into a dialog choice from a table of field positions, using the
 * swapped position for vertical cards.
 */
#include "printing/PrintLayoutStore.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/ProgramFolders.h"
#include "core/Ansi.h"
#include "core/AtomicFile.h"

namespace quillon {

const QString PrintLayoutStore::kOpenFailed = QT_TRANSLATE_NOOP(
    "Engine",
    "The file paperstock.lay containing the layouts could not be opened. \nYou may need to reinstall the "
    "application to correct this problem.\nYou can look at our support web site for other solutions.");
const QString PrintLayoutStore::kCorrupted =
    QT_TRANSLATE_NOOP("Engine",
                      "The file paperstock.lay containing the layouts is corrupted. \nYou may need to "
                      "reinstall the application "
                      "to correct this problem.\nYou can look at our support web site for other solutions.");
const QString PrintLayoutStore::kSaveFailed = QT_TRANSLATE_NOOP(
    "Engine",
    "File paperstock.lay could not be opened. \nIf it is opened by another application, please close it.");
const QString PrintLayoutStore::kSelectToDelete =
    QT_TRANSLATE_NOOP("Engine", "Please select a print sheet layout to delete.");
const QString PrintLayoutStore::kLastLayout =
    QT_TRANSLATE_NOOP("Engine", "All layouts cannot be deleted! \nAt lease one layout should be present.");
const QString PrintLayoutStore::kNewLayoutName = "My Print Layout";

namespace {
constexpr const char* kFileName = "/paperstock.lay";
// A layouts file is a few kilobytes; anything far larger is not one and is not read into memory.
constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

// The name is the text before the first '|', decoded by FromAnsi; Load calls this only for lines
// that contain one.
QString NameOf(const QByteArray& line) {
    const QByteArray name = line.left(line.indexOf('|'));
    return FromAnsi(std::string_view(name.constData(), static_cast<size_t>(name.size())));
}

// One value that choosing a layout sets, with the field it comes from for a horizontal and a
// vertical card.
struct AppliedField {
    // Field positions count the name as field 0, so the values are fields 1 to 10.
    enum Kind { Count, Length, Size } kind;
    int horizontalField;
    int verticalField;
    int LayoutChoice::*count;
    double LayoutChoice::*length;
    int LayoutChoice::*size;
    double LayoutChoice::*exact;
};

// Each pair is swapped for a vertical card: rows come from field 2 and columns from field 1, and
// sheet width comes from field 8 instead of field 7.
constexpr AppliedField kApplied[] = {
    {AppliedField::Count, 1, 2, &LayoutChoice::rows, nullptr, nullptr, nullptr},
    {AppliedField::Count, 2, 1, &LayoutChoice::columns, nullptr, nullptr, nullptr},
    {AppliedField::Length, 3, 4, nullptr, &LayoutChoice::columnGap, nullptr, nullptr},
    {AppliedField::Length, 4, 3, nullptr, &LayoutChoice::rowGap, nullptr, nullptr},
    {AppliedField::Length, 5, 6, nullptr, &LayoutChoice::topMargin, nullptr, nullptr},
    {AppliedField::Length, 6, 5, nullptr, &LayoutChoice::leftMargin, nullptr, nullptr},
    {AppliedField::Size, 7, 8, nullptr, nullptr, &LayoutChoice::sheetWidth, &LayoutChoice::exactSheetWidth},
    {AppliedField::Size, 8, 7, nullptr, nullptr, &LayoutChoice::sheetHeight, &LayoutChoice::exactSheetHeight},
    {AppliedField::Size, 9, 10, nullptr, nullptr, &LayoutChoice::cardWidth, &LayoutChoice::exactCardWidth},
    {AppliedField::Size, 10, 9, nullptr, nullptr, &LayoutChoice::cardHeight, &LayoutChoice::exactCardHeight},
};

int Hundredths(double inches) {
    // Truncated toward zero, so 3.499 inches gives 349. A NaN fails the range test below and gives
    // 0.
    const double v = std::trunc(inches * 100.0);
    if (!(v > -1e9 && v < 1e9))  // out of any sensible range, or not a number
        return 0;
    return static_cast<int>(v);
}
}  // namespace

PrintLayoutStore::PrintLayoutStore()
    : PrintLayoutStore(ProgramFolders::DataFolder() + kFileName, ProgramFolders::UserDataFolder() + kFileName) {}

PrintLayoutStore::PrintLayoutStore(const QString& file) : PrintLayoutStore(file, file) {}

PrintLayoutStore::PrintLayoutStore(const QString& installedFile, const QString& userFile)
    : m_installedFile(installedFile), m_userFile(userFile) {}

QString PrintLayoutStore::ReadPath() const {
    // Once the user's copy exists it is read instead of the installed file.
    return QFileInfo::exists(m_userFile) ? m_userFile : m_installedFile;
}

std::optional<QString> PrintLayoutStore::Load() {
    m_lines.clear();
    m_names.clear();
    QFile file(ReadPath());
    // The size is checked before reading, and the read is capped at one byte past the limit, so a
    // file that grows meanwhile is still refused below.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return kOpenFailed;
    const QByteArray text = file.read(kMaxFileSize + 1);
    if (text.size() > kMaxFileSize)
        return kOpenFailed;

    // Lines split at CRLF only. An empty file gives one empty line, which has no '|' and is
    // reported as corrupted.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf("\r\n", from);
        if (at < 0) {
            m_lines.push_back(text.mid(from));
            break;
        }
        m_lines.push_back(text.mid(from, at - from));
        from = at + 2;
    }
    // Loading stops at the first line without '|': m_names then holds the entries before it, while
    // m_lines keeps every line. Tabs become spaces in the kept line, so the next Save writes them
    // as spaces.
    for (QByteArray& line : m_lines) {
        if (!line.contains('|'))
            return kCorrupted;
        line.replace('\t', ' ');
        m_names.push_back(NameOf(line));
    }
    return std::nullopt;
}

std::optional<QString> PrintLayoutStore::Save() {
    // Written whole or not at all: a failed write leaves the previous file as it was.
    QByteArray bytes;
    // Joined with CRLF and no line end after the last line, so Load splits it back into the same
    // lines.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            bytes += "\r\n";
        bytes += m_lines[i];
    }
    // Every save goes to the user's file, even when the lines were read from the installed one.
    if (!WriteWholeFile(m_userFile, bytes))
        return kSaveFailed;
    return std::nullopt;
}

std::optional<PrintSheetLayout> PrintLayoutStore::Layout(int index) const {
    // Bounds come from m_names, so lines after a damaged one cannot be reached.
    if (index < 0 || index >= m_names.size())
        return std::nullopt;
    return PrintSheetLayout::FromLine(m_lines[static_cast<size_t>(index)]);
}

void PrintLayoutStore::Apply(int index, LayoutChoice& choice, double unitFactor) const {
    if (index < 0 || index >= m_names.size())
        return;
    const std::vector<QByteArray> fields = PrintSheetLayout::SplitFields(m_lines[static_cast<size_t>(index)]);
    // A card as wide as it is high counts as horizontal.
    const bool vertical = choice.cardWidth < choice.cardHeight;
    for (const AppliedField& a : kApplied) {
        const size_t f = static_cast<size_t>(vertical ? a.verticalField : a.horizontalField);
        // Returning here leaves this value and every later one as they were.
        if (f >= fields.size())
            return;
        switch (a.kind) {
        case AppliedField::Count: choice.*a.count = ReadLayoutInt(fields[f]); break;
        // Gaps and margins are converted to the display unit; sizes stay in inches.
        case AppliedField::Length: choice.*a.length = ReadLayoutDouble(fields[f]) * unitFactor; break;
        case AppliedField::Size:
            choice.*a.size = Hundredths(ReadLayoutDouble(fields[f]));
            // For example, 8.5 gives 850 and 8.5, while 0.004 gives 0 and 0, so a zero size keeps
            // no exact value.
            choice.*a.exact = choice.*a.size == 0 ? 0 : ReadLayoutDouble(fields[f]);  // 0: no size
            break;
        }
    }
}

std::optional<PrintSheetLayout> PrintLayoutStore::LayoutForAdd(int selected) const {
    // Empty when the file has no lines or its first line is damaged.
    if (m_names.isEmpty()) {
        // Nothing to copy from: start from the default sheet.
        using D = DefaultSheet;
        return PrintSheetLayout{kNewLayoutName,  D::kRows,      D::kColumns,     D::kColumnGap,
                                D::kRowGap,      D::kTopMargin, D::kLeftMargin,  D::kSheetWidth,
                                D::kSheetHeight, D::kCardWidth, D::kCardHeight};
    }
    // A negative selection copies the first entry.
    std::optional<PrintSheetLayout> layout = Layout(selected < 0 ? 0 : selected);
    if (layout)
        layout->name = kNewLayoutName;
    return layout;
}

std::optional<PrintSheetLayout> PrintLayoutStore::LayoutForEdit(int selected) const { return Layout(selected); }

PrintLayoutStore::Change PrintLayoutStore::Commit(int select) {
    Change change;
    if (std::optional<QString> message = Save())
        change.messages << *message;
    // After a successful save the user's file exists, so this reload reads it; both messages are
    // kept in order.
    if (std::optional<QString> message = Load())
        change.messages << *message;
    // The selection is clamped into the reloaded list: with 3 entries, 5 selects 2, and INT_MAX
    // from Add selects the appended line.
    change.select = m_names.isEmpty() ? -1 : std::min(select < 0 ? 0 : select, int(m_names.size()) - 1);
    return change;
}

PrintLayoutStore::Change PrintLayoutStore::Add(const PrintSheetLayout& layout) {
    m_lines.push_back(layout.ToLine(3));
    return Commit(INT_MAX);
}

PrintLayoutStore::Change PrintLayoutStore::Edit(int selected, const PrintSheetLayout& layout) {
    if (selected < 0 || selected >= m_names.size())
        return {};
    m_lines[static_cast<size_t>(selected)] = layout.ToLine(4);
    return Commit(selected);
}

std::optional<QString> PrintLayoutStore::DeleteRefusal(int selected) const {
    if (selected < 0 || selected >= m_names.size())
        return kSelectToDelete;
    // The count is of lines, not of listed names.
    if (m_lines.size() == 1)
        return kLastLayout;
    return std::nullopt;
}

QString PrintLayoutStore::DeleteQuestion(int selected) const {
    // An index outside the list leaves the name off.
    return "Are you sure you want to delete this print sheet layout?\n\n" + m_names.value(selected);
}

PrintLayoutStore::Change PrintLayoutStore::Delete(int selected) {
    if (DeleteRefusal(selected))
        return {};
    m_lines.erase(m_lines.begin() + selected);
    // The entry before the deleted one is selected, or the first when the first was deleted.
    return Commit(std::max(selected - 1, 0));
}

}  // namespace quillon
