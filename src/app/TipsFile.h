#pragma once
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace quillon {

class CSettingsStore;

inline constexpr const char* kTipsFileName = "tips.dat";
inline constexpr const char* kTipsOpenFailedMessage = QT_TRANSLATE_NOOP(
    "Engine", "File could not be opened. \nIf it is opened by another application, please close it.");
inline constexpr const char* kNoTipsText = QT_TRANSLATE_NOOP("Engine", "File tips.dat not found!");
// The file is small text; anything past this is not read.
inline constexpr qsizetype kMaxTipsFileBytes = 1 << 20;

// Splits the 8-bit (Windows-1252) tips file: each tip is the text before the
// next "::", kept as written (line breaks included, CR LF read as LF); text
// after the last "::" is not a tip.
std::vector<QString> ParseTips(QByteArrayView bytes);

// nullopt when the file cannot be opened.
std::optional<std::vector<QString>> ReadTipsFile(const QString& path);
QString DefaultTipsFilePath();  // in the program's data folder

// The dialog opens at start-up only while "ShowTip" is exactly 1 (1 when unreadable);
// closing it stores the state of "Show Tip at Startup".
bool ShouldShowTipAtStartup(const CSettingsStore& store);
void StoreShowTipAtStartup(CSettingsStore& store, bool show);

// The tip shown by the tip of the day and its paging, wrapping at both ends.
class CTipList {
public:
    explicit CTipList(std::vector<QString> tips, std::size_t index = 0);
    static CTipList AtRandom(std::vector<QString> tips);

    bool IsEmpty() const { return m_tips.empty(); }
    std::size_t Count() const { return m_tips.size(); }
    std::size_t Index() const { return m_index; }
    // The tip shown, or kNoTipsText when there is none.
    QString Current() const;
    void Next();
    void Previous();

private:
    std::vector<QString> m_tips;
    std::size_t m_index = 0;
};

}  // namespace quillon
