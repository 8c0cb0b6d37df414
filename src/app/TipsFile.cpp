/*
 * Reads the tips file into a list of tips and pages through them, wrapping at both ends. ParseTips
 * splits raw 8-bit bytes on "::" and decodes each piece with FromAnsi; ReadTipsFile supplies at
 * most kMaxTipsFileBytes of the file. CTipList keeps an index that is always kept inside the list,
 * or 0 when the list is empty. Two helpers read and write the start-up "ShowTip" setting.
 */
#include "app/TipsFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <string_view>

#include "app/ProgramFolders.h"
#include "app/SettingsStore.h"
#include "core/Ansi.h"

namespace quillon {

// "A::B::C" yields "A" and "B", "A::::" yields "A" and an empty tip, and text with no "::" yields
// no tips at all.
std::vector<QString> ParseTips(QByteArrayView bytes) {
    std::vector<QString> tips;
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    std::size_t start = 0;
    for (std::size_t end = text.find("::"); end != std::string_view::npos;
         end = text.find("::", start)) {
        QString tip = FromAnsi(text.substr(start, end - start));
        // Only CR LF pairs are replaced, after decoding, so a lone CR stays in the tip.
        tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        tips.push_back(std::move(tip));
        start = end + 2;
    }
    return tips;
}

std::optional<std::vector<QString>> ReadTipsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file longer than the cap is cut, and its last partial tip is dropped with the rest of the
    // text after the final "::".
    return ParseTips(file.read(kMaxTipsFileBytes));
}

QString DefaultTipsFilePath() {
    return ProgramFolders::DataFolder() + "/" + QLatin1StringView(kTipsFileName);
}

bool ShouldShowTipAtStartup(const CSettingsStore& store) {
    // Any stored value other than 1, such as 0 or 2, hides the dialog.
    return store.ReadInt(QStringLiteral("ShowTip"), 1) == 1;
}

void StoreShowTipAtStartup(CSettingsStore& store, bool show) {
    store.WriteInt(QStringLiteral("ShowTip"), show ? 1 : 0);
    store.Sync();
}

CTipList::CTipList(std::vector<QString> tips, std::size_t index)
    : m_tips(std::move(tips)), m_index(m_tips.empty() ? 0 : index % m_tips.size()) {}

CTipList CTipList::AtRandom(std::vector<QString> tips) {
    const std::size_t count = tips.size();
    // An empty list picks 0 without calling the generator; otherwise the index is uniform in
    // 0..count-1.
    const std::size_t index = count == 0 ? 0 : QRandomGenerator::global()->bounded(quint64{count});
    return CTipList(std::move(tips), index);
}

QString CTipList::Current() const {
    return m_tips.empty() ? QString::fromLatin1(kNoTipsText) : m_tips[m_index];
}

void CTipList::Next() {
    if (!m_tips.empty())
        m_index = (m_index + 1) % m_tips.size();
}

void CTipList::Previous() {
    if (!m_tips.empty())
        m_index = (m_index == 0 ? m_tips.size() : m_index) - 1;
}

}  // namespace quillon
