/*
 * Tests for the design document model and its binary file format. Expected byte streams are built
 * field by field with ByteWriter and compared with StoreDesignBytes output. Crafted, truncated and
 * damaged streams go to LoadDesignBytes to check the refusal message, any warnings, and that the
 * target document is left as it was. CurrentHeader and CurrentTail produce the leading and
 * trailing fields of the current layout, and EarlyFile produces the older layout that carries a
 * textual version. File-level tests run LoadDesignFile, SaveDesignFile, SaveDocumentAs and
 * SaveTemplateFile in a temporary directory to check path messages and what a failed save leaves
 * behind.
 */
#include "document/DesignFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <utility>

#include "core/Archive.h"
#include "document/ByteWriter.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {

// The loader's messages, compared verbatim with FileResult::message, so any change to the loader's
// wording must be mirrored here.
const QString kUnexpectedFormat = "Unexpected file format.";
const QString kEarlierVersion =
    "This file is created with an earlier version of Morvane Quillon.\nYou can open it, but after you save the "
    "file you have to use the latest version to modify your card.";
const QString kVeryOldVersion =
    "This file is created using a very old version of Morvane Quillon.\nYou can't open it directly. You need "
    "to re-create your card.";
const QString kWrongType =
    "The file has wrong format and cannot be opened this way.\nIf you are trying to open an image file, please "
    "use menu: Insert->Clipart or Background.";

// Writes two tag strings, the type tag, the format version and the header side count. The defaults
// (type "qcd", version 400, one side) are accepted as the current layout. Tests pass other tags
// for the wrong-type cases and version 200 for the older element layout.
ByteWriter CurrentHeader(const std::string& type = "qcd", int version = 400, int sides = 1) {
    ByteWriter w;
    w.str("Quillon-Archive").str("Morvane").str(type).i32(version).i32(sides);
    return w;
}

// Fields 7 to 13 of the current layout.
ByteWriter& CurrentTail(ByteWriter& w, int cardW = 350000, int cardH = 200000, int sides = 1) {
    // Background colors and shadow color are stored without alpha. The card is given in
    // hundred-thousandths of an inch, so 350000 reads back as CardWidth 350 in hundredths. The
    // writer itself is returned so a test can chain more fields or take its bytes.
    return w.u32(0x00FFFFFF).u32(0x00FFFFFF).u32(0x00C8C8C8).i32(6).i32(cardW).i32(cardH).i32(850).i32(1100).i32(
        sides);
}

// An unopenable path gives an empty array, so comparing it with saved content fails rather than
// throwing.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A design with one element of every kind, a picture among them.
void FillWithEveryKind(CQuillonDoc& doc) {
    // A half-transparent picture, used both as the background (added first, so it sits at index 0
    // and the text at index 1) and as a bitmap element.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(0x80FF0000);
    doc.AddElement(std::make_unique<CBkgImage>(picture, 350, 200, 1));
    auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(200, 100));
    text->m_text = "Ada";
    doc.AddElement(std::move(text));
    doc.AddElement(std::make_unique<CRectangle>(QPoint(60, 60), QPoint(100, 100)));
    doc.AddElement(std::make_unique<CShapeStar>(QPoint(70, 60), QPoint(100, 100)));
    doc.AddElement(std::make_unique<CLine>(QPoint(70, 60), QPoint(100, 100)));
    auto curve = std::make_unique<CClosedCurve>(QPoint(70, 60), QPoint(100, 100));
    curve->AddPoint(QPointF(70, 60));
    curve->AddPoint(QPointF(90, 95));
    doc.AddElement(std::move(curve));
    doc.AddElement(std::make_unique<CBtImage>(QPoint(60, 60), picture, 350, 200, true));
}

// The document holds colors with alpha 0xFF, while the file stores the same background as
// 0x00FFFFFF.
TEST(DesignDocument, NewDocumentHasTheDefaults) {
    CQuillonDoc doc;
    EXPECT_EQ(doc.CardWidth(), 350);
    EXPECT_EQ(doc.CardHeight(), 200);
    EXPECT_EQ(doc.ExactCardWidth(), 350000);
    EXPECT_EQ(doc.SideCount(), 1);
    EXPECT_EQ(doc.CurrentSide(), 1);
    EXPECT_EQ(doc.CurrentTool(), 100);
    EXPECT_EQ(doc.BackgroundColor(1), 0xFFFFFFFFu);
    EXPECT_EQ(doc.BackgroundColor(2), 0xFFFFFFFFu);
    EXPECT_EQ(doc.ShadowColor(), 0xFFC8C8C8u);
    EXPECT_EQ(doc.ShadowLength(), 6);
    EXPECT_EQ(doc.PaperWidth(), 850);
    EXPECT_EQ(doc.PaperHeight(), 1100);
    EXPECT_TRUE(doc.Elements().empty());
}

// A side beyond SideCount is ignored and switching to the current side keeps the selection; only a
// real switch clears it. Lowering the side count to one brings the current side back to the front.
TEST(DesignDocument, SwitchingSidesFollowsTheSideCount) {
    CQuillonDoc doc;
    CElement* rect = doc.AddElement(std::make_unique<CRectangle>());
    doc.Selection().push_back(rect);

    doc.SwitchSide(2);  // one side only: stays on the front
    EXPECT_EQ(doc.CurrentSide(), 1);
    EXPECT_EQ(doc.Selection().size(), 1u);
    doc.SwitchSide(1);  // already current
    EXPECT_EQ(doc.Selection().size(), 1u);

    doc.SetSideCount(2);
    doc.SwitchSide(2);
    EXPECT_EQ(doc.CurrentSide(), 2);
    EXPECT_TRUE(doc.Selection().empty());
    doc.SetSideCount(1);
    EXPECT_EQ(doc.CurrentSide(), 1);
}

// A second picture on the same side replaces the first rather than adding one: one rectangle plus
// the picture gives two elements, with the newest at the head, kind 121 and spanning the whole 350
// x 200 card. Each side keeps its own, and removing side 2's picture leaves side 1's.
TEST(DesignDocument, BackgroundPictureIsKeptOncePerSideAtTheHead) {
    CQuillonDoc doc;
    doc.SetSideCount(2);
    doc.AddElement(std::make_unique<CRectangle>());
    QImage picture(2, 2, QImage::Format_ARGB32);
    doc.SetBackgroundPicture(picture);
    CBkgImage* second = doc.SetBackgroundPicture(picture);
    ASSERT_EQ(doc.Elements().size(), 2u);
    EXPECT_EQ(doc.Elements().front().get(), second);
    EXPECT_EQ(second->m_kind, 121);
    EXPECT_EQ(second->GetRect(), (ElementRect{0, 0, 350, 200}));
    EXPECT_FALSE(doc.BackgroundPicture(2));
    doc.SwitchSide(2);
    EXPECT_FALSE(doc.HasBackgroundPicture());
    doc.SetBackgroundPicture(picture);
    EXPECT_EQ(doc.BackgroundPicture(2)->m_side, 2);
    doc.RemoveBackgroundPicture();
    EXPECT_FALSE(doc.BackgroundPicture(2));
    EXPECT_TRUE(doc.BackgroundPicture(1));
}

// A view keeps what it drew while the revision stays: every change of the design gives a new
// one, a design read into the document too (whose own count could match the old), and an
// update for the selection alone keeps it.
TEST(DesignDocument, EveryChangeOfTheDesignGivesANewRevision) {
    // Saved in its own scope so the later loads bring in a different design, and loading the same
    // file twice must still count as two changes.
    QTemporaryDir dir;
    const QString path = dir.filePath("one.qcd");
    {
        CQuillonDoc saved;
        saved.AddElement(std::make_unique<CRectangle>());
        ASSERT_TRUE(SaveDesignFile(path, saved).ok);
    }
    CQuillonDoc doc;
    CElement* rect = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"add", [&] { rect = doc.AddElement(std::make_unique<CRectangle>()); }},
        {"views told", [&] { rect->m_fillColor = 0xFF00FF00; doc.UpdateAllViews(); }},
        {"marked modified", [&] { doc.SetModified(); }},
        {"background", [&] { doc.SetBackgroundColor(1, 0xFF102030); }},
        {"card size", [&] { doc.SetCardSize(200, 350); }},
        {"second side", [&] { doc.SetSideCount(2); }},
        {"side shown", [&] { doc.SwitchSide(2); }},
        {"remove", [&] { doc.RemoveElement(doc.Elements().front().get()); }},
        {"read from a file", [&] { ASSERT_TRUE(LoadDesignFile(path, doc).ok); }},
        {"read again", [&] { ASSERT_TRUE(LoadDesignFile(path, doc).ok); }},
    };
    // Each step must strictly raise Revision. The step's name is streamed so a failure names which
    // change did not count.
    for (const auto& [name, change] : changes) {
        const std::uint64_t before = doc.Revision();
        change();
        EXPECT_GT(doc.Revision(), before) << name;
    }
    // A selection-only update must leave the revision as it was, so views do not redraw the
    // design.
    const std::uint64_t before = doc.Revision();
    doc.Selection().push_back(doc.Elements().front().get());
    doc.UpdateAllViews(CQuillonDoc::ViewChange::Selection);
    EXPECT_EQ(doc.Revision(), before);
}

// An empty design is the header, an element count of zero as 16 bits, then the tail, with nothing
// in between.
TEST(DesignFile, EmptyDesignIsStoredFieldByField) {
    CQuillonDoc doc;
    ByteWriter expected = CurrentHeader();
    expected.u16(0);
    CurrentTail(expected);
    EXPECT_EQ(StoreDesignBytes(doc).toHex(' '), expected.bytes.toHex(' '));
}

// The constructor orders the corners, giving 50,50 to 150,100. The file holds them relative to the
// card corner at 50,50, so 50-50=0 and 150-50=100 give 0,0,100,50.
TEST(DesignFile, RectanglesAreStoredRelativeToTheCardCorner) {
    CQuillonDoc doc;
    doc.AddElement(std::make_unique<CRectangle>(QPoint(150, 100), QPoint(50, 50)));
    ByteWriter expected = CurrentHeader();
    expected.u16(1).newClass("CRectangle");
    // Line black, fill white, pattern blue (0x00BBGGRR), dash, rectangle, reserved,
    // width 1, rotation, pattern 1, no-fill, transparency, shadow block, side.
    expected.u32(0).u32(0x00FFFFFF).u32(0x00FF0000).i32(0).i32(0).i32(0).i32(100).i32(50);
    expected.i32(0).i32(1).i32(0).i32(1).i32(0).u8(255);
    expected.i32(0).u32(0x00808080).i32(128).i32(3).i32(3).i32(2).i32(1);
    CurrentTail(expected);
    EXPECT_EQ(StoreDesignBytes(doc).toHex(' '), expected.bytes.toHex(' '));
    // Writing shifts coordinates only in the stream; the element itself must keep its on-screen
    // rectangle.
    EXPECT_EQ(doc.Elements()[0]->GetRect(), (ElementRect{50, 50, 150, 100})) << "moved back after writing";

    CQuillonDoc loaded;
    ASSERT_TRUE(LoadDesignBytes(expected.bytes, loaded).ok);
    EXPECT_EQ(loaded.Elements()[0]->GetRect(), (ElementRect{50, 50, 150, 100}));
    // Loading adds the 50 back and the class name "CRectangle" maps to kind 102.
    EXPECT_EQ(loaded.Elements()[0]->m_kind, 102);
}

// Storing the loaded copy again must give identical bytes, which catches any field that is read
// but not kept.
TEST(DesignFile, EveryKindSurvivesSaveAndLoad) {
    CQuillonDoc doc;
    FillWithEveryKind(doc);
    doc.SetSideCount(2);
    doc.SetBackgroundColor(2, 0xFF123456);
    doc.SetPaperSize(1169, 827);
    const QByteArray bytes = StoreDesignBytes(doc);
    CQuillonDoc loaded;
    const FileResult result = LoadDesignBytes(bytes, loaded);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.warnings.isEmpty());
    EXPECT_EQ(loaded.Elements().size(), doc.Elements().size());
    EXPECT_EQ(loaded.SideCount(), 2);
    EXPECT_EQ(loaded.BackgroundColor(2), 0xFF123456u);
    EXPECT_EQ(loaded.PaperWidth(), 1169);
    EXPECT_EQ(StoreDesignBytes(loaded), bytes);
}

// Names of many scripts, typed on the card, come back exactly; each is stored in the wide form.
TEST(DesignFile, TextsOfEveryScriptSurviveSaveAndLoad) {
    // Text outside a single-byte code page is stored wide, and the font face name takes the same
    // path.
    const char* const scripts[] = {"Łukasz Żółw, Łódź", "Antonín Dvořák", "Şükrü Ağaoğlu, İstanbul",
                                   "Αθηνά Παπαδοπούλου", "Улица Пушкина, Москва", "山田太郎 東京都",
                                   "مرحبا بالعالم", "Nguyễn Văn Đức", "Þórður Ægisson", "€ 100 😀"};
    CQuillonDoc doc;
    for (const char* script : scripts) {
        auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(200, 100));
        text->m_text = script;
        text->m_font.faceName = "Noto Sans ₂";
        doc.AddElement(std::move(text));
    }
    const QByteArray bytes = StoreDesignBytes(doc);
    CQuillonDoc loaded;
    ASSERT_TRUE(LoadDesignBytes(bytes, loaded).ok);
    ASSERT_EQ(loaded.Elements().size(), std::size(scripts));
    for (std::size_t i = 0; i < std::size(scripts); ++i) {
        EXPECT_EQ(loaded.Elements()[i]->m_text, scripts[i]);
        EXPECT_EQ(loaded.Elements()[i]->m_font.faceName, "Noto Sans ₂");
    }
    EXPECT_EQ(StoreDesignBytes(loaded), bytes);
}

// A design whose texts Windows-1252 holds is written exactly as before: 8-bit strings, the same bytes.
TEST(DesignFile, AWindows1252DesignSavesByteForByteAsBefore) {
    CQuillonDoc doc;
    FillWithEveryKind(doc);
    static_cast<CText*>(doc.Elements()[1].get())->m_text = "Caf\u00e9 \u20ac\u2030 na\u00efve \u0160\u0081";
    const QByteArray bytes = StoreDesignBytes(doc);
    // A one-byte length of 16, one per character, followed by the 8-bit form of each character.
    EXPECT_TRUE(bytes.contains(QByteArray("\x10" "Caf\xE9 \x80\x89 na\xEFve \x8A\x81")));
    // The three-byte marker that opens a wide string must not appear anywhere in the file.
    EXPECT_FALSE(bytes.contains(QByteArray("\xFF\xFE\xFF")));
    CQuillonDoc loaded;
    ASSERT_TRUE(LoadDesignBytes(bytes, loaded).ok);
    EXPECT_EQ(StoreDesignBytes(loaded), bytes);

    // Every sample under the folder named by QUILLON_RESOURCES must load and store back unchanged;
    // an unset variable or empty folder makes the loop run zero times.
    for (const QString& sample : QDir(qEnvironmentVariable("QUILLON_RESOURCES") + "/Samples").entryList({"*.qcd"})) {
        const QByteArray shipped = FileBytes(qEnvironmentVariable("QUILLON_RESOURCES") + "/Samples/" + sample);
        CQuillonDoc opened;
        ASSERT_TRUE(LoadDesignBytes(shipped, opened).ok) << sample.toStdString();
        EXPECT_EQ(StoreDesignBytes(opened), shipped) << sample.toStdString();
    }
}

// A damaged wide string is refused as a damaged file, and the open design stays as it was.
TEST(DesignFile, DamagedWideStringsAreRefused) {
    CQuillonDoc source;
    auto text = std::make_unique<CText>(QPoint(60, 60), QPoint(200, 100));
    text->m_text = "ŁŁ";
    source.AddElement(std::move(text));
    const QByteArray good = StoreDesignBytes(source);
    // The wide form of the two-character text: marker, count 2, then two UTF-16 units. It must
    // occur exactly once so the replacement below hits only this string.
    const QByteArray wide = ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0x141).u16(0x141).bytes;
    ASSERT_EQ(good.count(wide), 1);
    // A high surrogate followed by an ordinary unit, and an unpaired low surrogate; both are
    // invalid UTF-16.
    for (const QByteArray& damaged : {ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0xD800).u16(0x141).bytes,
                                      ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0x141).u16(0xDFFF).bytes}) {
        CQuillonDoc doc;
        // Changing the card first makes any partly applied load visible in the width check.
        doc.SetCardSize(200, 300);
        const FileResult result = LoadDesignBytes(QByteArray(good).replace(wide, damaged), doc);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, kUnexpectedFormat);
        EXPECT_TRUE(doc.Elements().empty());
        EXPECT_EQ(doc.CardWidth(), 200);
    }
}

// Version 200 ends each element with an unused int and the side, and has no shadow block. The
// shadow fields get defaults (0x808080, alpha 128, extra 2), while shadowDx differs by kind: 2 for
// text and 3 for the rectangle. The stored card size 350 x 200 in whole hundredths becomes 350000
// x 200000.
TEST(DesignFile, Version200ReadsItsLayoutAndWholeHundredths) {
    ByteWriter w = CurrentHeader("qcd", 200, 2);
    w.u16(2).newClass("CText");
    w.i32(0).i32(0).str("Hi").i32(0).u32(0);                                  // text block
    w.u8(0).u8(0).i32(0).str("Arial").i32(12).u8(0).i32(0).u8(0).u8(0x20).u8(0).u8(0).u8(0).i32(400).i32(0);
    // The fields common to every element, with transparency 180 in the last byte.
    w.u32(0).u32(0).u32(0).i32(0).i32(0).i32(0).i32(100).i32(50).i32(0).i32(1).i32(0).i32(1).i32(0).u8(180);
    w.i32(-1).i32(2);  // the unused value, then the side
    w.newClass("CRectangle");
    w.u32(0).u32(0).u32(0).i32(0).i32(10).i32(10).i32(20).i32(20).i32(0).i32(1).i32(0).i32(1).i32(0).u8(255);
    w.i32(-1).i32(1);
    CurrentTail(w, 350, 200, 2);

    CQuillonDoc doc;
    ASSERT_TRUE(LoadDesignBytes(w.bytes, doc).ok);
    EXPECT_EQ(doc.FormatVersion(), 200);
    EXPECT_EQ(doc.CardWidth(), 350);
    EXPECT_EQ(doc.ExactCardWidth(), 350000);
    EXPECT_EQ(doc.ExactCardHeight(), 200000);
    ASSERT_EQ(doc.Elements().size(), 2u);
    const CElement& text = *doc.Elements()[0];
    EXPECT_EQ(text.m_side, 2);
    EXPECT_EQ(text.m_transparency, 180);
    EXPECT_EQ(text.m_text, "Hi");
    for (const auto& e : doc.Elements()) {
        EXPECT_EQ(e->m_shadow, 0);
        EXPECT_EQ(e->m_shadowColor, 0x00808080u);
        EXPECT_EQ(e->m_shadowAlpha, 128);
        EXPECT_EQ(e->m_shadowExtra, 2);
    }
    EXPECT_EQ(text.m_shadowDx, 2);
    EXPECT_EQ(doc.Elements()[1]->m_shadowDx, 3);
    // Stored 10,10,20,20 plus the card-corner offset of 50 gives 60,60,70,70.
    EXPECT_EQ(doc.Elements()[1]->GetRect(), (ElementRect{60, 60, 70, 70}));
}

TEST(DesignFile, LargeStoredCardSizeIsTheExactSize) {
    // 85 x 54 mm in hundred-thousandths of an inch.
    ByteWriter w = CurrentHeader("qcd", 200);
    w.u16(0);
    CurrentTail(w, 334646, 212598);
    CQuillonDoc doc;
    ASSERT_TRUE(LoadDesignBytes(w.bytes, doc).ok);
    // 334646 is 334.646 hundredths, rounded to 335; 212598 rounds to 213.
    EXPECT_EQ(doc.CardWidth(), 335);
    EXPECT_EQ(doc.CardHeight(), 213);
    EXPECT_EQ(doc.ExactCardWidth(), 334646);
    EXPECT_EQ(doc.ExactCardHeight(), 212598);
}

// The early layout has four strings with the version as text, one circle without side or shadow
// fields, an unused int, then background, shadow color, shadow length and card size in hundredths.
// It has no paper size or side count, so those keep their defaults.
ByteWriter EarlyFile(const std::string& versionText) {
    ByteWriter w;
    w.str("Quillons").str("Morvane Ltd").str("card").str(versionText);
    w.u16(1).newClass("CCircle");
    w.u32(0x000000FF).u32(0).u32(0).i32(0).i32(0).i32(0).i32(30).i32(40).i32(5).i32(2).i32(0).i32(1).i32(0);
    w.i32(-7);                                                // unused
    w.u32(0x00336699).u32(0x00808080).i32(4).i32(300).i32(150);  // background, shadow, length, card
    return w;
}

TEST(DesignFile, EarlyVersionOpensWithAWarning) {
    CQuillonDoc doc;
    // The version text " 1.2.0 ", spaces included, is read as format version 120.
    const FileResult result = LoadDesignBytes(EarlyFile(" 1.2.0 ").bytes, doc);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(result.warnings, QStringList{kEarlierVersion});
    EXPECT_EQ(doc.FormatVersion(), 120);
    // Stored 0x00336699 swaps its red and blue bytes and gains alpha 0xFF, and the one stored
    // color fills both sides.
    EXPECT_EQ(doc.BackgroundColor(1), 0xFF996633u);
    EXPECT_EQ(doc.BackgroundColor(2), 0xFF996633u);
    EXPECT_EQ(doc.ShadowLength(), 4);
    EXPECT_EQ(doc.CardWidth(), 300);
    EXPECT_EQ(doc.ExactCardHeight(), 150000);
    EXPECT_EQ(doc.PaperWidth(), 850);
    EXPECT_EQ(doc.SideCount(), 1);
    const CElement& circle = *doc.Elements().at(0);
    EXPECT_EQ(circle.m_kind, 103);
    EXPECT_EQ(circle.m_lineColor, 0xFFFF0000u);
    EXPECT_EQ(circle.m_reserved, 5);
    EXPECT_EQ(circle.m_transparency, 255);
    EXPECT_EQ(circle.m_side, 1);
    EXPECT_EQ(circle.m_shadowDx, 3);
    EXPECT_EQ(circle.GetRect(), (ElementRect{50, 50, 80, 90}));
}

// Dropping the last six bytes cuts into the card size after the version check has passed, so its
// warning stays in the result alongside the failure.
TEST(DesignFile, EarlyVersionWarningStandsWhenTheFileThenFails) {
    const QByteArray whole = EarlyFile(" 1.2.0 ").bytes;
    CQuillonDoc doc;
    const FileResult result = LoadDesignBytes(whole.left(whole.size() - 6), doc);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, kUnexpectedFormat);
    EXPECT_EQ(result.warnings, QStringList{kEarlierVersion});
}

// Each refusal is matched with the message it must give. "qcx" at the end is the one type tag
// besides "qcd" that must open.
TEST(DesignFile, HeaderChecksRefuseWithTheirMessages) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    ByteWriter qcx = CurrentHeader("qcx");
    qcx.u16(0);
    CurrentTail(qcx);
    ByteWriter bmp = CurrentHeader("bmp");
    bmp.u16(0);
    CurrentTail(bmp);
    const Case cases[] = {
        {"very old version", EarlyFile("1.0.0").bytes, kVeryOldVersion},
        {"wrong type tag", bmp.bytes, kWrongType},
        {"type tag is case-sensitive", [] {
             ByteWriter w = CurrentHeader("QCD");
             w.u16(0);
             return CurrentTail(w).bytes;
         }(),
         kWrongType},
        {"not a design at all", QByteArray("\x89PNG\r\n\x1a\n", 8), kUnexpectedFormat},
        {"unknown element class", [] {
             ByteWriter w = CurrentHeader();
             return w.u16(1).newClass("CGroup").bytes;
         }(),
         kUnexpectedFormat},
        {"impossible string length", ByteWriter().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(~0ull).bytes,
         "Failed to open document."},
    };
    for (const Case& c : cases) {
        CQuillonDoc doc;
        const FileResult result = LoadDesignBytes(c.bytes, doc);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
    }
    CQuillonDoc doc;
    EXPECT_TRUE(LoadDesignBytes(qcx.bytes, doc).ok);
}

// Every proper prefix, from one byte to one short of the whole, must be refused with the format
// message. The document's element and card size must survive all of them. ASSERT stops at the
// first failing length instead of reporting every one.
TEST(DesignFile, TruncationAnywhereIsRefusedAndLeavesTheDocument) {
    CQuillonDoc source;
    FillWithEveryKind(source);
    const QByteArray bytes = StoreDesignBytes(source);

    CQuillonDoc doc;
    doc.AddElement(std::make_unique<CRectangle>(QPoint(1, 2), QPoint(3, 4)));
    doc.SetCardSize(200, 300);
    for (qsizetype n = 1; n < bytes.size(); ++n) {
        const FileResult result = LoadDesignBytes(bytes.left(n), doc);
        ASSERT_FALSE(result.ok) << n;
        ASSERT_EQ(result.message, kUnexpectedFormat) << n;
    }
    ASSERT_EQ(doc.Elements().size(), 1u);
    EXPECT_EQ(doc.Elements()[0]->GetRect(), (ElementRect{1, 2, 3, 4}));
    EXPECT_EQ(doc.CardWidth(), 200);
}

TEST(DesignFile, ExtremeStoredValuesStayDefined) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    ByteWriter w = CurrentHeader();
    w.u16(2).newClass("CRectangle");
    // Corners at the 32-bit extremes and a 45-degree rotation.
    w.u32(0).u32(0).u32(0).i32(0).i32(kMin).i32(kMin).i32(kMax).i32(kMax).i32(0).i32(1).i32(45).i32(1).i32(0).u8(255);
    w.i32(0).u32(0).i32(0).i32(0).i32(0).i32(0).i32(1);
    w.newClass("CClosedCurve");
    w.u32(0).u32(0).u32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(1).i32(0).u8(255);
    w.i32(0).u32(0).i32(0).i32(0).i32(0).i32(0).i32(1);
    // Three curve points made of NaN, ±3e38 and infinity.
    w.i32(3).f32(std::numeric_limits<float>::quiet_NaN()).f32(3e38f).f32(-3e38f).f32(std::numeric_limits<float>::infinity()).f32(1).f32(2);
    CurrentTail(w);

    CQuillonDoc doc;
    ASSERT_TRUE(LoadDesignBytes(w.bytes, doc).ok);
    CElement& rect = *doc.Elements()[0];
    // kMin plus 50 gives kMin+50, while kMax plus 50 wraps to kMin+49.
    EXPECT_EQ(rect.GetRect(), (ElementRect{kMin + 50, kMin + 50, kMin + 49, kMin + 49}))
        << "the +50 shift wraps like the stored 32-bit values";
    // Subtracting 50 on write wraps back, so the stored integers come out as read.
    EXPECT_EQ(StoreDesignBytes(doc), w.bytes) << "stored back unchanged";
    // The geometry of such an element must stay defined (the sanitizer build checks).
    rect.HitTest(QPoint(0, 0));
    CElement::RotatedBounds({kMin, kMin, kMax, kMax}, 45);
    EXPECT_EQ(rect.PlacementOrigin({3, 3, 1e30f, 0, 0, 1e30f, kMax, kMax}).x(), kMax);
    static_cast<CClosedCurve&>(*doc.Elements()[1]).RecomputeBounds();
}

// Counts and sizes no design can have are refused before anything is sized by them (a side count
// of 2^31-1 made an export allocate past 4 GB).
TEST(DesignFile, ImpossibleCountsAndSizesAreRefused) {
    // Builds a current header with the given side count, no elements, then a tail with the chosen
    // card size, paper size and side count.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const auto design = [](int headerSides, int cardW, int cardH, int paperW, int paperH, int sides) {
        ByteWriter w = CurrentHeader("qcd", 400, headerSides);
        w.u16(0).u32(0x00FFFFFF).u32(0x00FFFFFF).u32(0x00C8C8C8).i32(6);
        return w.i32(cardW).i32(cardH).i32(paperW).i32(paperH).i32(sides).bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"side count 2^31-1", design(kMax, 350000, 200000, 850, 1100, kMax)},
        {"side count 0", design(1, 350000, 200000, 850, 1100, 0)},
        {"side count 3", design(1, 350000, 200000, 850, 1100, 3)},
        {"a card of 21,000 inches", design(1, kMax, kMax, 850, 1100, 1)},
        {"a card of no width", design(1, 0, 200, 850, 1100, 1)},
        {"a negative card", design(1, -350, 200, 850, 1100, 1)},
        {"a negative paper", design(1, 350000, 200000, -850, 1100, 1)},
        {"a paper of 21 million inches", design(1, 350000, 200000, 850, kMax, 1)},
    };
    for (const auto& c : cases) {
        CQuillonDoc doc;
        const FileResult result = LoadDesignBytes(c.bytes, doc);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.message, kUnexpectedFormat) << c.what;
    }
    CQuillonDoc doc;
    // Two sides with a card of 2500 x 2500 and paper of 10000 x 10000 are the largest values that
    // must still open.
    EXPECT_TRUE(LoadDesignBytes(design(2, 2500, 2500, 10000, 10000, 2), doc).ok) << "the largest sizes stay";
}

// A zero-byte file resets the document to a new design: the 10 x 10 card goes back to 350 and the
// rectangle is dropped.
TEST(DesignFile, EmptyFileOpensAsANewDesign) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.qcd");
    QFile(path).open(QIODevice::WriteOnly);
    CQuillonDoc doc;
    doc.SetCardSize(10, 10);
    doc.AddElement(std::make_unique<CRectangle>());
    EXPECT_TRUE(LoadDesignFile(path, doc).ok);
    EXPECT_EQ(doc.CardWidth(), 350);
    EXPECT_TRUE(doc.Elements().empty());
}

// A missing file, a directory opened as a file, and a save into a folder that does not exist each
// give a message with the path.
TEST(DesignFile, FileErrorsNameThePath) {
    QTemporaryDir dir;
    CQuillonDoc doc;
    const QString missing = dir.filePath("missing.qcd");
    EXPECT_EQ(LoadDesignFile(missing, doc).message, missing + " was not found.");
    EXPECT_EQ(LoadDesignFile(dir.path(), doc).message, "Access to " + dir.path() + " was denied.");
    const QString noFolder = dir.filePath("no/such/card.qcd");
    EXPECT_EQ(SaveDesignFile(noFolder, doc).message, noFolder + " contains an incorrect path.");
}

// Writes part of its body and then fails, as a full disk would.
class CFailingElement : public CElementKind<CFailingElement> {
public:
    // Stored under the rectangle's name and kind; Serialize writes four bytes and then throws.
    static constexpr const char* kClassName = "CRectangle";
    static constexpr int16_t kKind = 102;
    void Serialize(CArchive& ar) override {
        ar.WriteInt32(1);
        throw CArchiveException(CArchiveException::kGeneric, "write failed");
    }
};

// After a successful SaveDocumentAs the path becomes the document's. A failed save under a new
// name creates no file and keeps the old path and the modified flag. A failed save over the
// existing file keeps its bytes, leaves no other file in the folder, and returns the rectangle to
// 60,60,90,90 despite the exception thrown during writing.
TEST(DesignFile, FailedSaveKeepsTheOldFileAndTheDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.qcd");
    CQuillonDoc doc;
    doc.AddElement(std::make_unique<CRectangle>(QPoint(60, 60), QPoint(90, 90)));
    const FileResult first = SaveDocumentAs(path, doc);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(doc.PathName(), path);
    const QByteArray before = FileBytes(path);

    doc.SetModified();
    doc.AddElement(std::make_unique<CFailingElement>());
    const FileResult failed = SaveDocumentAs(dir.filePath("other.qcd"), doc);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, "Failed to save document.");
    EXPECT_FALSE(QFile::exists(dir.filePath("other.qcd")));
    EXPECT_EQ(doc.PathName(), path);
    EXPECT_TRUE(doc.IsModified());

    EXPECT_FALSE(SaveDesignFile(path, doc).ok);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"card.qcd"}) << "no temporary file left";
    EXPECT_EQ(doc.Elements()[0]->GetRect(), (ElementRect{60, 60, 90, 90}));
}

// A template leaves out both sides' background pictures but keeps the two sides. The document's
// own list keeps the same element pointers in the same order.
TEST(DesignFile, TemplateLeavesOutBackgroundsAndKeepsTheList) {
    QTemporaryDir dir;
    CQuillonDoc doc;
    doc.SetSideCount(2);
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(0xFF00FF00);
    doc.SetBackgroundPicture(picture);
    doc.AddElement(std::make_unique<CRectangle>(QPoint(60, 60), QPoint(90, 90)));
    doc.SwitchSide(2);
    doc.SetBackgroundPicture(picture);
    std::vector<CElement*> before;
    for (const auto& e : doc.Elements()) before.push_back(e.get());

    const QString path = dir.filePath("plain.qtp");
    ASSERT_TRUE(SaveTemplateFile(path, doc).ok);
    std::vector<CElement*> after;
    for (const auto& e : doc.Elements()) after.push_back(e.get());
    EXPECT_EQ(after, before);

    CQuillonDoc loaded;
    ASSERT_TRUE(LoadDesignFile(path, loaded).ok);
    ASSERT_EQ(loaded.Elements().size(), 1u);
    EXPECT_STREQ(loaded.Elements()[0]->ClassName(), "CRectangle");
    EXPECT_EQ(loaded.SideCount(), 2);
}

}  // namespace
