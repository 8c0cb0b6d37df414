/*
 * Keeps one card design and reads and writes it through CArchive. Load reads either the early
 * text-version header or the current tag-and-number one, then the element list, then the document
 * fields laid out by format version. It refuses impossible sizes and finally moves the elements
 * from file coordinates, with the corner at 0, to working coordinates, with the corner at
 * kCardOrigin. Store reverses that shift only while it writes. Design changes bump m_revision so
 * views can tell a drawn state is stale.
 */
#include "document/QuillonDoc.h"

#include <algorithm>

#include "core/Text.h"
#include "core/Archive.h"
#include "document/FileMessages.h"
#include "elements/ElementArchive.h"
#include "elements/ElementRegistry.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

namespace quillon {

namespace {

const char* const kFormatTag = "Quillon-Archive";
const char* const kMakerTag = "Morvane";
const char* const kTypeTag = "qcd";
// Early headers carry their version as text; EarlyVersionFromText maps any text it does not know
// to 100, below this bound, so Load refuses it as very old.
constexpr int kOldestReadableVersion = 101;
// A stored card width up to this is read as hundredths of an inch; above it, as the exact size in
// thousandths of a hundredth.
constexpr int kWholeHundredthsLimit = 10000;
constexpr double kExactPerHundredth = 1000.0;
// No card or paper is larger than 100 inches a side: later steps size pages and bitmaps by these.
constexpr int kMaxDesignHundredths = 10000;

using file_messages::kEarlierVersion;
using file_messages::kVeryOldVersion;
using file_messages::kWrongType;

bool IsEarlyFormatTag(const std::string& tag) { return tag == "Quillon" || tag == "Quillons"; }

int EarlyVersionFromText(const std::string& text) {
    const QString version = FromText(text).trimmed();
    if (version == QLatin1String("1.2.0")) return 120;
    if (version == QLatin1String("1.1.0")) return 110;
    if (version == QLatin1String("1.0.1")) return 101;
    return 100;
}

struct SizePair {
    int32_t first = 0;
    int32_t second = 0;
};

SizePair ReadSizePair(CArchive& ar) {
    SizePair s;
    s.first = ar.ReadInt32();
    s.second = ar.ReadInt32();
    return s;
}

// Moves the elements to file coordinates for the lifetime of the guard, so that a
// failed write still leaves them where they were.
class FileCoordinates {
public:
    // Shifting back in the destructor means an exception thrown while writing elements still
    // restores working coordinates.
    explicit FileCoordinates(CQuillonDoc& doc) : m_doc(doc) { m_doc.ShiftElements(-CQuillonDoc::kCardOrigin); }
    ~FileCoordinates() { m_doc.ShiftElements(CQuillonDoc::kCardOrigin); }
    FileCoordinates(const FileCoordinates&) = delete;
    FileCoordinates& operator=(const FileCoordinates&) = delete;

private:
    CQuillonDoc& m_doc;
};

}  // namespace

CQuillonDoc::CQuillonDoc(CUserProfile profile) : m_profile(std::move(profile)) {}

void CQuillonDoc::Load(CArchive& ar, QStringList& warnings) {
    const std::string formatTag = ar.ReadString();
    const bool earlyHeader = IsEarlyFormatTag(formatTag);
    if (earlyHeader) {
        ar.ReadString();  // maker
        ar.ReadString();  // type
        m_formatVersion = EarlyVersionFromText(ar.ReadString());
        if (m_formatVersion < kOldestReadableVersion) throw DesignRefused(kVeryOldVersion);
        warnings << QString::fromLatin1(kEarlierVersion);
    } else {
        ar.ReadString();  // maker
        const std::string typeTag = ar.ReadString();
        m_formatVersion = ar.ReadInt32();
        // The header's side count; for version 200 and later ReadTail reads it again and that
        // value wins.
        m_sideCount = ar.ReadInt32();
        if (typeTag != "qcd" && typeTag != "qcx") throw DesignRefused(kWrongType);
    }

    ar.SetFormatVersion(m_formatVersion);
    ar.SetElementSubVersion(1);
    // Clearing the selection with the list keeps it from pointing at destroyed elements.
    m_elements.clear();
    m_selection.clear();
    ReadElementList(ar, m_elements);
    ReadTail(ar, earlyHeader);
    // Checked after the tail, where the sizes come from, and before anything uses them.
    RefuseImpossibleSizes();

    for (const auto& element : m_elements) {
        element->m_kind = KindFromClassName(element->ClassName());
        // Files before version 200 have one side, so every element goes to the front.
        if (m_formatVersion < 200) element->m_side = 1;
    }
    // Files keep the card corner at 0, 0; working coordinates put it at kCardOrigin.
    ShiftElements(kCardOrigin);
    UpdateAllViews();
}

// A side count or size that no design can have is a damaged file, refused before anything
// allocates by it.
void CQuillonDoc::RefuseImpossibleSizes() const {
    // Card sides must be 1 to 10000 hundredths and paper sides 0 to 10000; the side count must be
    // 1 or 2.
    const auto inRange = [](int value, int least) { return value >= least && value <= kMaxDesignHundredths; };
    if (m_sideCount < 1 || m_sideCount > 2 || !inRange(m_cardWidth, 1) || !inRange(m_cardHeight, 1) ||
        !inRange(m_paperWidth, 0) || !inRange(m_paperHeight, 0))
        throw CArchiveException(CArchiveException::kBadSchema, "design size out of range");
}

// The document fields after the element list.
void CQuillonDoc::ReadTail(CArchive& ar, bool earlyHeader) {
    if (m_formatVersion >= 200) {
        m_frontBackground = ar.ReadColor();
        m_backBackground = ar.ReadColor();
        m_shadowColor = ar.ReadColor();
        m_shadowLength = ar.ReadInt32();
        const SizePair card = ReadSizePair(ar);
        // The width alone picks the unit for both sides. 350 means 3.5 inches with exact 350000,
        // while 350000 means exact 350000, and 350000 / 1000 + 0.5 truncates to 350.
        if (card.first <= kWholeHundredthsLimit) {
            SetCardSize(card.first, card.second);
        } else {
            m_exactCardWidth = card.first;
            m_exactCardHeight = card.second;
            m_cardWidth = static_cast<int>(card.first / kExactPerHundredth + 0.5);
            m_cardHeight = static_cast<int>(card.second / kExactPerHundredth + 0.5);
        }
        const SizePair paper = ReadSizePair(ar);
        m_paperWidth = paper.first;
        m_paperHeight = paper.second;
        m_sideCount = ar.ReadInt32();
    } else {
        m_frontBackground = m_backBackground = ar.ReadColor();
        m_shadowColor = ar.ReadColor();
        m_shadowLength = ar.ReadInt32();
        const SizePair card = ReadSizePair(ar);
        SetCardSize(card.first, card.second);
        // An early header had no side count; other files before version 200 keep the header's.
        if (earlyHeader) m_sideCount = 1;
    }
}

// Writes the current header form, which Load reads through its non-early branch, then the elements
// in file coordinates, then the tail in the layout for version 200 and later.
void CQuillonDoc::Store(CArchive& ar, bool withBackgrounds) {
    ar.WriteString(kFormatTag);
    ar.WriteString(kMakerTag);
    ar.WriteString(kTypeTag);
    ar.WriteInt32(kCurrentFormatVersion);
    ar.WriteInt32(m_sideCount);
    {
        FileCoordinates guard(*this);
        if (withBackgrounds) {
            WriteElementList(ar, m_elements);
        } else {
            // The count written is that of the kept elements, so the stored list reads back whole
            // without the backgrounds.
            std::vector<CElement*> kept;
            for (const auto& element : m_elements)
                if (!dynamic_cast<CBkgImage*>(element.get())) kept.push_back(element.get());
            ar.WriteCount(static_cast<uint32_t>(kept.size()));
            for (CElement* element : kept) ar.WriteObject(element);
        }
    }
    ar.WriteColor(m_frontBackground);
    ar.WriteColor(m_backBackground);
    ar.WriteColor(m_shadowColor);
    ar.WriteInt32(m_shadowLength);
    // Only the exact size is written; Load derives the hundredths from it when it exceeds
    // kWholeHundredthsLimit.
    ar.WriteInt32(m_exactCardWidth);
    ar.WriteInt32(m_exactCardHeight);
    ar.WriteInt32(m_paperWidth);
    ar.WriteInt32(m_paperHeight);
    // The side count is written twice, in the header and here; Load takes this later one for these
    // versions.
    ar.WriteInt32(m_sideCount);
}

void CQuillonDoc::ReplaceDesign(CQuillonDoc&& loaded) {
    // Listeners, profile and path move into the loaded document before it is moved in whole, so
    // they survive the assignment.
    loaded.m_listeners = std::move(m_listeners);
    loaded.m_profile = std::move(m_profile);
    loaded.m_pathName = std::move(m_pathName);
    loaded.m_selection.clear();
    loaded.m_revision = m_revision + 1;  // never a revision a view has drawn before
    *this = std::move(loaded);
}

void CQuillonDoc::SetCardSize(int width, int height) {
    SetCardSize(width, height, static_cast<int>(width * int64_t(1000)), static_cast<int>(height * int64_t(1000)));
}

void CQuillonDoc::SetCardSize(int width, int height, int exactWidth, int exactHeight) {
    m_cardWidth = width;
    m_cardHeight = height;
    m_exactCardWidth = exactWidth;
    m_exactCardHeight = exactHeight;
    ++m_revision;
}

void CQuillonDoc::SetPaperSize(int width, int height) {
    m_paperWidth = width;
    m_paperHeight = height;
}

void CQuillonDoc::SetSideCount(int count) {
    m_sideCount = count;
    ++m_revision;
    // Dropping to one side forces side 1, so the back is not left as the shown side.
    if (m_sideCount < 2) SwitchSide(1);
}

void CQuillonDoc::SwitchSide(int side) {
    if (m_sideCount < 2) side = 1;
    if (side == m_currentSide) return;
    m_currentSide = side;
    m_selection.clear();
    ++m_revision;
}

void CQuillonDoc::SetBackgroundColor(int side, QRgb color) {
    (side == 2 ? m_backBackground : m_frontBackground) = color;
    ++m_revision;
}

void CQuillonDoc::MergeProfile(CElement& element) const {
    // Only text elements are merged; the dynamic_cast picks them out.
    if (dynamic_cast<CText*>(&element)) m_profile.MergeText(element.m_text);
}

void CQuillonDoc::SetShadow(QRgb color, int length) {
    m_shadowColor = color;
    m_shadowLength = length;
}

CElement* CQuillonDoc::AddElement(std::unique_ptr<CElement> element) {
    m_elements.push_back(std::move(element));
    ++m_revision;
    return m_elements.back().get();
}

std::unique_ptr<CElement> CQuillonDoc::RemoveElement(CElement* element) {
    auto it = std::find_if(m_elements.begin(), m_elements.end(),
                           [element](const auto& e) { return e.get() == element; });
    if (it == m_elements.end()) return nullptr;
    // The pointer leaves the selection first, so the selection never names an element the list no
    // longer owns.
    std::erase(m_selection, element);
    std::unique_ptr<CElement> removed = std::move(*it);
    m_elements.erase(it);
    ++m_revision;
    return removed;
}

CBkgImage* CQuillonDoc::BackgroundPicture(int side) const {
    for (const auto& element : m_elements) {
        auto* background = dynamic_cast<CBkgImage*>(element.get());
        if (background && background->m_side == side) return background;
    }
    return nullptr;
}

CBkgImage* CQuillonDoc::SetBackgroundPicture(const QImage& picture) {
    // The current side's old picture goes first; the new one is sized to the card and placed on
    // the current side.
    RemoveBackgroundPicture();
    auto background = std::make_unique<CBkgImage>(picture, m_cardWidth, m_cardHeight, m_currentSide);
    CBkgImage* result = background.get();
    // At the head of the list it is drawn first, under every other element.
    m_elements.insert(m_elements.begin(), std::move(background));
    ++m_revision;
    return result;
}

// Loops until none is left, so every background of the current side goes, even if a file held
// several.
void CQuillonDoc::RemoveBackgroundPicture() {
    while (CBkgImage* background = BackgroundPicture(m_currentSide)) RemoveElement(background);
}

void CQuillonDoc::ShiftElements(int d) {
    for (const auto& element : m_elements) {
        element->SetRect(element->GetRect().Translated(d, d));
    }
    ++m_revision;
}

void CQuillonDoc::UpdateAllViews(ViewChange change) {
    if (change == ViewChange::Design) ++m_revision;
    for (const auto& listener : m_listeners) listener();
}

}  // namespace quillon
