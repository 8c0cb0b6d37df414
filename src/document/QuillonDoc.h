#pragma once
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/UserProfile.h"
#include "core/Archive.h"
#include "elements/Element.h"

namespace quillon {

class CArchive;
class CBkgImage;

using ElementList = std::vector<std::unique_ptr<CElement>>;

// A design refused by its header (a very old version, a wrong type tag). The message
// is the one to show.
class DesignRefused : public std::runtime_error {
public:
    explicit DesignRefused(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// One business-card design: the elements of both sides in drawing order (head drawn
// first), the card, paper and background settings, the side state and the selection.
class CQuillonDoc {
public:
    static constexpr int kCardOrigin = 50;  // working coordinates of the card's corner
    static constexpr int kCurrentFormatVersion = CArchive::kCurrentFormatVersion;

    explicit CQuillonDoc(CUserProfile profile = {});
    CQuillonDoc(const CQuillonDoc&) = delete;
    CQuillonDoc& operator=(const CQuillonDoc&) = delete;
    CQuillonDoc(CQuillonDoc&&) = default;
    CQuillonDoc& operator=(CQuillonDoc&&) = default;

    // Stored form. Load throws CArchiveException for a malformed stream and
    // DesignRefused for a refused header, and adds the warnings to show (an early
    // version) to `warnings` as it reads, so they stand even when it throws later. On
    // failure the document may hold part of the file: load into a fresh document (the
    // file functions of DesignFile.h do).
    void Load(CArchive& ar, QStringList& warnings);
    // Writes the design; withBackgrounds false leaves the background pictures out (a
    // template). The element list is unchanged afterwards, also when writing fails.
    void Store(CArchive& ar, bool withBackgrounds = true);

    // Takes the design of a freshly loaded document; this document keeps its views,
    // profile and path.
    void ReplaceDesign(CQuillonDoc&& loaded);

    int CardWidth() const { return m_cardWidth; }
    int CardHeight() const { return m_cardHeight; }
    int ExactCardWidth() const { return m_exactCardWidth; }
    int ExactCardHeight() const { return m_exactCardHeight; }
    // Sets the size in hundredths of an inch; the exact size becomes size x 1000.
    void SetCardSize(int width, int height);
    // Sets both sizes as they are (the wizard computes the exact size from inches).
    void SetCardSize(int width, int height, int exactWidth, int exactHeight);

    int PaperWidth() const { return m_paperWidth; }
    int PaperHeight() const { return m_paperHeight; }
    void SetPaperSize(int width, int height);

    int SideCount() const { return m_sideCount; }
    // Back to one side also shows the front.
    void SetSideCount(int count);
    int CurrentSide() const { return m_currentSide; }
    // Shows side 1 or 2; with one side any request means side 1. A change of side
    // clears the selection.
    void SwitchSide(int side);

    int16_t CurrentTool() const { return m_currentTool; }
    void SetCurrentTool(int16_t tool) { m_currentTool = tool; }

    QRgb BackgroundColor(int side) const { return side == 2 ? m_backBackground : m_frontBackground; }
    void SetBackgroundColor(int side, QRgb color);
    QRgb ShadowColor() const { return m_shadowColor; }
    int ShadowLength() const { return m_shadowLength; }
    void SetShadow(QRgb color, int length);

    ElementList& Elements() { return m_elements; }
    const ElementList& Elements() const { return m_elements; }
    // Appends at the tail (in front of everything).
    CElement* AddElement(std::unique_ptr<CElement> element);
    // Removes the element and returns it; nullptr when it is not in the list.
    std::unique_ptr<CElement> RemoveElement(CElement* element);

    std::vector<CElement*>& Selection() { return m_selection; }
    const std::vector<CElement*>& Selection() const { return m_selection; }

    // The background picture of a side (at most one is kept per side).
    CBkgImage* BackgroundPicture(int side) const;
    bool HasBackgroundPicture() const { return BackgroundPicture(m_currentSide) != nullptr; }
    // Replaces the current side's background picture with one covering the card, at
    // the head of the list.
    CBkgImage* SetBackgroundPicture(const QImage& picture);
    void RemoveBackgroundPicture();

    const CUserProfile& Profile() const { return m_profile; }
    // Fills the merge fields of a text element; other kinds keep their text.
    void MergeProfile(CElement& element) const;

    // Moves every element by (d, d, d, d) through SetRect.
    void ShiftElements(int d);

    // The format version of the file this design was read from (400 for a new one).
    int FormatVersion() const { return m_formatVersion; }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) {
        m_modified = modified;
        ++m_revision;
    }
    const QString& PathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }

    // Views register here to redraw after every change. A change of the design (the
    // default, whatever changed) starts a new revision; a change of the selection alone
    // does not, so a view may show the elements it drew before with new selection marks.
    enum class ViewChange { Design, Selection };
    void AddChangeListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    void UpdateAllViews(ViewChange change = ViewChange::Design);
    // Grows with every UpdateAllViews for the design, SetModified and change made through
    // this class: a view that drew revision R shows the design as it is while it stays R.
    std::uint64_t Revision() const { return m_revision; }

private:
    void ReadTail(CArchive& ar, bool earlyHeader);
    void RefuseImpossibleSizes() const;

    int m_cardWidth = 350;
    int m_cardHeight = 200;
    int m_exactCardWidth = 350000;
    int m_exactCardHeight = 200000;
    int m_paperWidth = 850;
    int m_paperHeight = 1100;
    int m_sideCount = 1;
    int m_currentSide = 1;
    int16_t m_currentTool = 100;
    QRgb m_frontBackground = 0xFFFFFFFF;
    QRgb m_backBackground = 0xFFFFFFFF;
    QRgb m_shadowColor = 0xFFC8C8C8;
    int m_shadowLength = 6;
    ElementList m_elements;
    std::vector<CElement*> m_selection;
    CUserProfile m_profile;
    int m_formatVersion = kCurrentFormatVersion;
    bool m_modified = false;
    std::uint64_t m_revision = 0;
    QString m_pathName;
    std::vector<std::function<void()>> m_listeners;
};

}  // namespace quillon
