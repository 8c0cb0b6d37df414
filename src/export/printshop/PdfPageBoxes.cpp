#include "export/printshop/PdfPageBoxes.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace quillon {

namespace {
QPDFObjectHandle Box(const QRectF& r) {
    return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(r.left(), r.top(), r.right(), r.bottom()));
}

// Qt embeds only the glyphs a document uses but names the font as if it were whole. A subset's
// name starts with a tag of six capitals and "+", which tells printing workflows not to take it
// for the installed font; the tag is made from the font's object number.
void TagEmbeddedSubsets(QPDF& document) {
    for (QPDFObjectHandle font : document.getAllObjects()) {
        if (!font.isDictionary() || !font.getKey("/Type").isNameAndEquals("/Font") ||
            !font.getKey("/Subtype").isNameAndEquals("/CIDFontType2"))
            continue;
        QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
        QPDFObjectHandle name = font.getKey("/BaseFont");
        if (!descriptor.isDictionary() || !descriptor.hasKey("/FontFile2") || !name.isName() ||
            name.getName().find('+') != std::string::npos)
            continue;
        std::string tag;
        for (int n = font.getObjectID(), i = 0; i < 6; ++i, n /= 26)
            tag += char('A' + n % 26);
        QPDFObjectHandle tagged = QPDFObjectHandle::newName("/" + tag + "+" + name.getName().substr(1));
        font.replaceKey("/BaseFont", tagged);
        descriptor.replaceKey("/FontName", tagged);
        for (QPDFObjectHandle parent : document.getAllObjects()) {
            QPDFObjectHandle descendants = parent.isDictionary() ? parent.getKey("/DescendantFonts") : parent;
            if (descendants.isArray() && descendants.getArrayNItems() > 0 &&
                descendants.getArrayItem(0).getObjGen() == font.getObjGen())
                parent.replaceKey("/BaseFont", tagged);
        }
    }
}
}  // namespace

std::variant<QByteArray, QString> WithPageBoxes(const QByteArray& pdf, const PrintShopBoxes& boxes) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("print-shop page", pdf.constData(), static_cast<size_t>(pdf.size()));
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
            QPDFObjectHandle dictionary = page.getObjectHandle();
            dictionary.replaceKey("/MediaBox", Box(boxes.media));
            dictionary.replaceKey("/BleedBox", Box(boxes.bleed));
            dictionary.replaceKey("/TrimBox", Box(boxes.trim));
            dictionary.removeKey("/CropBox");
        }
        TagEmbeddedSubsets(document);
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none);  // the streams as Qt compressed them
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
    } catch (const std::exception& e) {
        return QStringLiteral("The page boxes could not be set: %1").arg(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace quillon
