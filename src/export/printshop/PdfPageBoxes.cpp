/*
 * Edits a PDF's pages for print. It sets or defaults the trim, bleed and media boxes, and appends
 * crop marks drawn in a separation colour that inks every plate. It also renames embedded TrueType
 * CID font subsets with tags taken from a hash. Each function walks all pages or all objects on
 * its own; AddCropMarks measures its lines against boxes.media.
 */
#include "export/printshop/PdfPageBoxes.h"

#include <QCryptographicHash>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <charconv>
#include <string>

namespace quillon {

namespace {

constexpr double kMarkWidthPoints = 0.25;  // the thinnest line every press shows
const char* const kRegistration = "/QuillonAll";

// QRectF's top is its smaller y, which in these bottom-up point boxes is the lower edge, so left,
// top, right, bottom are PDF's llx, lly, urx, ury.
QPDFObjectHandle Box(const QRectF& r) {
    return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(r.left(), r.top(), r.right(), r.bottom()));
}

// In the C locale's form whatever the program's locale is.
std::string Number(double v) {
    // Four fixed decimals, not trimmed: 0.25 is written 0.2500.
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 4).ptr);
}

// Ink on every plate: the tint runs from no ink to all four inks in full.
QPDFObjectHandle RegistrationColour() {
    // Tint 0.5 gives 0.5 on each of the four inks; tint 1 gives full ink on all.
    QPDFObjectHandle tint = QPDFObjectHandle::parse(
        "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >>");
    return QPDFObjectHandle::newArray(
        {QPDFObjectHandle::newName("/Separation"), QPDFObjectHandle::newName("/All"),
         QPDFObjectHandle::newName("/DeviceCMYK"), tint});
}

}  // namespace

void SetPageBoxes(QPDF& document, const PrintShopBoxes& boxes) {
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
        QPDFObjectHandle dictionary = page.getObjectHandle();
        dictionary.replaceKey("/MediaBox", Box(boxes.media));
        dictionary.replaceKey("/BleedBox", Box(boxes.bleed));
        dictionary.replaceKey("/TrimBox", Box(boxes.trim));
        dictionary.removeKey("/CropBox");
    }
}

void SetTrimBoxesToPages(QPDF& document) {
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
        QPDFObjectHandle dictionary = page.getObjectHandle();
        // Either box counts as the page's own. The media box is fetched as a copy when shared or
        // inherited, and copied again so the trim box is a separate array.
        if (!dictionary.hasKey("/TrimBox") && !dictionary.hasKey("/ArtBox"))
            dictionary.replaceKey("/TrimBox", page.getMediaBox(true).shallowCopy());
    }
}

void AddCropMarks(QPDF& document, const PrintShopBoxes& boxes) {
    // With no margin beyond the bleed there is no room for marks, so nothing is drawn.
    if (boxes.media == boxes.bleed)
        return;
    // The page boxes are symmetric, so the painter's lines (y down) flip into PDF space (y up).
    std::string marks = "Q q " + std::string(kRegistration) + " CS 1 SCN " + Number(kMarkWidthPoints) + " w 0 J [] 0 d\n";
    // The leading Q closes the q put before the page's own drawing, and q then saves the default
    // state for the marks: stroke space /QuillonAll at tint 1, 0.25 pt lines, butt caps, no
    // dashes.
    for (const QLineF& line : CropMarkLines(boxes)) {
        const double h = boxes.media.height();
        // y is flipped against the media height: with h = 300, a painter point at y 10 lands at
        // 290.
        marks += Number(line.x1()) + " " + Number(h - line.y1()) + " m " + Number(line.x2()) + " " +
                 Number(h - line.y2()) + " l S\n";
    }
    marks += "Q\n";
    // One indirect colour space is shared by every page's resources.
    QPDFObjectHandle colour = document.makeIndirectObject(RegistrationColour());
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
        // The page's own drawing runs in a saved state, so that the marks start from the default one.
        page.addPageContents(document.newStream(std::string("q\n")), true);
        page.addPageContents(document.newStream(marks), false);
        // Resources are fetched with inheritance and copied if shared, so adding the colour space
        // does not change a dictionary other pages use.
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.isDictionary()) {
            resources = QPDFObjectHandle::newDictionary();
            page.getObjectHandle().replaceKey("/Resources", resources);
        }
        QPDFObjectHandle spaces = resources.getKey("/ColorSpace");
        if (!spaces.isDictionary()) {
            spaces = QPDFObjectHandle::newDictionary();
            resources.replaceKey("/ColorSpace", spaces);
        }
        // Registering under kRegistration lets the marks' CS operator find the separation.
        spaces.replaceKey(kRegistration, colour);
    }
}

// Only CIDFontType2 fonts with an embedded /FontFile2 are tagged; for each one, all objects are
// scanned again to find the Type 0 fonts that name it.
void TagEmbeddedSubsets(QPDF& document, const QString& fileKey) {
    for (QPDFObjectHandle font : document.getAllObjects()) {
        if (!font.isDictionary() || !font.getKey("/Type").isNameAndEquals("/Font") ||
            !font.getKey("/Subtype").isNameAndEquals("/CIDFontType2"))
            continue;
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        QPDFObjectHandle name = font.getKey("/BaseFont");
        if (!descriptor.isDictionary() || !descriptor.getKey("/FontFile2").isStream() || !name.isName())
            continue;
        // getName() includes the leading slash; an existing prefix whose seventh character is '+'
        // is dropped, so retagging replaces a tag rather than stacking one.
        std::string base = name.getName().substr(1);
        if (base.size() > 7 && base[6] == '+')
            base = base.substr(7);
        // The tag depends on the file key, the bare name and the decoded font program, so another
        // file or another glyph set gives another tag.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(fileKey.toUtf8());
        hash.addData(QByteArray::fromStdString(base));
        const std::shared_ptr<Buffer> program = descriptor.getKey("/FontFile2").getStreamData(qpdf_dl_generalized);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(program->getBuffer()),
                                    static_cast<qsizetype>(program->getSize())));
        const QByteArray digest = hash.result();
        std::string tag;
        // Each of the first six digest bytes maps to a capital: a byte of 28 gives 28 % 26 = 2, so
        // 'C'.
        for (int i = 0; i < 6; ++i)
            tag += char('A' + static_cast<unsigned char>(digest[i]) % 26);
        QPDFObjectHandle tagged = QPDFObjectHandle::newName("/" + tag + "+" + base);
        font.replaceKey("/BaseFont", tagged);
        descriptor.replaceKey("/FontName", tagged);
        // A Type 0 font's /BaseFont is kept equal to its descendant's, so every dictionary whose
        // first /DescendantFonts entry is this font is renamed too.
        for (QPDFObjectHandle parent : document.getAllObjects()) {
            QPDFObjectHandle descendants = parent.isDictionary() ? parent.getKey("/DescendantFonts") : parent;
            if (descendants.isArray() && descendants.getArrayNItems() > 0 &&
                descendants.getArrayItem(0).getObjGen() == font.getObjGen())
                parent.replaceKey("/BaseFont", tagged);
        }
    }
}

}  // namespace quillon
