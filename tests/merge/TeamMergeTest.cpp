/*
 * End-to-end tests of the team merge. A design with a text element showing {{_NAME_}}, and in some
 * tests a per-person QR code, is merged by RunMerge with a people file into PDF sheets or into one
 * file per person. Outputs are checked with outside tools: pages are rasterised and their codes
 * read by zbarimg, text is read by pdftotext, parts are joined by qpdf and boxes are read by
 * pdfinfo. Refused runs must leave the fixture's folder with no PDF or PNG file, as listed by
 * Written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"
#include "export/PdfProbe.h"
#include "merge/MergeJob.h"
#include "merge/PersonFileNames.h"
#include "merge/QrDecode.h"
#include "qr/ContactVCard.h"
#include "qr/PersonQr.h"
#include "qr/QrLogo.h"

namespace quillon {
namespace {

using test::PdfPageCount;
using test::RasterisePdfPage;

// Resolution for rasterising; cell rectangles below convert inches and hundredths of an inch to
// pixels at this rate.
constexpr int kDpi = 300;

// What zbarimg reads from a picture, or an empty string.
QString Decode(const QImage& picture) {
    // zbarimg reads files, so the picture goes through a PNG in a folder removed on return. A
    // failed save gives an empty string, which never equals an expected vCard.
    QTemporaryDir dir;
    const QString png = dir.path() + "/code.png";
    return picture.save(png) ? test::DecodeQrFile(png) : QString();
}

// The text of each page of a PDF, read by poppler.
QStringList PageTexts(const QString& pdf) {
    // Runs pdftotext once per page with its layout kept, so each entry is one page. If any run
    // fails, every page is dropped and the list is empty.
    QStringList pages;
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        QProcess p;
        p.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        pages.append(QString::fromUtf8(p.readAllStandardOutput()));
    }
    return pages;
}

// Sets only the three fields these tests vary; every other field stays empty.
ProfileValues Person(const QString& name, const QString& phone, const QString& email) {
    ProfileValues v;
    v[static_cast<std::size_t>(ProfileField::Name)] = name;
    v[static_cast<std::size_t>(ProfileField::WorkPhone)] = phone;
    v[static_cast<std::size_t>(ProfileField::Email)] = email;
    return v;
}

class TeamMerge : public ::testing::Test {
protected:
    // Every test starts from a one-element design whose text shows each person's name. The ASSERT
    // stops the test if the temporary folder could not be made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(250, 120));
        text->m_text = "{{_NAME_}}";
        design.AddElement(std::move(text));
    }

    // A per-person code of `side` hundredths of an inch in the card's right half, drawn from `shown`.
    void AddPersonQr(int side, const ProfileValues& shown = Person("Pat Profile", "555 0000", "")) {
        // The code drawn in the design comes from a placeholder profile. m_reserved is then given
        // the PersonQrMark for the same level and side, which PersonQrOf reads back after a merge.
        const QrEncoding code = EncodeQr(ContactVCard(shown).toUtf8(), QrLevel::M);
        ASSERT_TRUE(code.code);
        // Placed 200 hundredths right of and 10 below the card origin, in the right half of a
        // 3.5-inch card.
        QrLogo logo = MakeQrLogo(*code.code, QPoint(CQuillonDoc::kCardOrigin + 200, CQuillonDoc::kCardOrigin + 10), side);
        ASSERT_TRUE(logo.element) << logo.message.toStdString();
        logo.element->m_reserved = PersonQrMark(QrLevel::M, side);
        design.AddElement(std::move(logo.element));
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // The output path is relative to the temporary folder, and the format follows the people
    // file's extension.
    MergeRequest Request(const QString& people, const QString& output) {
        MergeRequest r;
        r.peoplePath = people;
        r.format = PeopleFormatForPath(people);
        r.outputPath = dir.path() + "/" + output;
        return r;
    }

    // Lists only PDF and PNG files, sorted by name, so the people file itself never counts as
    // output.
    QStringList Written(const QString& folder = {}) const {
        return QDir(dir.path() + "/" + folder).entryList({"*.pdf", "*.png"}, QDir::Files, QDir::Name);
    }

    CQuillonDoc design;
    QTemporaryDir dir;
};

TEST_F(TeamMerge, EveryCardsCodeScansToItsOwnPerson) {
    AddPersonQr(140);
    const std::vector<ProfileValues> people{
        Person("Ann Lee", "555 0101", "ann@acme.test"),
        Person(QString::fromUtf8("Jörg van Dijk"), "", "jorg@acme.test"),  // an empty field is left out
        Person("Bo; Jr.", "555 0103", ""),
    };
    // The CSV lists the same three people as the expected list. The quoted name keeps its
    // semicolon, and Jörg's empty phone must leave the TEL line out of his code.
    const MergeResult result = RunMerge(
        design, Request(Write("team.csv", QString::fromUtf8("Name,WorkPhone,Email\nAnn Lee,555 0101,ann@acme.test\n"
                                                            "Jörg van Dijk,,jorg@acme.test\n\"Bo; Jr.\",555 0103,\n")
                                              .toUtf8()),
                        "out.pdf"));
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    const QString pdf = dir.path() + "/out.pdf";
    // Cells of the default letter sheet: 3.5 x 2 in from (0.75, 0.5), filled row by row.
    const QImage page = RasterisePdfPage(pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    for (std::size_t i = 0; i < people.size(); ++i) {
        // Cells fill row by row, two to a row. For index 1 the cell starts at (0.75 + 3.5) × 300 =
        // 1275 pixels across and 150 down, and it is 1050 wide and 600 tall. Index 2 goes to
        // column 0 of row 1.
        const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        const QRect cell(qRound((0.75 + 3.5 * column) * kDpi), qRound((0.5 + 2.0 * row) * kDpi), 350 * kDpi / 100,
                         200 * kDpi / 100);
        EXPECT_EQ(Decode(page.copy(cell)).toStdString(), ContactVCard(people[i]).toStdString()) << i;
    }
    // The design keeps showing the code last drawn.
    const auto* shown = dynamic_cast<const CBtImage*>(design.Elements().back().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(PersonQrOf(*shown));
}

// A 60-hundredth code cannot hold Bo Long's 2400-byte address. Whether writing one PDF or a file
// each, the run must fail with a message naming the file, the person and the position. Nothing may
// be written, not even Ann's card.
TEST_F(TeamMerge, APersonWhoseCardOutgrowsTheCodeStopsTheRunBeforeAnythingIsWritten) {
    AddPersonQr(60);
    QByteArray csv = "Name,Address\nAnn,1 Main St\n";
    csv += "Bo Long,\"" + QByteArray(2400, 'x') + "\"\nCy,2 Main St\n";
    for (const bool fileEach : {false, true}) {
        MergeRequest request = Request(Write("team.csv", csv), fileEach ? "{Name}.pdf" : "out.pdf");
        request.fileEach = fileEach;
        const MergeResult result = RunMerge(design, request);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.startsWith("team.csv, Bo Long (person 2): The text is too long for a QR code"))
            << result.message.toStdString();
        EXPECT_TRUE(Written().isEmpty()) << Written().join(' ').toStdString();
    }
}

// Next gets a lookup that returns each case's value for the one {name} column. Repeats are matched
// ignoring case, so the later Ann Lee values become -2 and -3. The empty and blank values share
// the _ placeholder with .. and take -2 and -3. A trailing dot is dropped.
TEST_F(TeamMerge, FileNamesFromHostileValuesStayInTheFolderAndAreNumberedOnRepeats) {
    const struct {
        const char* value;
        const char* file;
    } cases[] = {
        {"Ann Lee", "out/Ann Lee.pdf"},
        {"ann lee", "out/ann lee-2.pdf"},           // differs only in case
        {"../../etc/passwd", "out/_.._etc_passwd.pdf"},  // separators become underscores, leading dots go
        {"..", "out/_.pdf"},
        {"", "out/_-2.pdf"},                        // empty: a placeholder name
        {" ", "out/_-3.pdf"},
        {"a\tb:c?*", "out/a_b_c__.pdf"},
        {"Ann Lee", "out/Ann Lee-3.pdf"},
        {"x.", "out/x.pdf"},
    };
    std::variant<PersonFileNames, QString> parsed = PersonFileNames::Parse("out/{name}.pdf", {"Name"}, "team.csv");
    ASSERT_TRUE(std::holds_alternative<PersonFileNames>(parsed));
    PersonFileNames& names = std::get<PersonFileNames>(parsed);
    for (const auto& c : cases)
        EXPECT_EQ(names.Next([&](int) { return QString::fromUtf8(c.value); }).toStdString(), c.file) << c.value;
    // A 300-character value is cut to exactly kMaxPartLength characters.
    EXPECT_EQ(SafeFileNamePart(QString(300, 'y')).size(), PersonFileNames::kMaxPartLength);
}

// Three rows go to a cards subfolder. ../Bo loses its separator and leading dots, and the second
// Ann Lee is numbered. QDir::Name sorting puts card-2 before card because a hyphen sorts before a
// dot.
TEST_F(TeamMerge, AFileEachWritesEveryPersonsSheetUnderTheirName) {
    AddPersonQr(140);
    ASSERT_TRUE(QDir(dir.path()).mkdir("cards"));
    MergeRequest request =
        Request(Write("team.csv", "Name,WorkPhone\nAnn Lee,1\n../Bo,2\nAnn Lee,3\n"), "cards/{Name} card.pdf");
    request.fileEach = true;
    const MergeResult result = RunMerge(design, request);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(Written("cards"), (QStringList{"Ann Lee card-2.pdf", "Ann Lee card.pdf", "_Bo card.pdf"}));
    EXPECT_TRUE(Written().isEmpty());
    // A full sheet of the person's own card, whose code is theirs.
    const QString third = dir.path() + "/cards/Ann Lee card-2.pdf";
    EXPECT_EQ(PdfPageCount(third), 1);
    const QImage page = RasterisePdfPage(third, 1, kDpi);
    // Each file is a full sheet of one person's card, so the cell in column 2, row 4 (0.75 + 3.5 =
    // 4.25 in across, 0.5 + 3 × 2 = 6.5 in down) also holds the third person's code, with phone 3.
    EXPECT_EQ(Decode(page.copy(QRect(qRound(4.25 * kDpi), qRound(6.5 * kDpi), 350 * kDpi / 100, 200 * kDpi / 100))),
              ContactVCard(Person("Ann Lee", "3", "")));
}

TEST_F(TeamMerge, APatternNamesAnyColumnOfTheHeader) {
    // Column names in the pattern match ignoring case and surrounding spaces, and the slash in B/2
    // becomes an underscore.
    MergeRequest request = Request(Write("team.csv", "Name,Badge\nAnn,A1\nBo,B/2\n"), "{ badge }-{NAME}.pdf");
    request.fileEach = true;
    const MergeResult result = RunMerge(design, request);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(Written(), (QStringList{"A1-Ann.pdf", "B_2-Bo.pdf"}));
}

// Each refusal must come before any output. The cases are an unknown column, a profile field this
// header lacks, a file-each pattern naming no column, and ranges starting past the third person,
// one of them at the int limit with the largest count.
TEST_F(TeamMerge, BadPatternsAndRangesAreRefusedWithNothingWritten) {
    const QString people = Write("team.csv", "Name\nAnn\nBo\nCy\n");
    const struct {
        const char* name;
        const char* output;
        bool fileEach;
        int first, count;
        const char* message;
    } cases[] = {
        {"unknown column", "{Nickname}.pdf", true, 1, 0, "The file name pattern names the column {Nickname}"},
        {"a field the file has no column for", "{Email}.pdf", true, 1, 0,
         "The file name pattern names the column {Email}, which team.csv does not have. Its columns: Name."},
        {"no column", "cards.pdf", true, 1, 0, "The file name pattern names no column"},
        {"first beyond the file", "out.pdf", false, 4, 0, "The range starts at person 4, but team.csv lists only 3 people."},
        {"far beyond", "out.pdf", false, 2147483647, 2147483647, "The range starts at person 2147483647"},
    };
    for (const auto& c : cases) {
        MergeRequest request = Request(people, c.output);
        request.fileEach = c.fileEach;
        request.first = c.first;
        request.count = c.count;
        const MergeResult result = RunMerge(design, request);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.message.startsWith(c.message)) << c.name << ": " << result.message.toStdString();
        EXPECT_TRUE(Written().isEmpty()) << c.name;
    }
}

// 25 people fill three sheets of ten cells, the last sheet holding five.
TEST_F(TeamMerge, JoinedRangesAreTheSamePagesAsOneRun) {
    QByteArray csv = "Name\n";
    for (int i = 1; i <= 25; ++i)
        csv += "Person " + QByteArray::number(i) + "\n";
    const QString people = Write("team.csv", csv);
    ASSERT_TRUE(RunMerge(design, Request(people, "whole.pdf")).ok);
    QStringList parts;
    // Ranges 1–10 and 11–20 are one sheet each, and a count of 0 takes person 21 to the end.
    // Joined together, their pages must read the same as the single run.
    const std::pair<int, int> ranges[] = {{1, 10}, {11, 10}, {21, 0}};
    for (const auto& [first, count] : ranges) {
        MergeRequest request = Request(people, QString("part-%1.pdf").arg(first));
        request.first = first;
        request.count = count;
        const MergeResult result = RunMerge(design, request);
        ASSERT_TRUE(result.ok) << result.message.toStdString();
        EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join('|').toStdString();
        parts.append(request.outputPath);
    }
    QProcess qpdf;
    // qpdf --empty --pages joins the parts, in list order, into joined.pdf.
    qpdf.start("qpdf", QStringList{"--empty", "--pages"} + parts + QStringList{"--", dir.path() + "/joined.pdf"});
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    ASSERT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardError().toStdString();
    const QStringList whole = PageTexts(dir.path() + "/whole.pdf");
    ASSERT_EQ(whole.size(), 3);
    EXPECT_EQ(PageTexts(dir.path() + "/joined.pdf"), whole);
    EXPECT_TRUE(whole[2].contains("Person 25"));

    // A range that is no whole number of sheets is told: its last sheet would have empty cells.
    MergeRequest ragged = Request(people, "ragged.pdf");
    ragged.first = 3;
    ragged.count = 7;
    // Persons 3 to 9 are seven cards against ten cells a sheet, which gives exactly one warning.
    EXPECT_EQ(RunMerge(design, ragged).warnings.size(), 1);
}

// With two sides and the print-shop layout, each page holds one side of one card. Two people
// therefore make four pages in the order front, back, front, back.
TEST_F(TeamMerge, PrintShopPagesHoldOneCardSideEach) {
    design.SetSideCount(2);
    auto back = std::make_unique<CText>(QPoint(60, 60), QPoint(250, 120));
    back->m_text = "{{_TITLE_}}";
    back->m_side = 2;
    design.AddElement(std::move(back));
    MergeRequest request = Request(Write("team.csv", "Name,Title\nAnn,Boss\nBo,Clerk\n"), "shop.pdf");
    request.printShop = PrintShopRequest{};
    request.printShop->cropMarks = true;
    const MergeResult result = RunMerge(design, request);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(result.pages, 4);
    const QStringList pages = PageTexts(request.outputPath);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains("Ann") && pages[1].contains("Boss") && pages[2].contains("Bo") &&
                pages[3].contains("Clerk"))
        << pages.join('|').toStdString();
    QProcess info;
    info.start("pdfinfo", {"-box", request.outputPath});
    ASSERT_TRUE(info.waitForFinished(60000));
    // A 3.5 x 2 in card with 3 mm of bleed.
    const QByteArray boxes = info.readAllStandardOutput();
    // The trim box is 252 by 144 points, which is 3.5 by 2 inches at 72 points an inch, set 28.35
    // points in from the page's lower-left corner.
    EXPECT_TRUE(boxes.contains("TrimBox:            28.35    28.35   280.35   172.35")) << boxes.toStdString();
}

}  // namespace
}  // namespace quillon
