/*
 * Runs the quillon-cli effect command as a separate process on a picture the fixture writes to a
 * temporary folder, and checks exit codes, error output and the written result. SetUp saves a 60
 * by 40 green picture with one key-coloured pixel as in.png. Run starts the program at the path
 * the QUILLON_CLI macro gives, waits for it and keeps its error output in m_stderr for the checks
 * that follow.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "EffectTestPictures.h"

// Runs quillon-cli effect on pictures written to a temporary folder.
namespace quillon {
namespace {

class EffectCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QImage input = test::Filled(60, 40, qRgb(10, 200, 30));
        input.setPixel(30, 20, qRgb(253, 254, 255));  // the colour key: transparent after loading
        ASSERT_TRUE(input.save(Path("in.png")));
    }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    int Run(QStringList args) {
        QProcess process;
        process.start(QStringLiteral(QUILLON_CLI), QStringList{"effect"} + args);
        EXPECT_TRUE(process.waitForFinished(30000));
        m_stderr = QString::fromLocal8Bit(process.readAllStandardError());
        // A crash gives -1, which no case expects, so it fails instead of passing as some exit
        // code.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir m_dir;
    QString m_stderr;
};

TEST_F(EffectCommand, RefusesBadUsageAndUnreadablePictures) {
    const QString in = Path("in.png"), out = Path("out.png");
    // Usage errors, from missing arguments to unknown options and bad values, must exit with 2; an
    // input that cannot be read must exit with 1.
    const std::pair<QStringList, int> cases[] = {
        {{}, 2},
        {{in, "sparkle", "-o", out}, 2},
        {{in, "1999", "-o", out}, 2},
        {{in, "blur"}, 2},
        {{in, "saw", "-o", out, "--edges", "lx"}, 2},
        {{in, "brightness", "-o", out, "--value1", "bright"}, 2},
        {{in, "saw", "-o", out, "--back-colour", "0x1000000"}, 2},
        {{in, "blur", "-o", out, "--frobnicate", "1"}, 2},
        {{Path("missing.png"), "blur", "-o", out}, 1},
    };
    for (const auto& [args, code] : cases) {
        EXPECT_EQ(Run(args), code) << args.join(' ').toStdString();
        EXPECT_FALSE(m_stderr.isEmpty()) << args.join(' ').toStdString();
    }
    // No failing case may leave an output file behind.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(EffectCommand, WritesTheResultWithAlpha) {
    const QString out = Path("out.png");
    ASSERT_EQ(Run({Path("in.png"), "rotate-right", "-o", out}), 0) << m_stderr.toStdString();
    QImage turned(out);
    ASSERT_EQ(turned.size(), QSize(40, 60));
    // A right turn sends (x, y) to (39 - y, x): the key pixel at (30, 20) lands at (19, 30).
    EXPECT_EQ(qAlpha(turned.pixel(40 - 1 - 20, 30)), 0);

    ASSERT_EQ(Run({Path("in.png"), "2028", "-o", out, "--value1", "8", "--back-colour", "0x0000FF", "--edges",
                   "l", "--shadow"}),
              0)
        << m_stderr.toStdString();
    const QImage saw(out);
    // The back colour is read as 0xBBGGRR, so 0x0000FF gives red.
    EXPECT_EQ(saw.pixel(0, 20), qRgb(255, 0, 0));     // cut into the red back colour
    EXPECT_EQ(saw.pixel(50, 20), qRgb(10, 200, 30));  // untouched
    EXPECT_EQ(qAlpha(saw.pixel(30, 20)), 0);          // the transparent pixel stays so
}

}  // namespace
}  // namespace quillon
