/*
 * Runs the command-line program's "spell" subcommand as a separate process on a saved design. Its
 * configuration and data folders point into a temporary directory, and its dictionary points to
 * the fixture. The test parses the tab-separated lines it prints and checks the exit codes for
 * good, missing and absent arguments.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/TextElement.h"

namespace quillon {
namespace {

struct Outcome {
    int code = -1;
    QString out, err;
};

Outcome RunSpell(const QTemporaryDir& dir, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("QUILLON_SPELL_DICTIONARY", SPELLING_FIXTURES "/tiny.aff");
    p.setProcessEnvironment(env);
    p.start(QUILLON_CLI, QStringList{"spell"} + args);
    // A timeout after 60 s or an abnormal exit returns the default Outcome, whose code -1 fails
    // every exit-code check.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(SpellCli, PrintsEachMisspeltWordOnceWithItsSideAndSuggestions) {
    QTemporaryDir dir;
    CQuillonDoc doc;
    doc.SetSideCount(2);
    // "helo" appears on both sides but must be reported once, with side 1 where it is first met.
    // "the", "cat" and "world" must be in the fixture dictionary.
    for (auto [text, side] : {std::pair{"the cafe cat, helo!", 1}, {"helo world", 2}, {"Quillon", 2}}) {
        auto e = std::make_unique<CText>(QPoint(60, 60), QPoint(200, 100));
        e->m_text = text;
        e->m_side = side;
        doc.AddElement(std::move(e));
    }
    const QString design = dir.filePath("card.qcd");
    ASSERT_TRUE(SaveDesignFile(design, doc).ok);

    const Outcome r = RunSpell(dir, {design});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("cafe\t1\tcaf\u00e9"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("helo\t1\thello"))) << lines[1].toStdString();
    // The unknown name has no suggestions, so its line ends right after the side number's tab.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Quillon\t2\t"))) << lines[2].toStdString();

    // No design argument gives exit code 2, and an unreadable design file gives 1.
    EXPECT_EQ(RunSpell(dir, {}).code, 2);
    EXPECT_EQ(RunSpell(dir, {dir.filePath("missing.qcd")}).code, 1);
}

}  // namespace
}  // namespace quillon
