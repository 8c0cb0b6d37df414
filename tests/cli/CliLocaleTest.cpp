#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "export/PdfStructureProbe.h"

// quillon-cli writes the same under a German locale as under the C locale: its messages stay
// English and its numbers (the dump, a PDF's operators and boxes) never take a decimal comma.
namespace {

struct Outcome {
    int code = -1;
    QByteArray out;
};

Outcome RunIn(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), p.readAllStandardOutput()};
}

QString Sampler() { return qEnvironmentVariable("QUILLON_RESOURCES") + "/Samples/Sampler.qcd"; }

class CliLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // A German locale of our own (the machine may have none installed), found through LOCPATH.
        QProcess::execute("localedef", {"-c", "-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
        german = plain;
        german.insert("LOCPATH", dir.path());
        for (const char* name : {"LANG", "LC_ALL"}) german.insert(name, "de_DE.UTF-8");
        german.insert("LANGUAGE", "de");
        plain.insert("LC_ALL", "C");
        plain.insert("LANG", "C");
        plain.remove("LANGUAGE");
        if (RunIn("printf", {"%.1f", "1.5"}, german).out != "1,5") GTEST_SKIP() << "no German locale could be made";
    }

    QTemporaryDir dir;
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment german;
};

TEST_F(CliLocale, DumpAndPrintShopPdfAreTheSameUnderAGermanLocale) {
    const Outcome dumpC = RunIn(QUILLON_CLI, {"dump", Sampler()}, plain);
    ASSERT_EQ(dumpC.code, 0);
    EXPECT_EQ(RunIn(QUILLON_CLI, {"dump", Sampler()}, german).out, dumpC.out);

    // The print-shop PDF's content (its CMYK colour operators are written by the C library) and boxes.
    std::vector<std::vector<std::string>> contents;
    QStringList boxes;
    for (const QProcessEnvironment* env : {&plain, &german}) {
        const QString pdf = dir.filePath(env == &plain ? "c.pdf" : "de.pdf");
        const Outcome exported =
            RunIn(QUILLON_CLI, {"export", Sampler(), "-o", pdf, "--print-shop", "--crop-marks"}, *env);
        ASSERT_EQ(exported.code, 0);
        EXPECT_TRUE(exported.out.startsWith("PDF file has been successfully created at:"))
            << exported.out.toStdString();
        QPDF read;
        read.processFile(pdf.toLocal8Bit().constData());
        contents.push_back(quillon::test::ContentStreams(read));
        const Outcome info = RunIn("pdfinfo", {"-box", pdf}, plain);
        ASSERT_EQ(info.code, 0);
        boxes << QString::fromUtf8(info.out).split('\n').filter("Box:").join('\n');
    }
    ASSERT_FALSE(contents[0].empty());
    EXPECT_TRUE(contents[1] == contents[0]) << "the German run wrote other page contents";
    EXPECT_FALSE(boxes[0].isEmpty());
    EXPECT_EQ(boxes[1], boxes[0]);
}

}  // namespace
