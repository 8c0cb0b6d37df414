/*
 * Finds installed Hunspell dictionary files, picks one for a language, and wraps the Hunspell
 * engine as an ISpellChecker. InstalledHunspellDictionaries scans fixed folders and keeps one pair
 * of files per language. SpellLanguage and StoreSpellLanguage read and write the chosen language
 * in the settings, and FindHunspellDictionary turns a language into files. Open builds a checker
 * from those files. Each word then goes from UTF-8 into the dictionary's own encoding and back
 * through one encoder and decoder pair, and a word that does not survive that round trip gets no
 * verdict.
 */
#include "spelling/HunspellChecker.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#include "app/ProgramFolders.h"
#include "app/SettingsStore.h"
#include "core/Text.h"

namespace quillon {
namespace {

// The word list must sit beside the affix file with the same base name, e.g. en_US.aff needs
// en_US.dic; if either cannot be read, the result is empty and so invalid.
HunspellDictionary DictionaryFor(const QString& affPath) {
    const QFileInfo aff(affPath);
    const QString dic = aff.path() + "/" + aff.completeBaseName() + ".dic";
    if (!aff.isReadable() || !QFileInfo(dic).isReadable()) return {};
    return {aff.filePath(), dic};
}

constexpr auto kStateless = QStringConverter::Flag::Stateless;
const QString kSpellLanguageKey = QStringLiteral("Options/SpellLanguage");

}  // namespace

QString HunspellDictionary::Language() const { return QFileInfo(affPath).completeBaseName(); }

std::vector<HunspellDictionary> InstalledHunspellDictionaries() {
    const QStringList folders = {ProgramFolders::DataFolder() + "/LDB", "/usr/share/hunspell", "/usr/share/myspell",
                                 "/usr/share/myspell/dicts"};
    std::vector<HunspellDictionary> found;
    for (const QString& folder : folders) {
        // Folders are scanned in list order, and a language already found is skipped, so a
        // dictionary in the data folder's LDB folder wins over a system one.
        for (const QString& aff : QDir(folder).entryList({"*.aff"}, QDir::Files | QDir::Readable, QDir::Name)) {
            const HunspellDictionary dictionary = DictionaryFor(folder + "/" + aff);
            const auto sameLanguage = [&](const HunspellDictionary& d) { return d.Language() == dictionary.Language(); };
            if (dictionary.IsValid() && std::none_of(found.begin(), found.end(), sameLanguage))
                found.push_back(dictionary);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.Language() < b.Language(); });
    return found;
}

QString SpellLanguage(const CSettingsStore& store) {
    const QString chosen = store.ReadText(kSpellLanguageKey);
    // A stored choice is returned even when no dictionary for it is installed;
    // FindHunspellDictionary then falls back.
    if (!chosen.isEmpty()) return chosen;
    const QString system = QLocale::system().name();
    for (const HunspellDictionary& d : InstalledHunspellDictionaries())
        if (d.Language() == system) return system;
    return QStringLiteral("en_US");
}

void StoreSpellLanguage(CSettingsStore& store, const QString& language) {
    store.WriteText(kSpellLanguageKey, language);
    // Synced at once so the choice is on disk before the next read.
    store.Sync();
}

HunspellDictionary FindHunspellDictionary(const QString& language) {
    const QString chosen = qEnvironmentVariable("QUILLON_SPELL_DICTIONARY");
    // An unreadable path gives an invalid dictionary here, with no fallback to the installed ones.
    if (!chosen.isEmpty()) return DictionaryFor(chosen);

    const std::vector<HunspellDictionary> installed = InstalledHunspellDictionaries();
    for (const QString& name : {language, QLocale::system().name(), QStringLiteral("en_US")}) {
        for (const HunspellDictionary& d : installed)
            if (!name.isEmpty() && d.Language() == name) return d;
    }
    // The list is sorted by language, so this is the alphabetically first one.
    return installed.empty() ? HunspellDictionary{} : installed.front();
}

std::unique_ptr<CHunspellChecker> CHunspellChecker::Open(const HunspellDictionary& dictionary) {
    if (!QFileInfo(dictionary.affPath).isReadable() || !QFileInfo(dictionary.dicPath).isReadable()) return nullptr;
    // File names are passed in the file system's 8-bit encoding.
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionary.affPath).constData(),
                                               QFile::encodeName(dictionary.dicPath).constData());
    return std::unique_ptr<CHunspellChecker>(new CHunspellChecker(std::move(hunspell)));
}

CHunspellChecker::CHunspellChecker(std::unique_ptr<Hunspell> hunspell)
    : m_hunspell(std::move(hunspell)),
      m_encoder(m_hunspell->get_dict_encoding().c_str(), kStateless),
      m_decoder(m_hunspell->get_dict_encoding().c_str(), kStateless) {
    // Hunspell's default encoding; also for names this Qt does not know.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        // Latin-1 is used for both converters together, so encoding and decoding always match.
        m_encoder = QStringEncoder(QStringConverter::Latin1, kStateless);
        m_decoder = QStringDecoder(QStringConverter::Latin1, kStateless);
    }
}

CHunspellChecker::~CHunspellChecker() = default;

bool CHunspellChecker::Encode(const std::string& word, std::string& encoded) {
    const QString text = FromText(word);
    // A character the dictionary's encoding cannot hold does not decode back to itself, so the
    // comparison below fails. A Polish "ł" sent to a Latin-1 dictionary returns false, and Check
    // gives NoVerdict.
    const QByteArray bytes = m_encoder.encode(text);
    // Reset after every use so that error state from one word does not carry over to the next.
    m_encoder.resetState();
    const QString back = m_decoder.decode(bytes);
    m_decoder.resetState();
    if (back != text) return false;
    encoded = bytes.toStdString();
    return true;
}

SpellVerdict CHunspellChecker::Check(const std::string& word) {
    std::string encoded;
    if (!Encode(word, encoded)) return SpellVerdict::NoVerdict;
    return m_hunspell->spell(encoded) ? SpellVerdict::Correct : SpellVerdict::Misspelled;
}

std::vector<std::string> CHunspellChecker::Suggest(const std::string& word) {
    std::string encoded;
    if (!Encode(word, encoded)) return {};
    std::vector<std::string> suggestions;
    for (const std::string& s : m_hunspell->suggest(encoded)) {
        // Suggestions come back in the dictionary's encoding and are decoded before being returned
        // as UTF-8.
        const QString text = m_decoder.decode(QByteArray::fromStdString(s));
        m_decoder.resetState();
        suggestions.push_back(ToText(text));
    }
    return suggestions;
}

void CHunspellChecker::AddWord(const std::string& word) {
    std::string encoded;
    // A word the dictionary's encoding cannot hold is not added, and nothing reports that.
    if (Encode(word, encoded)) m_hunspell->add(encoded);
}

}  // namespace quillon
