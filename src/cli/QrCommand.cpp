/*
 * Adds a QR code element to a design and saves the result to the output file. The code holds
 * either the given text or a vCard built from the stored user profile. With --per-person, the
 * element also carries a mark built from the error level and the wanted size. The code is made at
 * the requested size, then placed from the card's origin at given inches or, by default, against
 * the bottom-right corner with an inset, on the chosen side.
 */
#include "app/SettingsStore.h"
#include "app/UserProfile.h"
#include "cli/Commands.h"
#include "cli/SheetOptions.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "qr/ContactVCard.h"
#include "qr/PersonQr.h"
#include "qr/QrLogo.h"

namespace quillon::cli {
namespace {
int QrUsage() {
    PrintError("usage: quillon-cli qr FILE.qcd -o OUT.qcd (--vcard [--per-person] | --text TEXT) [--side 1|2] [--left IN] "
               "[--top IN] [--size IN] [--level L|M|Q|H]");
    return kUsage;
}

// In card coordinates, where the code below scales inches by 100, so 10 is a tenth of an inch.
constexpr int kDefaultInset = 10;  // from the card's bottom-right corner
}  // namespace

int RunQr(const QStringList& args) {
    QString input, output, text;
    bool vcard = false;
    bool perPerson = false;  // each merged person's contact card, the profile's until then
    int side = 1;
    std::optional<double> left, top;
    // The default side is held in inches here and scaled back by 100 when the code is made.
    double size = kDefaultQrLogoSide / 100.0;
    QrLevel level = kDefaultQrLevel;
    bool bad = false;
    for (qsizetype i = 0; i < args.size() && !bad; ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-o" && hasValue) {
            output = args[++i];
        } else if (arg == "--vcard") {
            vcard = true;
        } else if (arg == "--per-person") {
            perPerson = true;
        } else if (arg == "--text" && hasValue) {
            text = args[++i];
            bad = text.isEmpty();
        } else if (arg == "--side" && hasValue) {
            const std::optional<int> value = ParseInt(args[++i], 1, 2);
            bad = !value;
            side = value.value_or(1);
        } else if ((arg == "--left" || arg == "--top") && hasValue) {
            const std::optional<double> value = ParseInches(args[++i], 0, 20);
            bad = !value;
            (arg == "--left" ? left : top) = value;
        } else if (arg == "--size" && hasValue) {
            const std::optional<double> value = ParseInches(args[++i], 0.01, 20);
            bad = !value;
            size = value.value_or(size);
        } else if (arg == "--level" && hasValue) {
            const QString value = args[++i].toUpper();
            // The index is cast straight to QrLevel, so this list must stay in the enumerators'
            // order: L, M, Q, H.
            const qsizetype index = QStringList{"L", "M", "Q", "H"}.indexOf(value);
            bad = index < 0;
            if (!bad)
                level = static_cast<QrLevel>(index);
        } else if (!arg.startsWith('-') && input.isEmpty()) {
            input = arg;
        } else {
            bad = true;
        }
    }
    // `vcard == !text.isEmpty()` demands exactly one of --vcard and --text. Giving both, or
    // neither, prints usage, as does --per-person without --vcard.
    if (bad || input.isEmpty() || output.isEmpty() || vcard == !text.isEmpty() || (perPerson && !vcard))
        return QrUsage();

    CQuillonDoc doc;
    if (!LoadDesignForCommand(input, doc))
        return kFailed;
    const QString data = vcard ? ContactVCard(ReadStoredProfile(CSettingsStore())) : text;
    const QrEncoding encoded = EncodeQr(data.toUtf8(), level);
    if (!encoded.code) {
        PrintError(encoded.message);
        return kFailed;
    }
    // Rounds inches to hundredths; for example, 1.234 gives 123.4 + 0.5 = 123.9, which becomes
    // 123.
    const int wanted = static_cast<int>(size * 100 + 0.5);
    QrLogo logo = MakeQrLogo(*encoded.code, QPoint(), wanted);
    if (!logo.element) {
        PrintError(logo.message);
        return kFailed;
    }
    // Placed from the card's corner; by default in its bottom-right corner.
    const int placed = logo.element->GetRect().width();
    // For example, on a card 350 wide with a code 75 wide and no --left, x = kCardOrigin + 350 -
    // 75 - 10 = kCardOrigin + 265.
    const int x = CQuillonDoc::kCardOrigin +
                  (left ? static_cast<int>(*left * 100 + 0.5) : doc.CardWidth() - placed - kDefaultInset);
    const int y = CQuillonDoc::kCardOrigin +
                  (top ? static_cast<int>(*top * 100 + 0.5) : doc.CardHeight() - placed - kDefaultInset);
    logo.element->SetRect(x, y, x + placed, y + placed);
    // Asking for side 2 on a one-sided design first makes the design two-sided, so the element has
    // a side to sit on.
    if (side == 2 && doc.SideCount() < 2)
        doc.SetSideCount(2);
    logo.element->m_side = side;
    // Without --per-person, m_reserved is left as MakeQrLogo set it.
    if (perPerson)
        logo.element->m_reserved = PersonQrMark(level, wanted);
    // After the move, `logo.element` is empty and must not be used again.
    doc.AddElement(std::move(logo.element));
    const FileResult saved = SaveDesignFile(output, doc);
    if (!saved.ok) {
        PrintError(saved.message);
        return kFailed;
    }
    return kOk;
}

}  // namespace quillon::cli
