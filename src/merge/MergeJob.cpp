/*
 * Runs a merge by reading the people file more than once, so memory does not grow with the number
 * of people. First the design and request are checked: merge fields, print-shop bleed, side and
 * profile, and in file-each mode the filename pattern against the header's columns. Next,
 * ScanRange reads the whole file to count the people and to check every card in the range before
 * anything is opened for writing. Then a fresh reader walks the file again and feeds each card in
 * the range to a MergeOutput, either one shared output or one per person. FilesKept deletes every
 * file written so far on each early return, so files remain only when the run reaches Keep.
 */
#include "merge/MergeJob.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <variant>

#include "document/QuillonDoc.h"
#include "export/printshop/CmykProfile.h"
#include "merge/MergeOutput.h"
#include "merge/MergedCard.h"
#include "merge/PeopleFileCopy.h"
#include "merge/PersonFileNames.h"
#include "printing/SheetRenderer.h"

namespace quillon {

namespace {

// The people of the file in the request's range: the number, or the message of the first fault,
// naming the person whose card cannot be made.
struct RangeScan {
    // inFile counts every person read; inRange counts only those inside the request's range.
    int inFile = 0;
    int inRange = 0;
    QStringList warnings;
    std::optional<QString> error;
};

// For example, "Ann" as person 4 gives "Ann (person 4)"; a blank name gives "Person 4".
QString PersonName(const ProfileValues& person, int number) {
    const QString name = person[static_cast<std::size_t>(ProfileField::Name)].trimmed();
    return name.isEmpty() ? QStringLiteral("Person %1").arg(number)
                          : QStringLiteral("%1 (person %2)").arg(name).arg(number);
}

bool InRange(const MergeRequest& request, int number) {
    // The sum is taken in qint64 so that a large first plus count cannot overflow. With first 3
    // and count 2, persons 3 and 4 are in range.
    return number >= request.first && (request.count == 0 || number < qint64(request.first) + request.count);
}

// `readable` is the people file, or the copy of it made when it can be read only once.
RangeScan ScanRange(const CQuillonDoc& design, const MergeRequest& request, const QString& readable) {
    RangeScan scan;
    QString error;
    std::unique_ptr<PeopleReader> reader = OpenPeople(readable, request.format, error);
    if (!reader) {
        scan.error = error;
        return scan;
    }
    const QString file = QFileInfo(request.peoplePath).fileName();
    ProfileValues person;
    while (reader->Next(person)) {
        // Numbering counts every person, including those before the range, so the numbers match
        // positions in the file. The loop reads past the range so that inFile is the file's full
        // count.
        if (!InRange(request, ++scan.inFile))
            continue;
        ++scan.inRange;
        // The first card that cannot be made stops the scan. Warnings are gathered only after the
        // loop, so this return carries none.
        if (const std::optional<QString> problem = PersonCardProblem(design, person)) {
            scan.error = file + ", " + PersonName(person, scan.inFile) + ": " + *problem;
            return scan;
        }
    }
    scan.warnings = reader->Warnings();
    // A read fault is reported ahead of the empty-file and empty-range messages.
    if (reader->Error())
        scan.error = file + ", " + *reader->Error();
    else if (scan.inFile == 0)
        scan.error = file + ": " + QStringLiteral("the file lists no people.");
    else if (scan.inRange == 0)
        scan.error = QStringLiteral("The range starts at person %1, but %2 lists only %3.")
                         .arg(request.first)
                         .arg(file)
                         .arg(scan.inFile == 1 ? QStringLiteral("1 person") : QStringLiteral("%1 people").arg(scan.inFile));
    return scan;
}

// The files of one run; on failure or cancel, those already kept are removed again.
class FilesKept {
public:
    // Files are removed unless Keep was called; a failed remove is ignored.
    ~FilesKept() {
        if (!m_done)
            for (const QString& file : m_files)
                QFile::remove(file);
    }
    void Add(const QStringList& files) { m_files += files; }
    void Keep() { m_done = true; }
    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
    bool m_done = false;
};

}  // namespace

std::optional<QString> MergeRefusal(const CQuillonDoc& design) {
    if (!HasMergeFields(design))
        return QStringLiteral("This design has no merge fields, so every card would be the same. Merge printing "
                              "needs a template, or a design whose texts still hold fields such as {{_NAME_}}.");
    return std::nullopt;
}

MergeResult RunMerge(const CQuillonDoc& design, const MergeRequest& request, const MergeProgress& progress) {
    MergeResult result;
    if (const std::optional<QString> refusal = MergeRefusal(design)) {
        result.message = *refusal;
        return result;
    }
    // Every reader below opens peopleFile.Path(), which is the file itself or its temporary copy;
    // request.peoplePath is used only for names in messages.
    const PeopleFileCopy peopleFile(request.peoplePath);
    if (peopleFile.Error()) {
        result.message = *peopleFile.Error();
        return result;
    }
    std::optional<PersonFileNames> names;
    if (request.fileEach) {
        // The pattern names columns of the file's header.
        QString error;
        // This reader is opened only for its header's column names and is destroyed at the end of
        // the block.
        const std::unique_ptr<PeopleReader> header = OpenPeople(peopleFile.Path(), request.format, error);
        if (!header) {
            result.message = error;
            return result;
        }
        std::variant<PersonFileNames, QString> parsed =
            PersonFileNames::Parse(request.outputPath, header->Columns(), QFileInfo(request.peoplePath).fileName());
        if (const QString* problem = std::get_if<QString>(&parsed)) {
            result.message = *problem;
            return result;
        }
        names = std::move(std::get<PersonFileNames>(parsed));
    }
    std::optional<CmykProfile> profile;
    if (request.printShop) {
        std::optional<QString> problem = BleedProblem(request.printShop->bleedMm);
        // Checks run in order, and only the first problem is reported: bleed, then a missing back
        // side, then the profile.
        if (!problem && request.printShop->side == 2 && design.SideCount() < 2)
            problem = QStringLiteral(QT_TRANSLATE_NOOP("Engine", "This design has no back side."));
        std::variant<CmykProfile, QString> chosen = ChosenCmykProfile(request.printShop->profilePath);
        if (const QString* refused = std::get_if<QString>(&chosen); refused && !problem)
            problem = *refused;
        if (problem) {
            result.message = *problem;
            return result;
        }
        // This point is reached only when `chosen` holds a profile, because a refused profile
        // would have set `problem`.
        profile = std::move(std::get<CmykProfile>(chosen));
        result.preflight = RunPreflight(design, request.printShop->side, request.unit, request.printShop->bleedMm);
        result.colourConversion = CmykConversionText(*profile);
    }
    // The scan runs before any output is opened, so a bad person or range fails the run before any
    // card is written.
    const RangeScan scan = ScanRange(design, request, peopleFile.Path());
    result.warnings = scan.warnings;
    if (scan.error) {
        result.message = *scan.error;
        return result;
    }

    PrintSettings settings = request.settings;
    settings.startRow = settings.startColumn = 1;
    settings.backSideInUse = BackSideInUse(design);
    // File-each mode always writes a full sheet of each person's card, whatever the mode says.
    const bool sheetEach = request.fileEach || request.mode == MergeMode::SheetEach;
    const auto open = [&](const QString& path, const QString& title, QString& error) -> std::unique_ptr<MergeOutput> {
        if (request.printShop)
            return OpenPrintShopOutput(design, *request.printShop, *profile, path, title);
        return OpenSheetOutput(design, settings, sheetEach, path, request.dpi, error);
    };
    // The warning is given only when more people follow the range in the file. With first 1 and 5
    // in range in a file of 10, 10 >= 6 warns; a range that runs to the file's end does not.
    if (!request.printShop && !sheetEach && scan.inFile >= qint64(request.first) + scan.inRange) {
        const int cells = CardsPerSheet(design, settings);
        // The check on cells guards the modulo against a layout with no cells. With 10 cards a
        // sheet, a range of 25 people warns.
        if (cells > 0 && scan.inRange % cells != 0)
            result.warnings.append(QStringLiteral("The range of %1 people is not a whole number of sheets of %2 "
                                                  "cards, so its last sheet has empty cells.")
                                       .arg(scan.inRange)
                                       .arg(cells));
    }

    QString error;
    // A new reader starts again from the first person, because the scan used up its own reader.
    std::unique_ptr<PeopleReader> people = OpenPeople(peopleFile.Path(), request.format, error);
    std::unique_ptr<MergeOutput> output;
    if (people && !request.fileEach)
        output = open(request.outputPath, QFileInfo(request.outputPath).completeBaseName(), error);
    // `error` was filled by OpenPeople or by open, whichever failed.
    if (!people || (!request.fileEach && !output)) {
        result.message = error;
        return result;
    }

    FilesKept kept;
    ProfileValues person;
    int number = 0;
    // Stopping once inRange people are placed means people after the range are not read in this
    // pass.
    while (result.people < scan.inRange && people->Next(person)) {
        // This uses the same numbering as ScanRange, so the people placed here are the ones the
        // scan checked.
        if (!InRange(request, ++number))
            continue;
        std::optional<QString> failed;
        if (names) {
            // The pattern takes column values from the current row of this reader.
            const QString path = names->Next([&](int column) { return people->ColumnValue(column, person); });
            std::unique_ptr<MergeOutput> own =
                open(path, person[static_cast<std::size_t>(ProfileField::Name)].trimmed(), error);
            if (!own) {
                result.message = error;
                // Returning here lets `kept` delete the files of earlier people.
                return result;
            }
            failed = own->Add(MergedCard(design, person));
            if (!failed)
                failed = own->Finish();
            // Files are recorded before `failed` is checked, so whatever this person's output kept
            // is removed too if the run stops.
            kept.Add(own->Files());
            // In file-each mode pages are summed person by person; with one output they are read
            // once at the end.
            result.pages += own->Pages();
        } else {
            failed = output->Add(MergedCard(design, person));
        }
        if (failed) {
            result.message = *failed;
            return result;
        }
        ++result.people;
        // A cancel returns without Finish, so the shared output is destroyed unfinished and `kept`
        // removes the per-person files.
        if (progress && !progress(result.people, scan.inRange)) {
            result.cancelled = true;
            return result;
        }
    }
    // A read fault can still appear in this second pass.
    if (people->Error()) {
        result.message = *people->Error();
        return result;
    }
    if (output) {
        if (const std::optional<QString> failed = output->Finish()) {
            result.message = *failed;
            return result;
        }
        kept.Add(output->Files());
        result.pages = output->Pages();
    }
    // Keep is called only after every output has finished, so any failure above leaves nothing
    // behind.
    kept.Keep();
    result.files = kept.Files();
    result.ok = true;
    return result;
}

}  // namespace quillon
