/*
 * Tests the QR path from a profile to printed pixels. ContactVCard turns a profile into vCard 3.0
 * text, and EncodeQr encodes its UTF-8 bytes. MakeQrLogo and FitQrLogo size the code as a picture
 * element, and RenderSide draws it so that zbarimg can read it back.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "export/CardRenderer.h"
#include "qr/ContactVCard.h"
#include "merge/QrDecode.h"
#include "qr/QrLogo.h"

namespace quillon {
namespace {

// The values need escaping or trimming: a semicolon and a comma in the company, a backslash in the
// title, a line break in the address and spaces around the work phone. Fields left unset must not
// appear in the vCard.
ProfileValues Profile() {
    ProfileValues v;
    const auto set = [&](ProfileField f, const char* text) { v[static_cast<std::size_t>(f)] = QString::fromUtf8(text); };
    set(ProfileField::Name, "Jörg van Dijk");
    set(ProfileField::Company, "Acme; Widgets, Inc.");
    set(ProfileField::Title, "Head of Sales\\Export");
    set(ProfileField::Address, "1 Main St\nSuite 5");
    set(ProfileField::City, "Springfield");
    set(ProfileField::State, "IL");
    set(ProfileField::WorkPhone, " +1 555 0100 ");
    set(ProfileField::Fax, "+1 555 0102");
    set(ProfileField::Email, "jorg@acme.test");
    set(ProfileField::Website, "https://acme.test");
    return v;
}

// N splits the name at its last space, family name first. Semicolons, commas, backslashes and line
// breaks are escaped, the phone is trimmed, and the empty zip and country remain as empty ADR
// parts.
TEST(QrCode, TheProfileVCardIsEscapedAndLeavesEmptyFieldsOut) {
    EXPECT_EQ(ContactVCard(Profile()),
              QString::fromUtf8("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dijk;Jörg van;;;\r\nFN:Jörg van Dijk\r\n"
                                "ORG:Acme\\; Widgets\\, Inc.\r\nTITLE:Head of Sales\\\\Export\r\n"
                                "TEL;TYPE=WORK,VOICE:+1 555 0100\r\nTEL;TYPE=FAX:+1 555 0102\r\n"
                                "EMAIL;TYPE=INTERNET:jorg@acme.test\r\nURL:https://acme.test\r\n"
                                "ADR;TYPE=WORK:;;1 Main St\\nSuite 5;Springfield;IL;;\r\nEND:VCARD\r\n"));
}

TEST(QrCode, AQrCodeOnACardDecodesAtThreeHundredDpi) {
    const QString vcard = ContactVCard(Profile());
    const QrEncoding encoded = EncodeQr(vcard.toUtf8(), QrLevel::M);
    ASSERT_TRUE(encoded.code) << encoded.message.toStdString();
    QrLogo logo = MakeQrLogo(*encoded.code, QPoint(200, 60), 130);
    ASSERT_TRUE(logo.element) << logo.message.toStdString();
    EXPECT_TRUE(logo.element->IsAtPrintGrid());

    CQuillonDoc doc;
    doc.AddElement(std::move(logo.element));
    // Page units are hundredths of an inch, so a scale of 3.0 renders at 300 DPI.
    const QImage card = RenderSide(doc, 1, 3.0);
    // Drawn without smoothing: only black and white, no grey edges.
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            ASSERT_TRUE(card.pixel(x, y) == qRgb(0, 0, 0) || card.pixel(x, y) == qRgb(255, 255, 255)) << x << "," << y;
    QTemporaryDir dir;
    const QString png = dir.path() + "/card.png";
    ASSERT_TRUE(card.save(png));
    // The decoded text must match the vCard byte for byte, accents included.
    EXPECT_EQ(test::DecodeQrFile(png).toStdString(), vcard.toStdString());
}

// FitQrLogo picks the most whole 600 DPI pixels per module whose code, padded with quiet pixels to
// whole hundredths (six pixels each), fits the wanted side. For example, 65 modules at 9 pixels
// make 585, padded to 588, which is 98 hundredths. At 10 pixels they would need 650, more than the
// 600 that 100 hundredths allow.
TEST(QrCode, ModulesAreTheLargestWholePixelsAt600DpiThatFit) {
    const struct {
        int modules, wanted, pixelsPerModule, side;
    } cases[] = {
        {29, 100, 20, 97},  // 580 pixels: the picture is 582, one more quiet pixel each side
        {33, 100, 18, 99},  // 594 pixels, a whole number of hundredths
        {33, 11, 2, 11},
        {65, 100, 9, 98},   // 585 pixels in 588
        {77, 100, 7, 90},   // a large vCard: 0.90 in where whole hundredths a module gave 0.77
        {29, 5, 1, 5},
    };
    for (const auto& c : cases) {
        const std::optional<QrLogoSize> size = FitQrLogo(c.modules, c.wanted);
        ASSERT_TRUE(size) << c.modules;
        EXPECT_EQ(size->pixelsPerModule, c.pixelsPerModule) << c.modules;
        EXPECT_EQ(size->side, c.side) << c.modules;
    }
    // Four hundredths is 24 pixels, fewer than 29 modules at one pixel each, so nothing fits. Five
    // hundredths is 30 pixels, the smallest side that does.
    EXPECT_FALSE(FitQrLogo(29, 4));
    EXPECT_EQ(SmallestQrLogo(29), 5);
}

TEST(QrCode, TextTooLongGetsAClearMessage) {
    // 1300 bytes do not fit at level H but fit at level L, so the refusal depends on the
    // error-correction level.
    const QrEncoding encoded = EncodeQr(QByteArray(1300, 'x'), QrLevel::H);
    EXPECT_FALSE(encoded.code);
    EXPECT_TRUE(encoded.message.startsWith("The text is too long for a QR code: it takes 1300 bytes"))
        << encoded.message.toStdString();
    EXPECT_TRUE(EncodeQr(QByteArray(1300, 'x'), QrLevel::L).code);
}

}  // namespace
}  // namespace quillon
