/*
 * Builds and stores the text element. Both constructors set a shadow offset of 2 in each
 * direction. The two-point constructor also sets alignment 0, no vertical layout, colour
 * 0xFF000000 and a 12-high, weight-400 Arial Narrow font. Serialize uses one fixed field order for
 * both loading and saving, so that order is the stored layout.
 */
#include "elements/TextElement.h"

#include "core/Archive.h"
#include "core/Text.h"

namespace quillon {

namespace {
constexpr int32_t kNormalWeight = 400;
constexpr uint8_t kFfSwiss = 0x20;
constexpr int32_t kTextShadowOffset = 2;
constexpr int kSubVersionWithExtraString = 2;
}  // namespace

CText::CText() {
    m_shadowDx = kTextShadowOffset;
    m_shadowDy = kTextShadowOffset;
}

CText::CText(QPoint from, QPoint to) : CElementKind(from, to) {
    m_shadowDx = kTextShadowOffset;
    m_shadowDy = kTextShadowOffset;
    m_hAlign = 0;
    m_vAlign = 0;
    m_vertical = 0;
    m_textColor = 0xFF000000;
    m_font = LogFont{};
    m_font.faceName = "Arial Narrow";
    m_font.height = 12;
    // 400 is the normal weight; FontStyle in the drawing code counts only exactly 700 as bold.
    m_font.weight = kNormalWeight;
    m_font.pitchAndFamily = kFfSwiss;
}

// The text block (the LOGFONT members in alphabetical order), then the common block.
void CText::Serialize(CArchive& ar) {
    // Exchange both reads and writes, so moving or inserting a field here would make older data
    // load into the wrong members.
    ar.Exchange(m_hAlign);
    ar.Exchange(m_vAlign);
    ar.Exchange(m_text);
    ar.Exchange(m_vertical);
    // Only records of element sub-version 2 carry an extra string after m_vertical. It is read and
    // discarded, never written, so saving drops it.
    if (ar.IsLoading() && ar.ElementSubVersion() == kSubVersionWithExtraString) ar.ReadString();
    ar.ExchangeColor(m_textColor);
    ar.Exchange(m_font.charSet);
    ar.Exchange(m_font.clipPrecision);
    ar.Exchange(m_font.escapement);
    ar.Exchange(m_font.faceName);
    ar.Exchange(m_font.height);
    ar.Exchange(m_font.italic);
    ar.Exchange(m_font.orientation);
    ar.Exchange(m_font.outPrecision);
    ar.Exchange(m_font.pitchAndFamily);
    ar.Exchange(m_font.quality);
    ar.Exchange(m_font.strikeOut);
    ar.Exchange(m_font.underline);
    ar.Exchange(m_font.weight);
    ar.Exchange(m_font.width);
    // The limit counts characters, so a name is never cut inside one.
    if (ar.IsLoading() && m_font.faceName.size() > LogFont::kMaxFaceName)
        m_font.faceName = ToText(FromText(m_font.faceName).left(LogFont::kMaxFaceName));
    // The common block always follows the full text block, on load and on save alike.
    SerializeCommon(ar);
}

}  // namespace quillon
