/*
 * Spell-checks a design from the command line. It loads the design, opens a Hunspell dictionary
 * for the stored language, and runs the check with the user dictionary and a prompt that prints
 * instead of asking. Each suspected word goes to stdout as a tab-separated line of word, side and
 * comma-separated suggestions. The command returns kOk whether or not any words were found.
 */
#include <QTextStream>

#include "cli/Commands.h"
#include "core/Text.h"
#include "document/QuillonDoc.h"
#include "app/SettingsStore.h"
#include "spelling/HunspellChecker.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/UserDictionary.h"

namespace quillon::cli {
namespace {

// Prints each suspected word once, with the side it is first found on and the
// suggestions, and lets the check go on.
class PrintingPrompt : public ISpellPrompt {
public:
    SpellAnswer Ask(const SpellQuestion& question) override {
        QStringList suggestions;
        for (const std::string& s : question.suggestions) suggestions << FromText(s);
        m_out << FromText(question.word) << '\t' << question.side << '\t' << suggestions.join(", ") << '\n';
        // Answering IgnoreAll with no replacement lets the run go on without asking about that
        // word again, so it is printed once.
        return {SpellAnswer::Action::IgnoreAll, {}};
    }

private:
    QTextStream m_out{stdout};
};

}  // namespace

int RunSpell(const QStringList& args) {
    if (args.size() != 1 || args[0].startsWith('-')) {
        PrintError(QStringLiteral("usage: quillon-cli spell FILE"));
        return kUsage;
    }
    CQuillonDoc doc;
    if (!LoadDesignForCommand(args[0], doc)) return kFailed;
    const auto checker = CHunspellChecker::Open(FindHunspellDictionary(SpellLanguage(CSettingsStore())));
    if (!checker) {
        PrintError(QStringLiteral("No spelling dictionary was found."));
        return kFailed;
    }
    // Read from its default path and handed to the check along with the Hunspell dictionary.
    const CUserDictionary userDictionary(CUserDictionary::DefaultPath());
    PrintingPrompt prompt;
    CSpellCheckRun(*checker, prompt, &userDictionary).Run(doc);
    return kOk;
}

}  // namespace quillon::cli
