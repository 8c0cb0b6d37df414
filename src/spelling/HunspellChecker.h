#pragma once
#include <QString>
#include <QStringConverter>

#include <memory>
#include <vector>

#include "spelling/SpellChecker.h"

class Hunspell;

namespace quillon {

class CSettingsStore;

// The affix and word list files of one Hunspell dictionary.
struct HunspellDictionary {
    QString affPath;
    QString dicPath;
    bool IsValid() const { return !affPath.isEmpty(); }
    // The language the files are named for ("en_US", "pl_PL").
    QString Language() const;
};

// The dictionaries installed in the data folder's LDB folder and the system's Hunspell folders,
// one per language (the first folder's), by language.
std::vector<HunspellDictionary> InstalledHunspellDictionaries();

// The spell check's language: the one chosen in the Options dialog, else the system language's
// when its dictionary is installed, else American English.
QString SpellLanguage(const CSettingsStore& store);
void StoreSpellLanguage(CSettingsStore& store, const QString& language);

// Finds the dictionary to use: QUILLON_SPELL_DICTIONARY (an .aff path) when set, else the
// language's, else the system language's, else American English, else any installed one.
// Invalid when there is none.
HunspellDictionary FindHunspellDictionary(const QString& language = {});

// ISpellChecker over a Hunspell dictionary, converting between UTF-8 and the dictionary's own
// encoding.
class CHunspellChecker final : public ISpellChecker {
public:
    // Null when the dictionary's files cannot be read.
    static std::unique_ptr<CHunspellChecker> Open(const HunspellDictionary& dictionary);
    ~CHunspellChecker() override;

    SpellVerdict Check(const std::string& word) override;
    std::vector<std::string> Suggest(const std::string& word) override;
    void AddWord(const std::string& word) override;

private:
    explicit CHunspellChecker(std::unique_ptr<Hunspell> hunspell);
    // False when the dictionary's encoding cannot hold the word.
    bool Encode(const std::string& word, std::string& encoded);

    std::unique_ptr<Hunspell> m_hunspell;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
};

}  // namespace quillon
