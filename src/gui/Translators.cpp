/*
 * Installs one language's translators and default locale for the lifetime of a CTranslators
 * object, and undoes both in its destructor. The constructor sets QLocale's default first and
 * returns early for "en". Otherwise it loads Qt's base translation and each embedded program file
 * for the language, keeping only those the application accepted.
 */
#include "gui/Translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillon {

// m_previousLocale is built before this body runs, so it holds the default locale that setDefault
// replaces and that the destructor restores.
CTranslators::CTranslators(const QString& language) {
    const QLocale system = QLocale::system();
    const QLocale chosen(language);
    // The system's own locale where it speaks the language (its region's habits), and the plain
    // C locale stays for English.
    const bool keepSystem = system.language() == chosen.language() ||
                            (system.language() == QLocale::C && chosen.language() == QLocale::English);
    // For example, a de_AT system with language "de" keeps de_AT's formats, and a C system with
    // "en" keeps C.
    QLocale::setDefault(keepSystem ? system : chosen);
    if (language == QLatin1String("en")) return;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(std::move(qt));
    const QDir embedded(QStringLiteral(":/i18n"));
    // For "fr" the pattern is "quillon_*_fr.qm", so every area's file of that language is tried.
    for (const QString& name : embedded.entryList({QStringLiteral("quillon_*_%1.qm").arg(language)}, QDir::Files)) {
        auto translator = std::make_unique<QTranslator>();
        // m_programFiles counts a file only when it both loaded and was installed.
        if (translator->load(embedded.filePath(name)) && Install(std::move(translator))) ++m_programFiles;
    }
}

CTranslators::~CTranslators() {
    // Each translator is removed from the application before the vector's unique_ptrs delete it.
    for (const auto& translator : m_translators) QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(m_previousLocale);
}

bool CTranslators::Install(std::unique_ptr<QTranslator> translator) {
    // On failure the translator is not kept, so it is destroyed when this call returns.
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    m_translators.push_back(std::move(translator));
    return true;
}

}  // namespace quillon
