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
