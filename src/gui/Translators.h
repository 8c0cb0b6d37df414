#pragma once
#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace quillon {

// The translators of one language, installed into the application while this object lives:
// Qt's own (its standard dialogs), when installed on the system, and every translation of the
// program embedded for that language (":/i18n/quillon_<area>_<language>.qm"). Numbers shown
// follow the language too (QLocale's default), keeping the system's region when the system
// speaks that language. English installs no translator.
class CTranslators {
public:
    explicit CTranslators(const QString& language);
    ~CTranslators();
    CTranslators(const CTranslators&) = delete;
    CTranslators& operator=(const CTranslators&) = delete;

    // How many of the program's translation files were loaded.
    int ProgramFiles() const { return m_programFiles; }

private:
    bool Install(std::unique_ptr<QTranslator> translator);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QLocale m_previousLocale;
    int m_programFiles = 0;
};

}  // namespace quillon
