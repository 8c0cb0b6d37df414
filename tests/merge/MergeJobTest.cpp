/*
 * Tests mail merge: ReadPeopleList parses a people file, MergedCard fills a design's merge fields
 * for one person without touching the design, and RunMerge renders every person to PDF or numbered
 * PNG pages according to a MergeRequest. The Merge fixture owns a design whose single text holds
 * three merge fields, plus a temporary directory for people files and output. Written lists the
 * out* files there, so tests can show that a refusal, a late parse fault or a cancel leaves no
 * output behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "merge/MergeJob.h"
#include "merge/MergedCard.h"
#include "merge/PeopleReader.h"

namespace quillon {
namespace {

std::unique_ptr<CText> Text(const char* text) {
    auto t = std::make_unique<CText>(QPoint(60, 60), QPoint(380, 120));
    t->m_text = text;
    return t;
}

class Merge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        design.AddElement(Text("{{_NAME_}} / {{_WORKPHONE_}} / {{_COMPANY_}}"));
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // The format follows from the people file's name, and a dpi of 100 fixes the pixel sizes
    // checked in the image test.
    MergeRequest Request(const QString& people, const QString& output, MergeMode mode = MergeMode::OneCardEach) {
        MergeRequest r;
        r.peoplePath = people;
        r.format = PeopleFormatForPath(people);
        r.mode = mode;
        r.outputPath = dir.path() + "/" + output;
        r.dpi = 100;
        return r;
    }

    // Sorted by name, so numbered pages compare in order.
    QStringList Written() const { return QDir(dir.path()).entryList({"out*"}, QDir::Files, QDir::Name); }

    CQuillonDoc design;
    QTemporaryDir dir;
};

TEST_F(Merge, APersonsEmptyFieldsFollowTheProfileRules) {
    ProfileValues person;
    person[static_cast<std::size_t>(ProfileField::Name)] = "  Ann Lee ";
    person[static_cast<std::size_t>(ProfileField::CellPhone)] = "555 0199";
    const MergedCard card(design, person);
    // The name is trimmed, the work-phone field falls back to the cell phone, the empty company prints
    // nothing and takes its separator with it.
    EXPECT_EQ(card.Elements().front()->m_text, "Ann Lee / 555 0199");
    // The design itself keeps its merge fields.
    EXPECT_EQ(design.Elements().front()->m_text, "{{_NAME_}} / {{_WORKPHONE_}} / {{_COMPANY_}}");
}

// A value that looks like a merge field is printed as typed; values that name each other many times
// over cost only their own length.
TEST_F(Merge, MergeValuesArePrintedAsTypedNeverMergedAgain) {
    // The values are 10 × 6000 = 60000 and 11 × 5400 = 59400 bytes. The expected texts are exactly
    // the typed values joined by the design's separators, so no value is expanded again.
    const QByteArray titles = QByteArray("{{_NAME_}}").repeated(6000);    // 60 KB
    const QByteArray company = QByteArray("{{_TITLE_}}").repeated(5400);  // 59 KB
    const QString path = Write("team.csv", "Name,Title,Company\nX{{_NAME_}}X," + titles + "," + company + "\n");
    const PeopleList people = ReadPeopleList(path, PeopleFormat::Csv, 1);
    ASSERT_FALSE(people.error) << people.error->toStdString();
    ASSERT_EQ(people.people.size(), 1u);
    design.AddElement(Text("{{_TITLE_}}|{{_COMPANY_}}"));
    const MergedCard card(design, people.people.front());
    EXPECT_EQ(card.Elements()[0]->m_text, ("X{{_NAME_}}X / " + company).toStdString());
    EXPECT_EQ(card.Elements()[1]->m_text, (titles + "|" + company).toStdString());
}

TEST_F(Merge, ADesignWithoutMergeFieldsIsRefused) {
    CQuillonDoc plain;
    plain.AddElement(Text("Acme"));
    const MergeResult result = RunMerge(plain, Request(Write("team.csv", "Name\nAnn\n"), "out.pdf"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("no merge fields")) << result.message.toStdString();
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(Merge, AFaultLateInTheFileLeavesNothingWritten) {
    QByteArray csv = "Name\n";
    for (int i = 0; i < 25; ++i)
        csv += "Person " + QByteArray::number(i) + "\n";
    csv += "\"Unclosed\n";
    for (const char* output : {"out.pdf", "out.png"}) {
        const MergeResult result = RunMerge(design, Request(Write("team.csv", csv), output));
        EXPECT_FALSE(result.ok) << output;
        EXPECT_EQ(result.message, "team.csv, line 27: a quoted field is not closed") << output;
        EXPECT_TRUE(Written().isEmpty()) << Written().join(' ').toStdString();
    }
}

// The progress callback returns false once done reaches 2, which cancels the merge partway through
// the three people.
TEST_F(Merge, ACancelledMergeLeavesNothingWritten) {
    const QString people = Write("team.csv", "Name\nA\nB\nC\n");
    const MergeResult result = RunMerge(design, Request(people, "out.png", MergeMode::SheetEach),
                                        [](int done, int) { return done < 2; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(Written().isEmpty()) << Written().join(' ').toStdString();
}

// With ten cards per sheet, 13 people fill two pages, and the second holds people 11 to 13 in
// row-major cells. The 850 × 1100 page is 8.5 × 11 inches at 100 DPI. cellCorner samples 3 pixels
// in from a cell's left edge and 197 down, near the bottom, where only the design's red background
// shows and no text does.
TEST_F(Merge, ImagePagesAreNumberedAndCellsWithoutAPersonStayBlank) {
    design.SetBackgroundColor(1, 0xFFFF0000);
    QByteArray csv = "Name\n";
    for (int i = 0; i < 13; ++i)
        csv += "P" + QByteArray::number(i) + "\n";
    const MergeResult result = RunMerge(design, Request(Write("team.csv", csv), "out.png"));
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(result.people, 13);
    EXPECT_EQ(Written(), (QStringList{"out-001.png", "out-002.png"}));
    // Ten cards on the default letter sheet at 100 DPI, cell (1,1) at (75, 50), cells 350 x 200.
    const QImage second(dir.path() + "/out-002.png");
    ASSERT_EQ(second.size(), QSize(850, 1100));
    const auto cellCorner = [&](int row, int column) {
        return second.pixel(75 + 350 * (column - 1) + 3, 50 + 200 * (row - 1) + 197);
    };
    EXPECT_EQ(qRed(cellCorner(2, 1)), 255);  // person 13 is the third on the sheet
    EXPECT_EQ(qGreen(cellCorner(2, 1)), 0);
    EXPECT_EQ(cellCorner(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(cellCorner(5, 2), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace quillon
