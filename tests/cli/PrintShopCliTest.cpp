#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <map>

#include "export/PdfProbe.h"
#include "export/PdfStructureProbe.h"

// quillon-cli export --print-shop, read back with poppler's tools as a print shop's would.
namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

Outcome RunProgram(const QString& program, const QStringList& args, const QString& home = {}) {
    QProcess p;
    if (!home.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        p.setProcessEnvironment(env);
    }
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString Sampler() { return qEnvironmentVariable("QUILLON_RESOURCES") + "/Samples/Sampler.qcd"; }

// The rows of pdffonts' table as columns cut where the dashes under its heading are.
std::vector<QStringList> TableRows(const QString& output) {
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    std::vector<QStringList> rows;
    if (lines.size() < 2)
        return rows;
    std::vector<std::pair<int, int>> columns;
    for (const QRegularExpressionMatch& m : QRegularExpression("-+").globalMatch(lines[1]))
        columns.emplace_back(m.capturedStart(), m.capturedLength());
    for (const QString& line : lines.mid(2)) {
        QStringList cells;
        for (const auto& [start, length] : columns)
            cells << line.mid(start, length).trimmed();
        rows.push_back(cells);
    }
    return rows;
}

class PrintShopCli : public ::testing::Test {
protected:
    Outcome Cli(const QStringList& args) const { return RunProgram(QUILLON_CLI, args, dir.path()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QSize CardSize() const {
        const Outcome dump = Cli({"dump", Sampler()});
        const QJsonObject design = QJsonDocument::fromJson(dump.out.toUtf8()).object();
        return {design["cardWidth"].toInt(), design["cardHeight"].toInt()};
    }
    QTemporaryDir dir;
};

// With the default 3 mm bleed and crop marks 1 to 6 mm beyond it, the media box reaches 10 mm
// beyond the card.
TEST_F(PrintShopCli, TwoSidedSampleHasTheBoxesEmbeddedFontsAndLosslessPictures) {
    const QString pdf = Path("shop.pdf");
    const Outcome r = Cli({"export", Sampler(), "-o", pdf, "--print-shop", "--crop-marks"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "PDF file has been successfully created at:\n" + pdf + "\n");

    const QSize card = CardSize();
    const double w = card.width() * 0.72, h = card.height() * 0.72;
    const double bleed = 3 * 72 / 25.4, margin = 10 * 72 / 25.4;
    const Outcome info = RunProgram("pdfinfo", {"-box", "-f", "1", "-l", "2", pdf});
    ASSERT_EQ(info.code, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression("\\nPages: +2\\n")));
    EXPECT_TRUE(info.out.contains(QRegularExpression("(^|\\n)Title: +Sampler\\n")));
    EXPECT_TRUE(info.out.contains(QRegularExpression("\\nCreator: +Quillon\\n")));
    const auto box = [](double l, double b, double r, double t) {
        return QString::asprintf("%8.2f %8.2f %8.2f %8.2f", l, b, r, t);
    };
    for (const char* page : {"1", "2"}) {
        const QString prefix = QString("Page %1 ").arg(page, 4);
        const QString trim = box(margin, margin, margin + w, margin + h);
        const QString bleedBox = box(margin - bleed, margin - bleed, margin + w + bleed, margin + h + bleed);
        const QString media = box(0, 0, w + 2 * margin, h + 2 * margin);
        for (const auto& [name, value] : {std::pair{"MediaBox:", media}, {"BleedBox:", bleedBox}, {"TrimBox:", trim}})
            EXPECT_TRUE(info.out.contains(prefix + QString(name).leftJustified(11) + value)) << info.out.toStdString();
    }

    const Outcome fonts = RunProgram("pdffonts", {pdf});
    ASSERT_EQ(fonts.code, 0);
    const std::vector<QStringList> fontRows = TableRows(fonts.out);
    ASSERT_FALSE(fontRows.empty()) << "the texts are drawn as outlines";
    for (const QStringList& font : fontRows) {
        ASSERT_EQ(font.size(), 7) << fonts.out.toStdString();
        EXPECT_EQ(font[3], "yes") << "embedded: " << font[0].toStdString();
        EXPECT_EQ(font[4], "yes") << "subset: " << font[0].toStdString();
    }

    const Outcome images = RunProgram("pdfimages", {"-list", pdf});
    ASSERT_EQ(images.code, 0);
    const QStringList imageLines = images.out.split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(imageLines.isEmpty()) << "the sample's pictures";
    for (const QString& line : imageLines) {
        const QStringList image = line.simplified().split(' ');
        ASSERT_GE(image.size(), 9) << images.out.toStdString();
        EXPECT_EQ(image[8], "image") << "encoded as " << image[8].toStdString();
    }
}

// The trim area of each page, rendered by poppler, against the card bitmap of the same side. A
// bleed of 2.54 mm is 30 pixels at 300 DPI, so the trim starts on a whole pixel.
TEST_F(PrintShopCli, TrimAreaMatchesTheRenderedCard) {
    const QString pdf = Path("shop.pdf");
    ASSERT_EQ(Cli({"export", Sampler(), "-o", pdf, "--print-shop", "--bleed", "2.54"}).code, 0);
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const QString png = Path(QString("side%1.png").arg(side));
        ASSERT_EQ(Cli({"render", Sampler(), "-o", png, "--side", QString::number(side), "--dpi", "300"}).code, 0);
        const QImage card = QImage(png).convertToFormat(QImage::Format_RGB32);
        const QImage page = quillon::test::RasterisePdfPage(pdf, side, 300, QRect(QPoint(30, 30), card.size()));
        ASSERT_EQ(page.size(), card.size());
        qint64 total = 0;
        int far = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                const QRgb a = card.pixel(x, y), b = page.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                total += d;
                far += d > 64;
            }
        }
        const double pixels = double(card.width()) * card.height();
        // Anti-aliased edges and glyph shapes differ between the two rasterisers, and the page's
        // colours are the press's CMYK shown again in RGB; a shifted or missing element leaves a
        // band of far pixels.
        EXPECT_LT(total / pixels, 16.0);
        EXPECT_LT(far / pixels, 0.03);
    }
}

TEST_F(PrintShopCli, RefusedRequestsSayWhyAndWriteNothing) {
    const QString blank = Path("blank.qcd");
    ASSERT_EQ(Cli({"new", "-o", blank, "--blank"}).code, 0);
    struct Case {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{"--bleed", "-1"}, 2, "The bleed must be between 0 and 5 mm."},
        {{"--bleed", "5.5"}, 2, "The bleed must be between 0 and 5 mm."},
        {{"--bleed", "lots"}, 2, "usage: quillon-cli export FILE -o OUT.pdf --print-shop"},
        {{"--side", "2", "--design", blank}, 1, "This design has no back side."},
        {{"--profile", "/usr/share/color/icc/ghostscript/srgb.icc"}, 1,
         "/usr/share/color/icc/ghostscript/srgb.icc is no CMYK output profile."},
    };
    for (const Case& c : cases) {
        const QString out = Path("refused.pdf");
        QStringList args = c.args;
        QString design = Sampler();
        if (const qsizetype at = args.indexOf("--design"); at >= 0) {
            design = args[at + 1];
            args.remove(at, 2);
        }
        const Outcome r = Cli(QStringList{"export", design, "-o", out, "--print-shop"} + args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
    }
}

QString Resource(const QString& path) { return qEnvironmentVariable("QUILLON_RESOURCES") + "/" + path; }

// The widths of every stroke in the file, in points.
std::vector<double> StrokeWidths(const QString& pdf) {
    QPDF document;
    document.processFile(pdf.toLocal8Bit().constData());
    std::vector<double> widths;
    for (const std::string& content : quillon::test::ContentStreams(document))
        for (double w : quillon::test::StrokeWidthsPoints(content))
            widths.push_back(w);
    return widths;
}

// Every shipped template and sample, exported for a print shop, and the sample printed to a PDF
// file: no line thinner than a press prints (0.25 pt).
TEST_F(PrintShopCli, NoStrokeInAnyTemplateOrSampleIsThinnerThanAQuarterPoint) {
    QStringList designs;
    for (const QString& folder : {QString("Templates"), QString("Samples")})
        for (const QString& name : QDir(Resource(folder)).entryList({"*.qtp", "*.qcd"}, QDir::Files))
            designs << Resource(folder + "/" + name);
    ASSERT_GE(designs.size(), 40);
    const QString pdf = Path("shop.pdf");
    for (const QString& design : designs) {
        ASSERT_EQ(Cli({"export", design, "-o", pdf, "--print-shop", "--crop-marks"}).code, 0) << design.toStdString();
        for (double width : StrokeWidths(pdf))
            EXPECT_GE(width, 0.25 - 1e-4) << design.toStdString();
    }
    const QString printed = Path("printed.pdf");
    ASSERT_EQ(Cli({"print", Sampler(), "-o", printed, "--side", "both", "--crop-marks"}).code, 0);
    const std::vector<double> widths = StrokeWidths(printed);
    EXPECT_FALSE(widths.empty());
    for (double width : widths)
        EXPECT_GE(width, 0.25 - 1e-4) << "printed";
}

// The printed sheets as PDF/X-4: the CMYK output intent and no device RGB left.
TEST_F(PrintShopCli, PrintedSheetsBecomePdfX4OnRequest) {
    const QString printed = Path("printed.pdf");
    ASSERT_EQ(Cli({"print", Sampler(), "-o", printed, "--side", "both", "--pdf-x4"}).code, 0);
    QPDF pdf;
    pdf.processFile(printed.toLocal8Bit().constData());
    EXPECT_EQ(pdf.getPDFVersion(), "1.6");
    EXPECT_EQ(quillon::test::OutputIntent(pdf), (std::pair<std::string, std::string>{"/GTS_PDFX", "CMYK"}));
    EXPECT_EQ(quillon::test::DeviceRgbUses(pdf), std::vector<std::string>{});
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
        EXPECT_TRUE(page.getObjectHandle().hasKey("/TrimBox"));
    const Outcome refused = Cli({"print", Sampler(), "-o", Path("refused.pdf"), "--pdf-x4", "--profile", Path("none.icc")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.startsWith("The colour profile ")) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("refused.pdf")));
}

// The sampler's gradients (and bell-shaped blends) once took 34.7 MB of functions, one part per
// repeat across the page; a smooth shading each keeps the printed sheets small.
TEST_F(PrintShopCli, PrintedGradientSampleStaysSmall) {
    const QString printed = Path("printed.pdf");
    ASSERT_EQ(Cli({"print", Sampler(), "-o", printed, "--side", "both"}).code, 0);
    EXPECT_LT(QFileInfo(printed).size(), 3 * 1024 * 1024);
}

// Two designs that both embed Liberation Sans: each file's subsets carry tags of their own, so
// that a RIP that gathers files for one run never takes one subset for the other.
TEST_F(PrintShopCli, SubsetTagsDifferBetweenDesigns) {
    std::map<QString, QStringList> tagsByFont;
    for (const QString& sample : {QString("Northwind"), QString("LumenStudio")}) {
        const QString pdf = Path(sample + ".pdf");
        ASSERT_EQ(Cli({"export", Resource("Samples/" + sample + ".qcd"), "-o", pdf, "--print-shop"}).code, 0);
        const Outcome fonts = RunProgram("pdffonts", {pdf});
        ASSERT_EQ(fonts.code, 0);
        for (const QStringList& row : TableRows(fonts.out)) {
            const QStringList parts = row[0].split('+');
            ASSERT_EQ(parts.size(), 2) << row[0].toStdString();
            EXPECT_TRUE(QRegularExpression("^[A-Z]{6}$").match(parts[0]).hasMatch()) << row[0].toStdString();
            tagsByFont[parts[1]] << parts[0];
        }
    }
    int shared = 0;
    for (const auto& [font, tags] : tagsByFont) {
        shared += tags.size() > 1;
        EXPECT_EQ(QSet<QString>(tags.begin(), tags.end()).size(), tags.size()) << font.toStdString();
    }
    EXPECT_GT(shared, 0) << "the two designs share a font";
}

// The print shop's file read back by ghostscript, where it is installed: the PDF/X-4 file opens
// and draws without errors.
TEST_F(PrintShopCli, GhostscriptDrawsTheFileWithoutComplaint) {
    if (QStandardPaths::findExecutable("gs").isEmpty())
        GTEST_SKIP() << "ghostscript is not installed";
    const QString pdf = Path("shop.pdf");
    ASSERT_EQ(Cli({"export", Sampler(), "-o", pdf, "--print-shop", "--crop-marks"}).code, 0);
    const Outcome gs = RunProgram("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", pdf});
    EXPECT_EQ(gs.code, 0) << gs.err.toStdString();
    EXPECT_FALSE(gs.out.contains("Error") || gs.err.contains("Error")) << gs.out.toStdString() << gs.err.toStdString();
}

}  // namespace

// An 85 x 54 mm card made by the wizard's sizes: the trim box is the card itself, not the card cut
// to hundredths of an inch.
TEST_F(PrintShopCli, TheTrimBoxOfAMetricCardIsItsExactSize) {
    const QString design = Path("metric.qcd");
    ASSERT_EQ(Cli({"new", "-o", design, "--width", "3.346457", "--height", "2.125984"}).code, 0);
    const QString pdf = Path("metric.pdf");
    const Outcome r = Cli({"export", design, "-o", pdf, "--print-shop"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Outcome info = RunProgram("pdfinfo", {"-box", pdf});
    const QRegularExpressionMatch trim =
        QRegularExpression("TrimBox: +([0-9.]+) +([0-9.]+) +([0-9.]+) +([0-9.]+)").match(info.out);
    ASSERT_TRUE(trim.hasMatch()) << info.out.toStdString();
    const double mm = 25.4 / 72;
    EXPECT_NEAR((trim.captured(3).toDouble() - trim.captured(1).toDouble()) * mm, 85.0, 0.02);
    EXPECT_NEAR((trim.captured(4).toDouble() - trim.captured(2).toDouble()) * mm, 54.0, 0.02);
}
