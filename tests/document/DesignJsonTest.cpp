/*
 * Tests DesignToJson: the order of the top-level keys, and colors as hex strings with alpha as the
 * document holds it. Text comes out as UTF-8, "points" and "picture" appear only for elements that
 * have them, and pictures are summed up by a SHA-256 of their stored pixel bytes.
 */
#include "document/DesignJson.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "document/QuillonDoc.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {

TEST(DesignJson, DocumentAndElementKeys) {
    CQuillonDoc doc;
    auto text = std::make_unique<CText>(QPoint(50, 60), QPoint(150, 90));
    text->m_text = "Café";
    text->m_lineColor = 0x80102030;
    text->m_shadowColor = 0x00030201;
    doc.AddElement(std::move(text));
    const auto json = DesignToJson(doc);

    std::vector<std::string> keys;
    // items() is walked in the object's own order, so the expected list fixes the order, not just
    // the set, of keys.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected = {
        "formatVersion", "sideCount",   "currentSide",     "cardWidth",      "cardHeight",
        "exactCardWidth", "exactCardHeight", "paperWidth", "paperHeight",    "frontBackground",
        "backBackground", "shadowColor", "shadowLength",   "elements"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["shadowColor"], "0xFFC8C8C8");

    const auto& e = json["elements"][0];
    EXPECT_EQ(e["class"], "CText");
    EXPECT_EQ(e["kind"], 115);
    EXPECT_EQ(e["rect"], nlohmann::json::parse("[50,60,150,90]"));
    EXPECT_EQ(e["lineColor"], "0x80102030");
    // An element's shadow color is written with its zero alpha as held, while the document's
    // carries 0xFF.
    EXPECT_EQ(e["shadowColor"], "0x00030201") << "as held";
    EXPECT_EQ(e["text"], "Caf\xC3\xA9") << "UTF-8";
    EXPECT_EQ(e["font"]["faceName"], "Arial Narrow");
    EXPECT_EQ(e["font"]["pitchAndFamily"], 0x20);
    EXPECT_FALSE(e.contains("points"));
    EXPECT_FALSE(e.contains("picture"));
}

TEST(DesignJson, PointsReadBackExactlyAndPicturesHashTheirStoredBytes) {
    CQuillonDoc doc;
    auto curve = std::make_unique<CFreehandLine>(QPoint(0, 0), QPoint(1, 1));
    curve->AddPoint(QPointF(0.1f, 1e-7f));
    doc.AddElement(std::move(curve));
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0x80112233);
    doc.AddElement(std::make_unique<CBtImage>(QPoint(0, 0), picture, 350, 200, false));

    // Dumping and parsing again checks the values after they pass through text: each float must
    // read back as the same double.
    const auto json = nlohmann::json::parse(DesignToJson(doc).dump());
    const auto& point = json["elements"][0]["points"][0];
    EXPECT_EQ(point[0].get<double>(), static_cast<double>(0.1f));
    EXPECT_EQ(point[1].get<double>(), static_cast<double>(1e-7f));

    const auto& image = json["elements"][1];
    EXPECT_EQ(image["pixelWidth"], 1);
    EXPECT_EQ(image["hasTransparency"], 0);
    // The one ARGB pixel 0x80112233, stored as those four bytes in that order, is what the hash
    // covers.
    const QByteArray stored = QByteArray::fromHex("80112233");
    EXPECT_EQ(image["picture"]["sha256"],
              QCryptographicHash::hash(stored, QCryptographicHash::Sha256).toHex().toStdString());
    EXPECT_EQ(image["picture"]["width"], 1);
}

}  // namespace
