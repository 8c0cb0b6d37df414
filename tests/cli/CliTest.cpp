/*
 * Runs the quillon-cli executable as a child process and judges it only by exit code, standard
 * output, standard error, and the files it writes or leaves alone. The Cli fixture gives each test
 * a temporary folder whose config, data and tmp subfolders stand in for the XDG config home, the
 * XDG data home and TMPDIR. RunCli starts the program with that environment, feeds it standard
 * input, and can cap the size of the files it writes to imitate a full disk. Dump parses the JSON
 * of the dump command so that tests can inspect designs written by new, qr and merge. The tools
 * pdftotext, zbarimg, pdfimages and pdfinfo, together with the PDF probe helpers, read the written
 * PDFs, codes and pictures back.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <utime.h>

#include "FullDisk.h"
#include "export/ExportFileTypes.h"
#include "export/ExportRequest.h"
#include "export/PdfProbe.h"
#include "qr/ContactVCard.h"
#include "qr/QrCode.h"

// quillon-cli run as a user runs it: a separate process, judged by exit code, output and files.
namespace {

// When a run times out or ends by a signal, RunCli returns this struct default-constructed: code
// -1 and both texts empty. Any test expecting 0, 1 or 2 then fails.
struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// QUILLON_RESOURCES comes from the test's own environment. If it is unset, the path becomes "/"
// plus the name, and every lookup of a shipped file fails.
QString Resource(const QString& name) { return qEnvironmentVariable("QUILLON_RESOURCES") + "/" + name; }
QString Sampler() { return Resource("Samples/Sampler.qcd"); }

class Cli : public ::testing::Test {
protected:
    // The ASSERT stops the test if the temporary folder could not be made. config/Morvane is the
    // folder where tests put a Quillon.conf with a [UserProfile] group.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("config/Morvane");
        QDir(dir.path()).mkpath("data");
        QDir(dir.path()).mkpath("tmp");
    }

    // Settings, the user's layouts and temporary files are in the test's own folder, never the
    // user's. `input` is the command's standard input. With a file-size limit, the program sees a
    // full disk once a file grows past it.
    Outcome RunCli(const QStringList& args, const QByteArray& input = {}, rlim_t fileSizeLimit = 0) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("XDG_DATA_HOME", dir.path() + "/data");
        env.insert("TMPDIR", dir.path() + "/tmp");
        p.setProcessEnvironment(env);
        // Qt runs the modifier in the child after fork and before exec, so the file-size limit
        // applies only to the CLI and never to the test process itself.
        if (fileSizeLimit > 0)
            p.setChildProcessModifier([fileSizeLimit] { quillon::test::LimitFileSize(fileSizeLimit); });
        p.start(QUILLON_CLI, args);
        // Writing the input and then closing the write channel gives the child end-of-file. A
        // command that reads /dev/stdin therefore sees the whole input and then stops, and with
        // empty input it sees end-of-file at once.
        p.write(input);
        p.closeWriteChannel();
        // A run that lasts past 60 s or ends by a signal gives the default Outcome, not a
        // half-read one.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // EXPECT is used instead of ASSERT because a fatal gtest assertion cannot return a value.
    // After a failed run the returned object is empty, so the caller's lookups give 0 or empty
    // strings and its own checks fail too.
    QJsonObject Dump(const QString& file) const {
        const Outcome r = RunCli({"dump", file});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return json.object();
    }

    QString Path(const QString& name) const { return dir.path() + "/" + name; }

    // Overwrites any file of that name and returns its full path. f closes when the function
    // returns, so the bytes are on disk before the caller starts the CLI.
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // QImage::save picks the file format from the name's extension.
    QString WritePicture(const QString& name, QSize size, QRgb colour) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(Path(name)));
        return Path(name);
    }

    QTemporaryDir dir;
};

// Converts dots per metre to dots per inch, at 0.0254 m to the inch. For example, 3937 dots per
// metre × 0.0254 = 99.9998, which rounds to 100.
int Dpi(const QImage& image) { return qRound(image.dotsPerMeterX() * 0.0254); }

}  // namespace

// Each row pairs an argument list with its expected exit code. Here 2 goes with usage errors and
// option values refused while parsing, and 1 goes with failures such as a missing, unreadable or
// unwritable file, or a value refused later. Endless /dev/zero stands for input that never ends,
// and it must fail, not hang. A row whose err is empty checks only the code and that stderr is not
// blank.
TEST_F(Cli, ExitCodesAndMessages) {
    const QString missing = Path("missing.qcd");
    const QString notDesign = WriteFile("notes.qcd", "just some text, not a design\n");
    const QString picture = WritePicture("pic.png", {8, 8}, qRgb(10, 20, 30));
    struct Case {
        QStringList args;
        int code;
        QString err;  // a part of stderr; empty: stderr is not checked
    } cases[] = {
        {{}, 2, "usage: quillon-cli COMMAND"},
        {{"frobnicate"}, 2, "usage: quillon-cli COMMAND"},

        {{"dump", Sampler()}, 0, ""},
        {{"dump", missing}, 1, missing + " was not found."},
        {{"dump", notDesign}, 1, ""},
        {{"dump"}, 2, "usage: quillon-cli dump FILE"},
        {{"dump", Sampler(), "extra"}, 2, "usage:"},
        {{"dump", "/dev/zero"}, 1, ""},  // an endless device is not an empty design

        {{"new", "-o", Path("new.qcd")}, 0, ""},
        {{"new", "-o", Path("no/such/folder/new.qcd")}, 1, Path("no/such/folder/new.qcd")},
        {{"new", "-o", Path("t.qcd"), "--template", missing}, 1, missing + " was not found."},
        {{"new", "-o", Path("b.qcd"), "--background", notDesign}, 1, "Cannot read the picture \"" + notDesign + "\"."},
        {{"new", "-o", Path("b.qcd"), "--background", "/dev/zero"}, 1, "Cannot read the picture"},
        {{"new", "-o", Path("w.qcd"), "--width", "wide"}, 2, "usage: quillon-cli new"},
        {{"new", "-o", Path("tiny.qcd"), "--width", "0.001"}, 1, "Please enter a width and height between 1 inch"},
        {{"new", "--two-sided"}, 2, "usage: quillon-cli new"},

        {{"render", missing, "-o", Path("r.png")}, 1, missing + " was not found."},
        {{"render", Sampler(), "-o", Path("r.png"), "--dpi", "99"}, 2, "usage: quillon-cli render"},
        {{"render", Sampler(), "-o", Path("r.png"), "--side", "3"}, 2, "usage: quillon-cli render"},
        {{"render", Sampler()}, 2, "usage: quillon-cli render"},

        {{"effect", Path("missing.png"), "grey", "-o", Path("e.png")}, 1, "Cannot read the picture"},
        {{"effect", notDesign, "grey", "-o", Path("e.png")}, 1, "Cannot read the picture"},
        {{"effect", "/dev/zero", "grey", "-o", Path("e.png")}, 1, "Cannot read the picture"},
        {{"effect", picture, "no-such-effect", "-o", Path("e.png")}, 2, "unknown effect"},
        {{"effect", picture, "grey"}, 2, "-o OUT.png is required"},
        {{"effect", picture, "grey", "-o", Path("e.png"), "--back-colour", "0x1000000"}, 2, "bad value"},

        {{"export", missing, "-o", Path("x.pdf")}, 1, missing + " was not found."},
        {{"export", Sampler(), "-o", Path("x.doc")}, 2, "usage: quillon-cli export"},
        {{"export", Sampler(), "-o", Path("x.png"), "--dpi", "601"}, 2, "usage: quillon-cli export"},
        {{"export", Sampler(), "-o", Path("x.pdf"), "--rows", "0"}, 2, "usage: quillon-cli export"},
        {{"export", Sampler(), "-o", Path("x.pdf"), "--layout", "No Such Layout"}, 1,
         "No print sheet layout is named \"No Such Layout\"."},

        {{"print", missing, "-o", Path("p.pdf")}, 1, missing + " was not found."},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--side", "front"}, 2, "usage: quillon-cli print"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--pages", "0"}, 2, "usage: quillon-cli print"},
        {{"print", Sampler()}, 2, "usage: quillon-cli print"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--turn", "short"}, 2, "usage: quillon-cli print"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--scale", "89.9"}, 2, "scale must lie between 90 and 110 %"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--scale", "110.1"}, 2, "scale must lie between 90 and 110 %"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--offset-x", "1.01"}, 2, "offset must lie within 1 inch"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--offset-y", "-1.5"}, 2, "offset must lie within 1 inch"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--back-offset-x", "nan"}, 2, "offset must lie within 1 inch"},
        {{"print", Sampler(), "-o", Path("p.pdf"), "--offset-x", "left"}, 2, "usage: quillon-cli print"},

        {{"layouts"}, 0, ""},
        {{"layouts", "--file", missing}, 1, "The file paperstock.lay containing the layouts could not be opened."},
        {{"layouts", "--file", notDesign}, 1, "The file paperstock.lay containing the layouts is corrupted."},
        {{"layouts", "--all"}, 2, "usage: quillon-cli layouts"},
    };
    for (const Case& c : cases) {
        // Every failure inside this pass is tagged with the command line that was run.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        // Any failing run must explain itself on stderr, even where the exact words are not
        // checked.
        if (c.code != 0)
            EXPECT_FALSE(r.err.trimmed().isEmpty());
        if (!c.err.isEmpty())
            EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    // Refused runs write nothing.
    for (const char* name : {"r.png", "e.png", "x.pdf", "x.png", "p.pdf", "t.qcd", "w.qcd", "b.qcd"})
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name;
}

// The profile is written before any run, so every new command in this test fills its merge fields
// from it.
TEST_F(Cli, NewThenDumpHoldsTheChoice) {
    // A stored profile fills the template's merge fields.
    WriteFile("config/Morvane/Quillon.conf", "[UserProfile]\nCompany=Zephyr Widgets\nName=Ada Quill\n");
    // A 30 × 20 picture, whose width shows up later in the dump of the background element.
    const QString background = WritePicture("bg.png", {30, 20}, qRgb(0, 128, 0));

    // With no options, new makes an empty one-sided card. Dumped sizes are in hundredths of an
    // inch, so 350 × 200 is a 3.5 × 2 inch card.
    const Outcome plain = RunCli({"new", "-o", Path("plain.qcd")});
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    const QJsonObject fresh = Dump(Path("plain.qcd"));
    EXPECT_EQ(fresh["cardWidth"].toInt(), 350);
    EXPECT_EQ(fresh["cardHeight"].toInt(), 200);
    EXPECT_EQ(fresh["sideCount"].toInt(), 1);
    EXPECT_TRUE(fresh["elements"].toArray().isEmpty());

    // --width 3 and --height 2.5 become 300 and 250 in the dump, and --two-sided gives sideCount
    // 2.
    const Outcome made = RunCli({"new", "-o", Path("made.qcd"), "--template", Resource("Templates/Classic.qtp"),
                           "--background", background, "--width", "3", "--height", "2.5", "--two-sided"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const QJsonObject design = Dump(Path("made.qcd"));
    EXPECT_EQ(design["cardWidth"].toInt(), 300);
    EXPECT_EQ(design["cardHeight"].toInt(), 250);
    EXPECT_EQ(design["sideCount"].toInt(), 2);
    const QJsonArray elements = design["elements"].toArray();
    ASSERT_GT(elements.size(), 1);
    const QJsonObject first = elements[0].toObject();
    // The background picture is placed as the first element, and the loop below checks that no
    // other element is one.
    EXPECT_EQ(first["class"].toString(), "CBkgImage");
    EXPECT_EQ(first["picture"].toObject()["width"].toInt(), 30);
    QString texts;
    for (qsizetype i = 1; i < elements.size(); ++i) {
        EXPECT_NE(elements[i].toObject()["class"].toString(), "CBkgImage") << "only the first is the background";
        texts += elements[i].toObject()["text"].toString() + "\n";
    }
    EXPECT_TRUE(texts.contains("Zephyr Widgets")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("Ada Quill"));
    EXPECT_FALSE(texts.contains("{{_"));  // every field merged, empty ones with nothing

    // Every element's rectangle stays on the card.
    for (const QJsonValue& e : elements) {
        // Only the third and fourth coordinates are bounded, against the card's 300 × 250 size
        // plus the same fixed offset and one unit of slack.
        const QJsonArray rect = e.toObject()["rect"].toArray();
        ASSERT_EQ(rect.size(), 4);
        EXPECT_LE(rect[2].toInt(), 50 + 300 + 1);
        EXPECT_LE(rect[3].toInt(), 50 + 250 + 1);
    }

    // Without a size the card takes the template's own: a vertical template makes a vertical card.
    ASSERT_EQ(RunCli({"new", "-o", Path("tall.qcd"), "--template", Resource("Templates/Cafe Vertical.qtp")}).code, 0);
    // With no size given, the template's own proportions decide, so the card comes out taller than
    // wide.
    const QJsonObject tall = Dump(Path("tall.qcd"));
    EXPECT_GT(tall["cardHeight"].toInt(), tall["cardWidth"].toInt());
    // An explicit size overrides the template's orientation, so 3.5 inches becomes a width of 350.
    ASSERT_EQ(RunCli({"new", "-o", Path("wide.qcd"), "--template", Resource("Templates/Cafe Vertical.qtp"), "--width",
                      "3.5", "--height", "2"}).code, 0);
    EXPECT_EQ(Dump(Path("wide.qcd"))["cardWidth"].toInt(), 350);

    // Blank ignores template and background.
    ASSERT_EQ(RunCli({"new", "-o", Path("blank.qcd"), "--template", Resource("Templates/Classic.qtp"), "--background",
                    background, "--blank"})
                  .code,
              0);
    // --blank wins over both --template and --background: the design has no elements at all, not
    // even a background.
    EXPECT_TRUE(Dump(Path("blank.qcd"))["elements"].toArray().isEmpty());
}

// Every listed key must be present whatever its value, so renaming or dropping a key of the dump
// fails here.
TEST_F(Cli, DumpOfTheSampleIsJsonWithTheDocumentedKeys) {
    const QJsonObject design = Dump(Sampler());
    for (const char* key : {"formatVersion", "sideCount", "currentSide", "cardWidth", "cardHeight", "exactCardWidth",
                            "exactCardHeight", "paperWidth", "paperHeight", "frontBackground", "backBackground",
                            "shadowColor", "shadowLength", "elements"})
        EXPECT_TRUE(design.contains(key)) << key;
    // Colours are dumped as strings in hexadecimal, not as numbers.
    EXPECT_TRUE(design["frontBackground"].toString().startsWith("0x"));
    const QJsonArray elements = design["elements"].toArray();
    ASSERT_FALSE(elements.isEmpty());
    bool anyText = false;
    for (const QJsonValue& value : elements) {
        const QJsonObject e = value.toObject();
        for (const char* key : {"class", "kind", "side", "rect", "lineColor", "fillColor", "text"})
            EXPECT_TRUE(e.contains(key)) << key;
        EXPECT_EQ(e["rect"].toArray().size(), 4);
        // Sides are numbered from 1 up to sideCount.
        EXPECT_GE(e["side"].toInt(), 1);
        EXPECT_LE(e["side"].toInt(), design["sideCount"].toInt());
        // Text elements carry a font object as well, and it has at least a faceName.
        if (e["class"].toString() == "CText") {
            anyText = true;
            EXPECT_TRUE(e["font"].toObject().contains("faceName"));
        }
    }
    EXPECT_TRUE(anyText);
}

// The rendered card's pixel size is the dumped size times dpi / 100. For example, 350 × 200 at 300
// dpi gives 1050 × 600. The PNG's stored resolution must also equal the requested dpi.
TEST_F(Cli, RenderGivesTheCardAtItsDpi) {
    const QJsonObject design = Dump(Sampler());
    const int width = design["cardWidth"].toInt(), height = design["cardHeight"].toInt();
    struct Case {
        const char* side;
        int dpi;
    } cases[] = {{"1", 100}, {"2", 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const QString out = Path(QString("side%1.png").arg(c.side));
        const Outcome r = RunCli({"render", Sampler(), "-o", out, "--side", c.side, "--dpi", QString::number(c.dpi)});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        QImageReader reader(out);
        // The reader must find PNG data in the file, not merely a .png name.
        EXPECT_EQ(reader.format(), "png");
        const QImage card = reader.read();
        EXPECT_EQ(card.size(), QSize(width * c.dpi / 100, height * c.dpi / 100));
        EXPECT_EQ(Dpi(card), c.dpi);
    }
    // The two sides differ.
    EXPECT_NE(QImage(Path("side1.png")).scaled(10, 10).convertToFormat(QImage::Format_RGB32),
              QImage(Path("side2.png")).scaled(10, 10).convertToFormat(QImage::Format_RGB32));
}

// Sheet images take the paper's size and --one-card images take the card's. At 100 dpi, hundredths
// of an inch equal pixels, so the dumped sizes are the expected pixel sizes.
TEST_F(Cli, ExportSizesPagesAndFailures) {
    const QJsonObject design = Dump(Sampler());
    const QSize card(design["cardWidth"].toInt(), design["cardHeight"].toInt());
    const QSize paper(design["paperWidth"].toInt(), design["paperHeight"].toInt());
    struct ImageCase {
        const char* name;
        QStringList extra;
        QSize size;
    } images[] = {
        {"sheet.png", {}, paper},
        {"card.jpg", {"--one-card"}, card},
        {"back.png", {"--one-card", "--side", "2"}, card},
    };
    for (const ImageCase& c : images) {
        SCOPED_TRACE(c.name);
        const Outcome r = RunCli(QStringList{"export", Sampler(), "-o", Path(c.name), "--dpi", "100"} + c.extra);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("Image file has been successfully created at:\n" + Path(c.name)));
        const QImage image(Path(c.name));
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(Dpi(image), 100);
    }

    // The page is the sheet (or the card) in PDF points, whatever the DPI.
    struct PdfCase {
        const char* name;
        QStringList extra;
        int pages;
        QByteArray mediaBox;
    } pdfs[] = {
        {"sheet.pdf", {}, 1, "/MediaBox [0 0 612 792]"},
        {"sheets.pdf", {"--side", "both"}, 2, "/MediaBox [0 0 612 792]"},
        {"card.pdf", {"--one-card", "--side", "both"}, 2, "/MediaBox [0 0 252 144]"},
    };
    // The MediaBox strings hold only for the sample's sheet and card. At 72 points per inch, 850 ×
    // 1100 hundredths give 612 × 792, and 350 × 200 give 252 × 144, whatever the --dpi.
    ASSERT_EQ(paper, QSize(850, 1100));
    ASSERT_EQ(card, QSize(350, 200));
    for (const PdfCase& c : pdfs) {
        SCOPED_TRACE(c.name);
        const Outcome r = RunCli(QStringList{"export", Sampler(), "-o", Path(c.name), "--dpi", "100"} + c.extra);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("PDF file has been successfully created at:\n" + Path(c.name)));
        EXPECT_EQ(quillon::test::PdfPageCount(Path(c.name)), c.pages);
        QFile file(Path(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Counting the MediaBox text in the raw file expects exactly one entry per page, so an
        // extra copy anywhere in the file also fails.
        EXPECT_EQ(file.readAll().count(c.mediaBox), c.pages);
    }

    // Both sides are for PDF only: an image holds the chosen side, with a warning.
    const Outcome warned = RunCli({"export", Sampler(), "-o", Path("both.png"), "--dpi", "100", "--one-card", "--side", "both"});
    // The run still succeeds, and only a warning goes to stderr.
    EXPECT_EQ(warned.code, 0);
    EXPECT_TRUE(warned.err.contains("This option is for PDF only."));

    // Exporting into a folder that does not exist fails with code 1, and the program does not
    // create the folder.
    for (const char* name : {"gone/out.pdf", "gone/out.png"}) {
        SCOPED_TRACE(name);
        const Outcome r = RunCli({"export", Sampler(), "-o", Path(name), "--dpi", "100", "--one-card"});
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.err.trimmed().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Path(name)));
        EXPECT_FALSE(QFileInfo::exists(Path("gone")));
    }
}

// Pages are sheets times sides: one side gives 1, both sides give 2, and --pages 2 with both sides
// gives 4. Crop marks add no pages.
TEST_F(Cli, PrintWritesOnePagePerSheetAndSide) {
    struct Case {
        QStringList extra;
        int pages;
    } cases[] = {
        {{}, 1},
        {{"--side", "both"}, 2},
        {{"--side", "both", "--pages", "2", "--crop-marks"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        const QString out = Path("print.pdf");
        const Outcome r = RunCli(QStringList{"print", Sampler(), "-o", out} + c.extra);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(quillon::test::PdfPageCount(out), c.pages);
    }
    // A one-sided design has no back to print.
    ASSERT_EQ(RunCli({"new", "-o", Path("one.qcd")}).code, 0);
    // --side both still succeeds on a one-sided design, but it writes only the front.
    ASSERT_EQ(RunCli({"print", Path("one.qcd"), "-o", Path("one.pdf"), "--side", "both"}).code, 0);
    EXPECT_EQ(quillon::test::PdfPageCount(Path("one.pdf")), 1);

    // Asymmetric margins, 0.3 in left and 1.0 in right: turned over, the back grid begins 0.7 in further
    // right than the front's; not mirrored, it stays.
    std::map<QString, int> firstInk;
    for (const char* turn : {"long", "none"}) {
        SCOPED_TRACE(turn);
        const QString out = Path(QString("turn-%1.pdf").arg(turn));
        // A fixed scale and a fixed offset make the two runs differ only in how the back is
        // turned.
        const Outcome r = RunCli({"print", Sampler(), "-o", out, "--side", "both", "--turn", turn, "--left-margin",
                                  "0.3", "--column-gap", "0.2", "--offset-y", "0.5", "--scale", "100"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // The back is page 2, rasterised at 100 dpi so that one pixel is one hundredth of an inch.
        const QImage back = quillon::test::RasterisePdfPage(out, 2, 100);
        ASSERT_FALSE(back.isNull());
        // For each row from y 150 to 249, the scan finds the first pixel darker than grey 250 and
        // keeps the smallest such x over all rows. x stays 0 until some row has ink.
        int x = 0;
        for (int y = 150; y < 250; ++y)  // the first row of cards, below the margin and the offset
            for (int left = 0; left < back.width(); ++left)
                if (qGray(back.pixel(left, y)) < 250) {
                    x = x == 0 ? left : std::min(x, left);
                    break;
                }
        firstInk[turn] = x;
    }
    // At 100 dpi, 70 pixels is the 0.7 inch difference between the 1.0 and 0.3 inch margins.
    EXPECT_EQ(firstInk["long"] - firstInk["none"], 70);
    // At least 30 pixels, the 0.3 inch left margin, shows that the unturned back keeps the front's
    // left edge.
    EXPECT_GE(firstInk["none"], 30);

    // An output in a missing folder gives code 1, a message, and no file.
    const Outcome r = RunCli({"print", Sampler(), "-o", Path("gone/print.pdf")});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.trimmed().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path("gone/print.pdf")));
}

// The shipped file is read as Latin-1 and split on CRLF, and the listing must match it line for
// line. Every listed line has eleven |-separated fields.
TEST_F(Cli, LayoutsListsTheParsedLayouts) {
    QFile shipped(Resource("paperstock.lay"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromLatin1(shipped.readAll()).split("\r\n", Qt::SkipEmptyParts);
    const Outcome r = RunCli({"layouts"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, expected);
    for (const QString& line : lines)
        EXPECT_EQ(line.split('|').size(), 11) << line.toStdString();

    // The user's copy, once made, replaces the shipped file.
    QDir(dir.path()).mkpath("data/quillon");
    // A paperstock.lay under the data home's quillon folder takes the place of the shipped one.
    // The listing prints the first three fields as they are and the measures with four decimals.
    WriteFile("data/quillon/paperstock.lay", "Changed|5|2|0|0|0.5|0.75|8.5|11|3.5|2");
    EXPECT_EQ(RunCli({"layouts"}).out,
              "Changed|5|2|0.0000|0.0000|0.5000|0.7500|8.5000|11.0000|3.5000|2.0000\n");

    // Numbers as the program reads them; a line break inside a line does not split the layout.
    // A line of fewer than eleven fields is listed as the print options list it, the missing ones empty.
    const QString own = WriteFile("own.lay", "Mine|2|3|0.1|0.2|0.3|0.4|8.5|11|3.5|2\r\nTwo\nlines|5.9| 2x|0|0|0|0|4|6|3|.25"
                                             "\r\nShort|4|2|0.1");
    // Mine keeps its values. The bare \n joins "Two" and "lines" into one name with a space, "5.9"
    // reads as 5, " 2x" reads as 2 and ".25" reads as 0.25. Short has only four fields, so its
    // other seven are listed empty.
    const Outcome listed = RunCli({"layouts", "--file", own});
    ASSERT_EQ(listed.code, 0);
    EXPECT_EQ(listed.out,
              "Mine|2|3|0.1000|0.2000|0.3000|0.4000|8.5000|11.0000|3.5000|2.0000\n"
              "Two lines|5|2|0.0000|0.0000|0.0000|0.0000|4.0000|6.0000|3.0000|0.2500\n"
              "Short|4|2|0.1000|||||||\n");
}

// The sample's card is 3.5 × 2 inches, and the 85 × 54 mm stock is 3.35 × 2.13 inches (85 / 25.4 ≈
// 3.346, 54 / 25.4 ≈ 2.126). The run warns, lists the layouts made for the design's card, and
// still prints its single page.
TEST_F(Cli, AStockOfAnotherCardSizeIsWarnedOfAndAGridPastItsSheetRefused) {
    // The 3.5 x 2 inch sample on 85 x 54 mm stock: a warning naming the layouts for its card, and the print.
    const QString metric = "A4 10 cards 85 x 54 mm (Zweckform 32010)";
    const Outcome warned = RunCli({"print", Sampler(), "-o", Path("metric.pdf"), "--layout", metric});
    EXPECT_EQ(warned.code, 0) << warned.err.toStdString();
    EXPECT_TRUE(warned.err.startsWith("warning: The design's card is 3.50 x 2.00 inch, but this stock's cards are "
                                      "3.35 x 2.13 inch"))
        << warned.err.toStdString();
    EXPECT_TRUE(warned.err.contains("Layouts made for the design's card: US Letter 10 cards 3.5 x 2 in"));
    EXPECT_EQ(quillon::test::PdfPageCount(Path("metric.pdf")), 1);
    // Its own stock: no word.
    const Outcome quiet = RunCli({"print", Sampler(), "-o", Path("letter.pdf"), "--layout",
                                  "US Letter 8 cards 3.5 x 2 in (Online Labels OL3072)"});
    // A stock whose cards match the design prints with stderr completely empty.
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.err, "");

    // Six rows of 2 inch cards do not fit 11 inches below a 0.5 inch margin.
    const QString own = WriteFile("tall.lay", "Too tall|6|2|0|0|0.5|0.75|8.5|11|3.5|2");
    for (const char* command : {"print", "export"}) {
        SCOPED_TRACE(command);
        // --layouts names the layout file and --layout picks one layout from it. Print and export
        // both refuse the layout before writing anything.
        const Outcome refused = RunCli({command, Sampler(), "-o", Path("tall.pdf"), "--layouts", own, "--layout", "Too tall"});
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains("The print sheet layout \"Too tall\" does not fit its sheet")) << refused.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("tall.pdf")));
    }
}

TEST_F(Cli, EffectWritesAPngWithAlpha) {
    // Cut edges take the back colour (0x00BBGGRR); in a picture with transparent pixels the
    // removal mark colour RGB (0, 0, 123) becomes transparent.
    const QString opaque = WritePicture("photo.png", {100, 80}, qRgb(200, 100, 50));
    QImage marked(100, 80, QImage::Format_ARGB32);
    marked.fill(qRgb(200, 100, 50));
    // A single transparent pixel makes this a picture with transparent pixels. It sits in the far
    // corner, so pixel (0, 0) still shows the cut edge.
    marked.setPixel(99, 79, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(marked.save(Path("marked.png")));
    struct Case {
        QString input;
        const char* backColour;
        QRgb corner;
    } cases[] = {
        {opaque, "0x000000FF", qRgba(255, 0, 0, 255)},
        {opaque, "0x007B0000", qRgba(0, 0, 123, 255)},
        {Path("marked.png"), "0x007B0000", qRgba(0, 0, 0, 0)},
    };
    // In the 0x00BBGGRR order, 0x000000FF is red, so the photo's cut corner is opaque red.
    // 0x007B0000 is RGB (0, 0, 123): it stays opaque on the fully opaque photo, but on the marked
    // picture it turns transparent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const Outcome r = RunCli({"effect", c.input, "torn", "-o", Path("torn.png"), "--back-colour", c.backColour});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        QImageReader reader(Path("torn.png"));
        EXPECT_EQ(reader.format(), "png");
        const QImage out = reader.read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(out.size(), QSize(100, 80));
        const QRgb corner = out.pixel(0, 0);
        // A fully transparent corner is compared as 0 whatever its colour bytes, since those can
        // hold any value once alpha is 0.
        EXPECT_EQ(qAlpha(corner) == 0 ? 0u : corner, c.corner) << std::hex << corner;
        // The centre lies away from the cut edges and keeps the photo's colour.
        EXPECT_EQ(out.pixel(50, 40), qRgba(200, 100, 50, 255));
    }
    EXPECT_TRUE(QImage(Path("torn.png")).hasAlphaChannel());

    // The grey effect also writes a PNG with an alpha channel, and its pixels have equal red,
    // green and blue.
    const Outcome grey = RunCli({"effect", opaque, "grey", "-o", Path("grey.png")});
    ASSERT_EQ(grey.code, 0) << grey.err.toStdString();
    const QImage greyed(Path("grey.png"));
    EXPECT_TRUE(greyed.hasAlphaChannel());
    EXPECT_EQ(qRed(greyed.pixel(5, 5)), qGreen(greyed.pixel(5, 5)));
    EXPECT_EQ(qGreen(greyed.pixel(5, 5)), qBlue(greyed.pixel(5, 5)));
}

namespace {
// Returns an empty string when pdftotext fails or runs longer than 60 s. simplified() folds line
// breaks and runs of spaces into single spaces, so text laid out across lines is compared as one
// line.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// -Sdisable followed by -Sqrcode.enable turns off every symbology except QR, and --raw prints only
// the decoded data. When no code is found, zbarimg exits non-zero and this returns an empty
// string.
QString DecodeQr(const QString& png) {
    QProcess p;
    p.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
}  // namespace

// A team file with a byte-order mark, quoted commas, doubled quotes and accents.
QByteArray TeamCsv(QStringList& names) {
    // The header is Name,Title,Company. In the first row, both the name and the title hold a comma
    // inside quotes, and the title also holds doubled quotes that a CSV reader must turn back into
    // single ones.
    QByteArray csv = "\xEF\xBB\xBFName,Title,Company\r\n\"Dupont, \xC3\x89lodie\",\"Chef, \"\"Ventes\"\"\",Acme\r\n"
                     "Zo\xC3\xAB M\xC3\xBCller,Engineer,Acme\r\n";
    names = QStringList{QString::fromUtf8("Dupont, \xC3\x89lodie"), QString::fromUtf8("Zo\xC3\xAB M\xC3\xBCller")};
    // Eleven plain rows, Person3 to Person13, bring the team to 13 people. names receives every
    // expected name in row order.
    for (int i = 3; i <= 13; ++i) {
        names.append(QString("Person%1").arg(i));
        csv += "Person" + QByteArray::number(i) + ",Clerk,Acme\r\n";
    }
    return csv;
}

// For the same 13 people, one card each fits them on 2 pages, while a sheet each gives 13 pages.
// The summary line on stdout must report the same count.
TEST_F(Cli, MergeGivesPagesByModeForEveryPersonOfACsv) {
    QStringList names;
    const QString people = WriteFile("team.csv", TeamCsv(names));
    const struct {
        const char* mode;
        int pages;
    } cases[] = {{"--one-card-each", 2}, {"--sheet-each", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // mid(2) drops the leading "--", so the output is named one-card-each.pdf or
        // sheet-each.pdf.
        const QString out = Path(QString(c.mode).mid(2) + ".pdf");
        const Outcome r = RunCli({"merge", Resource("Templates/Classic.qtp"), "--csv", people, "-o", out, c.mode});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString("13 people on %1 pages\n").arg(c.pages));
        EXPECT_EQ(quillon::test::PdfPageCount(out), c.pages);
    }
}

// The vector PDF carries its texts as text, so every person's name can be found in it.
TEST_F(Cli, MergedNamesAreTextOfThePdf) {
    QStringList names;
    const QString people = WriteFile("team.csv", TeamCsv(names));
    const Outcome r = RunCli({"merge", Resource("Templates/Classic.qtp"), "--csv", people, "-o", Path("t.pdf"),
                              "--one-card-each"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString text = PdfText(Path("t.pdf"));
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    // The title comes back with its comma inside the field and its doubled quotes turned into
    // single ones.
    EXPECT_TRUE(text.contains("Chef, \"Ventes\""));
}

// A team file read from a pipe is read once, and serves both passes of the merge.
TEST_F(Cli, MergeReadsPeopleFromStandardInput) {
    QStringList names;
    // The first vCard carries a 100 KiB PHOTO value, so the piped input is large. The second card
    // has only a name.
    const QByteArray vcards = "BEGIN:VCARD\nFN:Ann\nPHOTO;ENCODING=b:" + QByteArray(100 * 1024, 'A') +
                              "\nEND:VCARD\nBEGIN:VCARD\nFN:Bob\nEND:VCARD\n";
    const struct {
        const char* format;
        QByteArray input;
        int people;
    } cases[] = {{"--csv", TeamCsv(names), 13}, {"--vcard", vcards, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // /dev/stdin makes the merge read the pipe that RunCli writes to. With --sheet-each every
        // person gets a page, so the numbers of people and pages are equal.
        const Outcome r = RunCli({"merge", Resource("Templates/Classic.qtp"), c.format, "/dev/stdin", "-o",
                                  Path("in.pdf"), "--sheet-each"}, c.input);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString("%1 people on %1 pages\n").arg(c.people));
    }
}

// Names of many scripts, set in the profile or merged from a team file, come back exactly from the
// saved design and as the text of the printed PDF.
TEST_F(Cli, NamesOfEveryScriptComeBackFromTheDesignAndThePdf) {
    // Latin letters with diacritics, Greek, Cyrillic, CJK, Arabic, Vietnamese and Icelandic names,
    // plus a currency sign.
    const QStringList scripts = {"Łukasz Żółw", "Antonín Dvořák", "Şükrü Ağaoğlu", "Αθηνά Παπαδοπούλου",
                                 "Улица Пушкина", "山田太郎", "مرحبا بالعالم", "Nguyễn Văn Đức", "Þórður Ægisson",
                                 "€ 100"};
    QByteArray csv = "Name,Company\n";
    // Every row carries the same company, so the second column checks a non-ASCII value as well.
    for (const QString& name : scripts) csv += name.toUtf8() + ",Łódź Ltd\n";
    const QString people = WriteFile("team.csv", csv);
    const Outcome merged = RunCli({"merge", Resource("Templates/Classic.qtp"), "--csv", people, "-o", Path("team.pdf"),
                                   "--one-card-each"});
    ASSERT_EQ(merged.code, 0) << merged.err.toStdString();
    const QString mergedText = PdfText(Path("team.pdf"));

    for (const QString& name : scripts) {
        SCOPED_TRACE(name.toStdString());
        // Right-to-left text is drawn in its reading order, but pdftotext reads its shaped glyphs back
        // in another form, so only the design holds it exactly.
        const bool rightToLeft = name.isRightToLeft();
        if (!rightToLeft) EXPECT_TRUE(mergedText.contains(name)) << mergedText.toStdString();
        // Each name is then stored as the profile. new fills the template from it, the dump must
        // show the name exactly, and print must set it as PDF text.
        WriteFile("config/Morvane/Quillon.conf", "[UserProfile]\nName=" + name.toUtf8() + "\nCompany=Łódź Ltd\n");
        ASSERT_EQ(RunCli({"new", "-o", Path("p.qcd"), "--template", Resource("Templates/Classic.qtp")}).code, 0);
        QString texts;
        for (const QJsonValue& e : Dump(Path("p.qcd"))["elements"].toArray()) texts += e.toObject()["text"].toString();
        EXPECT_TRUE(texts.contains(name)) << texts.toStdString();
        EXPECT_TRUE(texts.contains("Łódź Ltd"));
        const Outcome printed = RunCli({"print", Path("p.qcd"), "-o", Path("p.pdf")});
        ASSERT_EQ(printed.code, 0) << printed.err.toStdString();
        if (!rightToLeft) EXPECT_TRUE(PdfText(Path("p.pdf")).contains(name)) << PdfText(Path("p.pdf")).toStdString();
    }
}

// Each refused merge must exit with its own code and message. After the loop, the test checks that
// no file whose name starts with a was written by any of them.
TEST_F(Cli, MergeRefusalsWriteNothing) {
    const QString good = WriteFile("good.csv", "Name\nAnn\n");
    const QString bad = WriteFile("bad.csv", "Name,Title\nAnn,Boss\nBob,Clerk,extra\n");
    const QString huge = WriteFile("huge.lay", "Huge|5|2|0|0|0.5|0.75|9000000|11|3.5|2");
    const struct {
        QStringList args;
        int code;
        const char* err;
    } cases[] = {
        {{"merge", Sampler(), "--csv", good, "-o", Path("a.pdf"), "--one-card-each"}, 1, "no merge fields"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", bad, "-o", Path("a.pdf"), "--sheet-each"}, 1,
         "bad.csv, line 3: the row has 3 fields but the header has 2"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", bad, "-o", Path("a.png"), "--sheet-each"}, 1,
         "line 3"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf")}, 2, "usage"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf"), "--sheet-each",
          "--file-each"}, 2, "usage"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.png"), "--print-shop"}, 2, "usage"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf"), "--one-card-each",
          "--bleed", "2"}, 2, "usage"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf"), "--print-shop", "--bleed",
          "9"}, 1, "bleed"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a-{Nick}.pdf"), "--file-each"}, 1,
         "names the column {Nick}"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf"), "--one-card-each",
          "--first", "2"}, 1, "The range starts at person 2, but good.csv lists only 1 person."},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf"), "--one-card-each",
          "--first", "0"}, 2, "usage"},
        // A sheet of 9,000,000 inches: no PDF page and no image holds it.
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.pdf"), "--sheet-each", "--layouts",
          huge, "--layout", "Huge"},
         1, "A sheet of 9000000.00 x 11.00 inch cannot be printed"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", good, "-o", Path("a.png"), "--sheet-each", "--layouts",
          huge, "--layout", "Huge"},
         1, "A sheet of 9000000.00 x 11.00 inch is too large for an image at"},
    };
    for (const auto& c : cases) {
        const Outcome r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList({"a*"}, QDir::Files).isEmpty());
}

// A team gets a file each, named after each person, whose cards carry that person's own code.
TEST_F(Cli, APerPersonCodeScansToEachPersonOfAFileEach) {
    // --per-person makes the design's code a vCard filled from each merged person, not from the
    // stored profile.
    const Outcome made = RunCli({"qr", Resource("Templates/Classic.qtp"), "-o", Path("team.qcd"), "--vcard",
                                 "--per-person", "--size", "1.1"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // --per-person goes only with --vcard; combined with --text it is a usage error.
    EXPECT_EQ(RunCli({"qr", Sampler(), "-o", Path("x.qcd"), "--text", "a", "--per-person"}).code, 2);
    QByteArray csv = "Name,Email,WorkPhone\n";
    std::vector<quillon::ProfileValues> people;
    // The CSV row and the ProfileValues hold the same values for each member, so
    // ContactVCard(person) gives the text that member's code must scan to. Odd members have a work
    // phone and even ones leave it empty, so both cases are scanned.
    for (int i = 1; i <= 5; ++i) {
        quillon::ProfileValues person;
        person[static_cast<std::size_t>(quillon::ProfileField::Name)] = QString("Member %1").arg(i);
        person[static_cast<std::size_t>(quillon::ProfileField::Email)] = QString("m%1@team.test").arg(i);
        person[static_cast<std::size_t>(quillon::ProfileField::WorkPhone)] = i % 2 ? QString("555 010%1").arg(i) : "";
        csv += QString("Member %1,m%1@team.test,%2\n").arg(i).arg(i % 2 ? QString("555 010%1").arg(i) : "").toUtf8();
        people.push_back(person);
    }
    // The output folder is made first, since the program does not create missing folders.
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    // {Name} in the output path is replaced by each person's Name column, giving out/Member 1.pdf
    // and so on.
    const Outcome r = RunCli({"merge", Path("team.qcd"), "--csv", WriteFile("team.csv", csv), "--file-each", "-o",
                              Path("out/{Name}.pdf"), "--print-shop", "--bleed", "2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "5 people in 5 files\n");
    // The print-shop export's preflight, once for the whole team.
    const Outcome exported = RunCli({"export", Path("team.qcd"), "-o", Path("team.pdf"), "--print-shop", "--bleed", "2"});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.err.startsWith("warning: ")) << exported.err.toStdString();
    // The merge's stderr equals that of the single export, so the preflight warnings appear once,
    // not once per person.
    EXPECT_EQ(r.err, exported.err);
    for (const quillon::ProfileValues& person : people) {
        const QString pdf = Path("out/" + person[static_cast<std::size_t>(quillon::ProfileField::Name)] + ".pdf");
        // Each person's first page is rasterised at 300 dpi and saved as PNG for zbarimg. The
        // decoded text must equal that person's vCard with surrounding whitespace trimmed.
        const QImage page = quillon::test::RasterisePdfPage(pdf, 1, 300);
        ASSERT_FALSE(page.isNull()) << pdf.toStdString();
        ASSERT_TRUE(page.save(Path("page.png")));
        EXPECT_EQ(DecodeQr(Path("page.png")), quillon::ContactVCard(person).trimmed()) << pdf.toStdString();
    }
}

// The vCard code is filled from the profile in Quillon.conf. The test builds the same
// ProfileValues so that ContactVCard can give the expected text.
TEST_F(Cli, QrCodeOfTheProfileScansFromARenderedCard) {
    WriteFile("config/Morvane/Quillon.conf",
              "[UserProfile]\nCompany=Zephyr Widgets\nName=Ada Quill\nWorkPhone=+1 555 0100\nEmail=ada@zephyr.test\n");
    quillon::ProfileValues profile;
    profile[static_cast<std::size_t>(quillon::ProfileField::Company)] = "Zephyr Widgets";
    profile[static_cast<std::size_t>(quillon::ProfileField::Name)] = "Ada Quill";
    profile[static_cast<std::size_t>(quillon::ProfileField::WorkPhone)] = "+1 555 0100";
    profile[static_cast<std::size_t>(quillon::ProfileField::Email)] = "ada@zephyr.test";

    const Outcome made = RunCli({"qr", Sampler(), "-o", Path("qr.qcd"), "--vcard", "--size", "1.2"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // Rendering at 300 dpi gives the code enough pixels per module to scan.
    ASSERT_EQ(RunCli({"render", Path("qr.qcd"), "-o", Path("qr.png"), "--dpi", "300"}).code, 0);
    EXPECT_EQ(DecodeQr(Path("qr.png")), quillon::ContactVCard(profile).trimmed());

    // A text code with its own position, size and error-correction level H must scan back to the
    // exact URL.
    const Outcome text = RunCli({"qr", Sampler(), "-o", Path("t.qcd"), "--text", "https://zephyr.test/ada",
                                 "--left", "0.2", "--top", "0.2", "--size", "0.8", "--level", "H"});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    ASSERT_EQ(RunCli({"render", Path("t.qcd"), "-o", Path("t.png"), "--dpi", "300"}).code, 0);
    EXPECT_EQ(DecodeQr(Path("t.png")), "https://zephyr.test/ada");

    // 3000 bytes are more than a QR code can hold, so the command fails with code 1 and writes no
    // design.
    const Outcome tooLong = RunCli({"qr", Sampler(), "-o", Path("l.qcd"), "--text", QString(3000, 'x')});
    EXPECT_EQ(tooLong.code, 1);
    EXPECT_TRUE(tooLong.err.contains("too long for a QR code")) << tooLong.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("l.qcd")));
}

// Without --dpi and --level the commands take the named defaults, and the output types of export and
// merge, in the usage texts and as accepted, are those of the export file-type table.
TEST_F(Cli, DefaultsAndOutputTypesAreTheNamedOnes) {
    const QJsonObject design = Dump(Sampler());
    const QSize card(design["cardWidth"].toInt(), design["cardHeight"].toInt());
    // With no --dpi, both render and export --one-card use kDefaultExportDpi. The image is then
    // the card's hundredths of an inch scaled by that DPI / 100.
    ASSERT_EQ(RunCli({"render", Sampler(), "-o", Path("r.png")}).code, 0);
    ASSERT_EQ(RunCli({"export", Sampler(), "-o", Path("e.png"), "--one-card"}).code, 0);
    for (const char* name : {"r.png", "e.png"}) {
        SCOPED_TRACE(name);
        const QImage image(Path(name));
        EXPECT_EQ(image.size(), card * quillon::kDefaultExportDpi / 100);
        EXPECT_EQ(Dpi(image), quillon::kDefaultExportDpi);
    }

    // A sheet-each merge to m.tiff numbers its pages from m-001.tiff, and each page carries the
    // default DPI.
    const QString people = WriteFile("one.csv", "Name\nAnn\n");
    const Outcome merged = RunCli({"merge", Resource("Templates/Classic.qtp"), "--csv", people, "-o",
                                   Path("m.tiff"), "--sheet-each"});
    ASSERT_EQ(merged.code, 0) << merged.err.toStdString();
    QImageReader page(Path("m-001.tiff"));
    EXPECT_EQ(page.format(), "tiff");
    EXPECT_EQ(Dpi(page.read()), quillon::kDefaultExportDpi);

    // Indexes "LMQH" with the enum's value, so this relies on the enum listing its levels in the
    // order L, M, Q, H.
    const QString level(QChar("LMQH"[static_cast<int>(quillon::kDefaultQrLevel)]));
    // A qr run without --level and one that names the default level must write byte-identical
    // designs. The digit in the output name is the count of extra arguments, 0 or 2.
    for (const QStringList& extra : {QStringList{}, QStringList{"--level", level}}) {
        const QString out = Path(QString("q%1.qcd").arg(extra.size()));
        ASSERT_EQ(RunCli(QStringList{"qr", Sampler(), "-o", out, "--text", "https://example.test"} + extra).code, 0);
    }
    QFile plain(Path("q0.qcd")), named(Path("q2.qcd"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly) && named.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), named.readAll());

    // The usage text lists output types as OUT.(ext|ext|…), built from ExportExtensions. The
    // general usage holds this text twice, once for export and once for merge, and each of those
    // commands' own usage holds it once.
    const QString types = "OUT.(" + quillon::ExportExtensions().join('|') + ")";
    EXPECT_TRUE(types.contains("|tiff"));
    EXPECT_EQ(RunCli({}).err.count(types), 2);  // export and merge
    EXPECT_TRUE(RunCli({"export", Sampler()}).err.contains(types));
    EXPECT_TRUE(RunCli({"merge", Sampler()}).err.contains(types));
}

// Every writer on a full disk: the run fails with a message, the file that was at the output
// stays as it was, and neither a partial file beside it nor a page file in the temporary
// folder is left.
TEST_F(Cli, FullDiskFailsEveryWriterAndLeavesTheOldFile) {
    // Every field filled, so that the merged pages grow past the limit.
    const QString people = WriteFile(
        "team.csv",
        "Name,Title,Company,Address,City,State,Zip,WorkPhone,Email,Website,CompanySlogan1,WhatWeDo\n"
        "Ann Example,Head of Sales,Northwind Traders,12 Harbour Road,Portland,OR,97201,503 555 0100,"
        "ann@example.com,www.example.com,Good trade since 1920,Coffee tea and spices\n"
        "Bob Example,Clerk,Northwind Traders,12 Harbour Road,Portland,OR,97201,503 555 0101,"
        "bob@example.com,www.example.com,Good trade since 1920,Coffee tea and spices\n");
    // Coordinates mixed through products and remainders give pixels with little repetition. The
    // PNG therefore compresses poorly, and files built from it grow past the 16 KiB limit.
    QImage noise(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x + y * 31) % 255));
    ASSERT_TRUE(noise.save(Path("noise.png")));
    QDir(dir.path()).mkpath("out");
    // Builds a path inside out/, where every case writes its output.
    const auto out = [this](const char* name) { return Path(QString("out/") + name); };
    struct Case {
        QStringList args;
        const char* output;
        const char* err;  // a part of stderr
    } cases[] = {
        {{"print", Sampler()}, "print.pdf", "Error writing to pdf file"},
        {{"export", Sampler(), "--dpi", "100"}, "sheet.pdf", "Failed to save."},  // its page picture
        {{"export", Sampler(), "--dpi", "100"}, "sheet.tif", "Failed to save."},
        {{"export", Sampler(), "--dpi", "100"}, "sheet.gif", "Failed to save."},
        {{"export", Sampler(), "--dpi", "100"}, "sheet.png", "Failed to save."},
        {{"export", Sampler(), "--dpi", "100"}, "sheet.jpg", "Failed to save."},
        {{"export", Sampler(), "--dpi", "100"}, "sheet.bmp", "Failed to save."},
        {{"export", Sampler(), "--print-shop"}, "shop.pdf", "Error writing to pdf file"},
        {{"effect", Path("noise.png"), "grey"}, "effect.png", "Disk full while accessing"},
        {{"render", Sampler()}, "card.png", "Failed to save."},
        {{"new", "--background", Path("noise.png")}, "new.qcd", "Disk full while accessing"},
        {{"qr", Sampler(), "--text", "hello"}, "qr.qcd", "Disk full while accessing"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", people, "--one-card-each"}, "merge.pdf",
         "Error writing to file"},
        {{"merge", Resource("Templates/Classic.qtp"), "--csv", people, "--sheet-each", "--dpi", "100"}, "merge.png",
         "Failed to save."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const QStringList args = c.args + QStringList{"-o", out(c.output)};
        // Each case starts with "the old file" at its output path, so the test can see whether a
        // failed run replaced it.
        WriteFile(QString("out/") + c.output, "the old file");
        // merge-001.png is the first page name that a sheet-each merge to merge.png would use. It
        // is refilled in every case and must survive every one of them.
        const QString firstPage = out("merge-001.png");
        WriteFile("out/merge-001.png", "an old page");
        const QStringList before = QDir(Path("out")).entryList(QDir::Files | QDir::Hidden);

        // A 16 KiB cap on file size: the first write past it fails, as it would on a full disk.
        const Outcome r = RunCli(args, {}, 16 * 1024);
        EXPECT_EQ(r.code, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        QFile old(out(c.output));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "the old file");
        QFile page(firstPage);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_EQ(page.readAll(), "an old page");
        // Hidden files are listed too, so any temporary file left beside the output shows up as a
        // difference.
        EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden), before);
        // Page pictures that go through the temporary folder must be removed on failure as well.
        EXPECT_TRUE(QDir(Path("tmp")).isEmpty()) << QDir(Path("tmp")).entryList().join(' ').toStdString();
    }
}

// A merge to numbered pictures that fails at a later page keeps the pages that were there before.
TEST_F(Cli, MergeFailingAtALaterPageChangesNoPage) {
    // Three people with --sheet-each make three pages, and the second of them cannot be written.
    const QString people = WriteFile("team.csv", "Name,Title\nAnn,Boss\nBob,Clerk\nCy,Clerk\n");
    WriteFile("merge-001.png", "an old page");
    QDir(dir.path()).mkdir("merge-002.png");  // the second page cannot be written
    const Outcome r = RunCli({"merge", Resource("Templates/Classic.qtp"), "--csv", people, "-o", Path("merge.png"),
                              "--sheet-each", "--dpi", "100"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("Failed to save.")) << r.err.toStdString();
    QFile page(Path("merge-001.png"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "an old page");
    // Only the old first page remains. The run neither overwrote it nor left a later page or a
    // hidden temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList({"*merge*"}, QDir::Files | QDir::Hidden), QStringList{"merge-001.png"});
}

// A PDF export stopped by Ctrl+C or a termination leaves no page picture and no partial PDF;
// page folders that a killed run left are removed at the next start.
TEST_F(Cli, InterruptedExportLeavesNoPageFiles) {
    // A page folder with one page picture in it. Its modification time is set an hour back, so it
    // looks left behind by an earlier run.
    const QString stale = Path("tmp/quillon-pages-left");
    QDir().mkpath(stale);
    WriteFile("tmp/quillon-pages-left/imgtmp~pdf1.bmp", "page");
    const utimbuf old{time(nullptr) - 3600, time(nullptr) - 3600};
    ::utime(QFile::encodeName(stale).constData(), &old);

    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("TMPDIR", dir.path() + "/tmp");
        p.setProcessEnvironment(env);
        // 600 dpi on both sides makes the export slow enough to be caught while its pages are
        // written.
        p.start(QUILLON_CLI, {"export", Sampler(), "-o", Path("big.pdf"), "--dpi", "600", "--side", "both"});
        ASSERT_TRUE(p.waitForStarted(10000));
        // Wait (bounded) until the first page picture is on its way, and hold the run there: the
        // signal then lands while the page pictures exist, however fast or slow the build is.
        const auto writing = [&] {
            // The run counts as writing once some quillon-pages-* folder, other than the stale
            // one, holds a file.
            for (const QString& folder : QDir(Path("tmp")).entryList({"quillon-pages-*"}, QDir::Dirs)) {
                if (folder != "quillon-pages-left" && !QDir(Path("tmp/" + folder)).isEmpty())
                    return true;
            }
            return false;
        };
        const auto child = static_cast<pid_t>(p.processId());
        bool held = false;
        // Polls every 50 ms for at most 1200 tries, about 60 s. When writing is seen, the child is
        // stopped with SIGSTOP and checked again 20 ms later. If the folder has emptied by then,
        // SIGCONT lets it go on and polling resumes.
        for (int i = 0; i < 1200 && !held && p.state() == QProcess::Running; ++i) {
            QThread::msleep(50);
            if (writing()) {
                ::kill(child, SIGSTOP);
                QThread::msleep(20);
                // Checking again after the stop ensures that the page files still exist at the
                // moment the signal is sent.
                held = writing();  // still writing once it stands still
                if (!held) ::kill(child, SIGCONT);
            }
        }
        ASSERT_TRUE(held);
        ::kill(child, signal);
        ::kill(child, SIGCONT);
        // The signal sent to the stopped child stays pending until SIGCONT resumes it. If the run
        // has not ended within 60 s, it is killed and the test fails.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished(10000);
            FAIL() << "the interrupted export did not end within 60 s";
        }
        // CrashExit means the process ended by the signal, not by calling exit. tmp must be empty,
        // which means both this run's page folder and the stale folder are gone.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        EXPECT_TRUE(QDir(Path("tmp")).isEmpty()) << QDir(Path("tmp")).entryList().join(' ').toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList({"*big*"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

namespace {
// The image objects of a PDF (pdfimages lists every drawing of an image with its object number).
std::set<QString> ImageObjects(const QString& pdf) {
    // pdfimages prints one line for each drawing of an image. After the first two lines,
    // whitespace is collapsed and the eleventh and twelfth columns form the key, so repeated
    // drawings of one object count once.
    QProcess p;
    p.start("pdfimages", {"-list", pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    std::set<QString> objects;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {  // after the heading and its rule
        const QStringList columns = QString::fromLatin1(lines[i]).simplified().split(' ');
        // Lines with too few columns, such as the empty one after the last newline, are skipped.
        if (columns.size() > 11)
            objects.insert(columns[10] + " " + columns[11]);  // object and generation
    }
    return objects;
}
}  // namespace

// Every card of a printed sheet draws the same pictures (photos, logos, gradient and hatch fills
// rendered as pictures): the PDF holds each once and draws it by reference.
TEST_F(Cli, PrintedSheetHoldsEachPictureOnce) {
    // Two layouts on a 15 × 9 sheet: One holds a single 3.5 × 2 card and Grid a 4 × 4 grid, which
    // needs 14 × 8 inches plus the 0.25 margins and so fits.
    const QString layouts = WriteFile("grid.lay", "One|1|1|0|0|0.25|0.25|15|9|3.5|2\r\nGrid|4|4|0|0|0.25|0.25|15|9|3.5|2");
    std::map<QString, std::set<QString>> images;
    for (const char* layout : {"One", "Grid"}) {
        const QString out = Path(QString(layout) + ".pdf");
        const Outcome r = RunCli({"print", Sampler(), "-o", out, "--side", "both", "--layouts", layouts, "--layout", layout});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        images[layout] = ImageObjects(out);
    }
    EXPECT_GE(images["One"].size(), 2u);  // the logo and the photo at least
    // Grid draws 16 cards, yet it must hold no more image objects than One. This shows that each
    // picture is stored once and drawn by reference.
    EXPECT_EQ(images["Grid"].size(), images["One"].size());
}
