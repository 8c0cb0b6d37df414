/*
 * Builds an ordered JSON description of a design: the document settings, then one object per
 * element, with colours as 0x-prefixed hex and pictures reduced to their size and a SHA-256 of
 * their pixels. Ordered JSON keeps keys in insertion order, so equal designs give equal text.
 */
#include "document/DesignJson.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <vector>

#include "core/Text.h"
#include "document/QuillonDoc.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

namespace quillon {

namespace {

using Json = nlohmann::ordered_json;

std::string Hex(uint32_t value) {
    // Eight upper-case hex digits, zero-padded: 255 gives 0x000000FF.
    return "0x" + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper().toStdString();
}

// Texts are UTF-8 already; this only makes sure the JSON gets valid UTF-8.
std::string Utf8(const std::string& text) { return FromText(text).toStdString(); }

// The hash of the pixels as the picture block stores them: rows top-down, A,R,G,B.
std::string PixelHash(const QImage& picture) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Converted only when needed, so pictures held in another format are hashed in the same ARGB32
    // layout.
    const QImage image =
        picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint32_t> row(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        // Each 0xAARRGGBB word is written big-endian, so the bytes go A, R, G, B on any machine:
        // opaque red 0xFFFF0000 hashes as FF FF 00 00. Only width*4 bytes per row are hashed, so
        // scan-line padding never counts.
        qToBigEndian<uint32_t>(image.constScanLine(y), image.width(), row.data());
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(row.data()), qsizetype(row.size() * 4)));
    }
    return hash.result().toHex().toStdString();
}

Json PictureJson(const QImage& picture) {
    // Only the size and hash are kept, so equal pixels compare equal without the JSON holding the
    // picture.
    return {{"width", picture.width()}, {"height", picture.height()}, {"sha256", PixelHash(picture)}};
}

Json FontJson(const LogFont& f) {
    return {{"faceName", Utf8(f.faceName)}, {"height", f.height},
            {"width", f.width},            {"escapement", f.escapement},
            {"orientation", f.orientation}, {"weight", f.weight},
            {"italic", f.italic},          {"underline", f.underline},
            {"strikeOut", f.strikeOut},    {"charSet", f.charSet},
            {"outPrecision", f.outPrecision}, {"clipPrecision", f.clipPrecision},
            {"quality", f.quality},        {"pitchAndFamily", f.pitchAndFamily}};
}

template <class Kind>
Json PointsJson(const CPointsElement<Kind>& curve) {
    Json points = Json::array();
    // Each point is a two-number array [x, y].
    for (const QPointF& p : curve.m_points) points.push_back({p.x(), p.y()});
    return points;
}

Json ElementJson(const CElement& e) {
    Json j;
    // The common fields come first for every element, in a fixed order; class-specific fields are
    // added after them.
    j["class"] = e.ClassName();
    j["kind"] = e.m_kind;
    j["side"] = e.m_side;
    j["rect"] = {e.m_rect.left, e.m_rect.top, e.m_rect.right, e.m_rect.bottom};
    j["lineColor"] = Hex(e.m_lineColor);
    j["fillColor"] = Hex(e.m_fillColor);
    j["patternColor"] = Hex(e.m_patternColor);
    j["textColor"] = Hex(e.m_textColor);
    j["reserved"] = e.m_reserved;
    j["lineWidth"] = e.m_lineWidth;
    j["dashStyle"] = e.m_dashStyle;
    j["fillPattern"] = e.m_fillPattern;
    j["noFill"] = e.m_noFill;
    j["rotation"] = e.m_rotation;
    j["transparency"] = e.m_transparency;
    j["shadow"] = e.m_shadow;
    j["shadowColor"] = Hex(e.m_shadowColor);
    j["shadowAlpha"] = e.m_shadowAlpha;
    j["shadowDx"] = e.m_shadowDx;
    j["shadowDy"] = e.m_shadowDy;
    j["shadowExtra"] = e.m_shadowExtra;
    j["hAlign"] = e.m_hAlign;
    j["vAlign"] = e.m_vAlign;
    j["vertical"] = e.m_vertical;
    j["text"] = Utf8(e.m_text);

    // Each test stands alone: an element matching several classes gets all their keys, and a later
    // "picture" replaces an earlier one. Only text elements carry the font.
    if (dynamic_cast<const CText*>(&e)) j["font"] = FontJson(e.m_font);
    if (auto* line = dynamic_cast<const CLine*>(&e)) j["lineType"] = line->m_lineType;
    if (auto* curve = dynamic_cast<const CFreehandLine*>(&e)) j["points"] = PointsJson(*curve);
    if (auto* curve = dynamic_cast<const CClosedCurve*>(&e)) j["points"] = PointsJson(*curve);
    if (auto* image = dynamic_cast<const CBtImage*>(&e)) {
        j["pixelWidth"] = image->m_pixelWidth;
        j["pixelHeight"] = image->m_pixelHeight;
        j["hasTransparency"] = image->m_hasTransparency;
        j["picture"] = PictureJson(image->m_picture);
    }
    if (auto* background = dynamic_cast<const CBkgImage*>(&e)) j["picture"] = PictureJson(background->m_picture);
    return j;
}

}  // namespace

Json DesignToJson(const CQuillonDoc& doc) {
    Json j;
    j["formatVersion"] = doc.FormatVersion();
    j["sideCount"] = doc.SideCount();
    j["currentSide"] = doc.CurrentSide();
    j["cardWidth"] = doc.CardWidth();
    j["cardHeight"] = doc.CardHeight();
    j["exactCardWidth"] = doc.ExactCardWidth();
    j["exactCardHeight"] = doc.ExactCardHeight();
    j["paperWidth"] = doc.PaperWidth();
    j["paperHeight"] = doc.PaperHeight();
    // Sides are numbered from 1: side 1 is the front and side 2 the back.
    j["frontBackground"] = Hex(doc.BackgroundColor(1));
    j["backBackground"] = Hex(doc.BackgroundColor(2));
    j["shadowColor"] = Hex(doc.ShadowColor());
    j["shadowLength"] = doc.ShadowLength();
    Json elements = Json::array();
    // Elements keep the document's order, so reordering them changes the JSON.
    for (const auto& element : doc.Elements()) elements.push_back(ElementJson(*element));
    j["elements"] = std::move(elements);
    return j;
}

}  // namespace quillon
