/*
 * Turns a PDF held in memory into a PDF/X-4 file. MakePdfX4 parses it with qpdf and sets the page
 * boxes. It then converts colours to CMYK against an sRGB profile stream it adds, draws crop marks
 * and tags font subsets. Identify adds the XMP metadata, the output intent holding the CMYK
 * profile and the document information, and QPDFWriter writes PDF 1.6 back to memory. Any
 * exception along the way becomes the returned message instead of the bytes.
 */
#include "export/printshop/PdfX4.h"

#include <QUuid>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <string>

#include "export/printshop/PdfCmykColours.h"
#include "export/printshop/PdfPageBoxes.h"

namespace quillon {

namespace {

const char* const kProducer = "Quillon";
const char* const kStandard = "PDF/X-4";

// Escapes &, <, > and " so a title cannot break the XML.
QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// D:YYYYMMDDHHmmSS+00'00' as the document information wants it.
std::string PdfDate(const QDateTime& t) {
    // In the Qt format, text between single quotes is literal and two quotes give one, so the tail
    // renders as +00'00' after the UTC time.
    return t.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'+00''00'''")).toStdString();
}

QByteArray Xmp(const PdfX4Settings& settings) {
    // One UTC ISO date fills the creation, modification and metadata dates.
    const QString date = settings.created.toUTC().toString(Qt::ISODate);
    // A new UUID on every call serves as both document and instance ID.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString xmp = QStringLiteral(
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\"\n"
        "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
        "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
        "    xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"\n"
        "    xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\">\n"
        "   <dc:format>application/pdf</dc:format>\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "   <xmp:CreateDate>%2</xmp:CreateDate>\n"
        "   <xmp:ModifyDate>%2</xmp:ModifyDate>\n"
        "   <xmp:MetadataDate>%2</xmp:MetadataDate>\n"
        "   <xmp:CreatorTool>%3</xmp:CreatorTool>\n"
        "   <pdf:Producer>%3</pdf:Producer>\n"
        "   <pdf:Trapped>False</pdf:Trapped>\n"
        "   <xmpMM:DocumentID>uuid:%4</xmpMM:DocumentID>\n"
        "   <xmpMM:InstanceID>uuid:%4</xmpMM:InstanceID>\n"
        "   <xmpMM:RenditionClass>default</xmpMM:RenditionClass>\n"
        "   <xmpMM:VersionID>1</xmpMM:VersionID>\n"
        "   <pdfxid:GTS_PDFXVersion>%5</pdfxid:GTS_PDFXVersion>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>");
    // The multi-argument arg substitutes %1 to %5 in one pass, so a title containing %2 is not
    // filled in again; %2 and %3 appear several times and all are replaced.
    return xmp.arg(XmlEscaped(settings.title), date, QString::fromLatin1(kProducer), id, QString::fromLatin1(kStandard))
        .toUtf8();
}

void Identify(QPDF& document, const PdfX4Settings& settings) {
    QPDFObjectHandle root = document.getRoot();
    // The metadata stream hangs from the catalogue.
    QPDFObjectHandle metadata = document.newStream(Xmp(settings).toStdString());
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    root.replaceKey("/Metadata", metadata);

    QPDFObjectHandle profile = document.newStream(settings.profile.data.toStdString());
    // /N 4: the output profile has four components, matching the CMYK the colours were converted
    // to.
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(4));
    const std::string name = settings.profile.name.toStdString();
    QPDFObjectHandle intent = QPDFObjectHandle::newDictionary();
    intent.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
    intent.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFX"));
    // Custom identifier: the condition is named by the profile's own name in /OutputCondition and
    // /Info.
    intent.replaceKey("/OutputConditionIdentifier", QPDFObjectHandle::newUnicodeString("Custom"));
    intent.replaceKey("/OutputCondition", QPDFObjectHandle::newUnicodeString(name));
    intent.replaceKey("/Info", QPDFObjectHandle::newUnicodeString(name));
    intent.replaceKey("/RegistryName", QPDFObjectHandle::newString("http://www.color.org"));
    intent.replaceKey("/DestOutputProfile", profile);
    // The intent is indirect and the only entry of /OutputIntents, replacing any the input had.
    root.replaceKey("/OutputIntents", QPDFObjectHandle::newArray({document.makeIndirectObject(intent)}));

    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    const std::string date = PdfDate(settings.created);
    // The title may hold any characters, so it is a Unicode string; the fixed ASCII values use
    // plain strings.
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(settings.title.toStdString()));
    info.replaceKey("/Creator", QPDFObjectHandle::newString(kProducer));
    info.replaceKey("/Producer", QPDFObjectHandle::newString(kProducer));
    info.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
    info.replaceKey("/ModDate", QPDFObjectHandle::newString(date));
    info.replaceKey("/Trapped", QPDFObjectHandle::newName("/False"));
    info.replaceKey("/GTS_PDFXVersion", QPDFObjectHandle::newString(kStandard));
    // The new information dictionary replaces the trailer's /Info.
    document.getTrailer().replaceKey("/Info", document.makeIndirectObject(info));
}

}  // namespace

std::variant<QByteArray, QString> MakePdfX4(const QByteArray& pdf, const PdfX4Settings& settings,
                                            const std::optional<PrintShopBoxes>& boxes) {
    const CmykConverter converter(settings.profile);
    // A profile that cannot convert is reported before any parsing.
    if (!converter.IsValid())
        return QStringLiteral("The colour profile %1 cannot convert colours.").arg(settings.profile.name);
    try {
        QPDF document;
        // qpdf warnings on the input are suppressed; only exceptions end the export.
        document.setSuppressWarnings(true);
        document.processMemoryFile("print-shop page", pdf.constData(), static_cast<size_t>(pdf.size()));
        // With boxes every page gets the same print-shop boxes; without them a page's trim is its
        // media box unless it has a trim or art box.
        if (boxes)
            SetPageBoxes(document, *boxes);
        else
            SetTrimBoxesToPages(document);
        // sRGB profile with three components, used to label pictures and shadings that stay RGB.
        QPDFObjectHandle srgb = document.newStream(SrgbProfileData().toStdString());
        srgb.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
        ConvertColoursToCmyk(document, converter, srgb);
        // Marks come after conversion, so their new content streams are appended to each page's
        // single filtered stream and are not passed through the filter.
        if (boxes)
            AddCropMarks(document, *boxes);
        TagEmbeddedSubsets(document, settings.fileKey);
        // Identification comes last, after everything that changes the content.
        Identify(document, settings);
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none);  // pictures and fonts as Qt compressed them
        // The file is written as PDF 1.6 whatever version the input had.
        writer.forcePDFVersion("1.6");
        // The trailer /ID is computed from the file's content rather than chosen at random.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
    } catch (const std::exception& e) {
        // qpdf reports unreadable input by throwing; its message is passed on.
        return QStringLiteral("The PDF/X-4 file could not be made: %1").arg(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace quillon
