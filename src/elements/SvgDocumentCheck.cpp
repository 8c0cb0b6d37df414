#include "elements/SvgDocumentCheck.h"

#include "elements/PictureDecoder.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace quillon {

namespace {

// The bitmap format the bytes begin like, told by their signature alone: a reader asked to find
// out would hand SVG bytes to Qt SVG, which reads the files they name.
QByteArray BitmapFormat(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    return {};
}

bool IsBitmap(QByteArray bytes) {
    const QByteArray format = BitmapFormat(bytes);
    if (format.isEmpty())
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    return size.isValid() && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

// An embedded picture must be a bitmap, told by its bytes (Qt's own loader goes by the bytes
// too, whatever media type the URI names). Qt SVG decodes what follows the last "base64,"; a
// reader of the URI's syntax, what follows the first comma: both must be a bitmap. Escapes
// (%XX) would read differently in the two, and a bitmap in base64 needs none.
bool IsEmbeddedBitmap(QStringView uri) {
    const qsizetype comma = uri.indexOf(u',');
    const qsizetype base64 = uri.lastIndexOf(QLatin1String("base64,"));
    if (comma < 0 || base64 < 0 || uri.contains(u'%'))
        return false;
    const auto decoded = [&](qsizetype from) { return QByteArray::fromBase64(uri.sliced(from).toLatin1()); };
    return IsBitmap(decoded(comma + 1)) && IsBitmap(decoded(base64 + 7));
}

// The reference an element makes (href or xlink:href), or an empty view.
QStringView Reference(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == QLatin1String("href"))
            return a.value().trimmed();
    return {};
}

// Whether a reference reads only the document's own bytes.
bool IsOwnReference(QStringView element, QStringView reference) {
    if (reference.isEmpty() || reference.startsWith(u'#'))
        return true;
    if (element == QLatin1String("a"))
        return true;  // a link is never followed while drawing
    return element == QLatin1String("image") && reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive) &&
           IsEmbeddedBitmap(reference);
}

struct Node {
    std::vector<int> children;
    QString useTarget;  // the id a <use> repeats
};

// The number of elements drawn with every <use> expanded; -1 for a <use> that repeats itself.
// Counted from the leaves up without recursion, each element once.
qint64 DrawnElements(const std::vector<Node>& nodes, const QHash<QString, int>& ids) {
    enum State : char { kNew, kOpen, kDone };
    std::vector<State> state(nodes.size(), kNew);
    std::vector<qint64> drawn(nodes.size(), 0);
    const auto dependencies = [&](int n) {
        std::vector<int> deps = nodes[size_t(n)].children;
        if (const auto target = ids.constFind(nodes[size_t(n)].useTarget); target != ids.constEnd())
            deps.push_back(*target);
        return deps;
    };
    std::vector<int> stack{0};
    while (!stack.empty()) {
        const int n = stack.back();
        if (state[size_t(n)] == kDone) {
            stack.pop_back();
            continue;
        }
        const std::vector<int> deps = dependencies(n);
        if (state[size_t(n)] == kNew) {
            state[size_t(n)] = kOpen;
            for (int d : deps) {
                if (state[size_t(d)] == kOpen)
                    return -1;
                if (state[size_t(d)] == kNew)
                    stack.push_back(d);
            }
            continue;
        }
        qint64 total = 1;
        for (int d : deps)
            total = std::min(total + drawn[size_t(d)], kMaxSvgDrawnElements + 1);
        drawn[size_t(n)] = total;
        state[size_t(n)] = kDone;
        stack.pop_back();
    }
    return drawn[0];
}

}  // namespace

bool IsAcceptableSvgDocument(const QByteArray& text) {
    QXmlStreamReader xml(text);
    std::vector<Node> nodes;
    std::vector<int> open;
    QHash<QString, int> ids;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (nodes.empty() && xml.name() != QLatin1String("svg"))
                return false;
            if (int(open.size()) >= kMaxSvgDepth || int(nodes.size()) >= kMaxSvgElements)
                return false;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView reference = Reference(attributes);
            if (!IsOwnReference(xml.name(), reference))
                return false;
            const int index = int(nodes.size());
            nodes.emplace_back();
            if (xml.name() == QLatin1String("use"))
                nodes.back().useTarget = reference.sliced(std::min<qsizetype>(1, reference.size())).toString();
            if (!open.empty())
                nodes[size_t(open.back())].children.push_back(index);
            if (const QStringView id = attributes.value(QLatin1String("id")); !id.isEmpty())
                ids.insert(id.toString(), index);
            open.push_back(index);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // <?xml-stylesheet href="..."?> makes Qt SVG read a style sheet file.
            return false;
        case QXmlStreamReader::DTD:
            // Entity declarations can expand without bound.
            if (!xml.entityDeclarations().isEmpty() || xml.text().contains(QLatin1String("<!ENTITY")))
                return false;
            break;
        default:
            break;
        }
    }
    if (nodes.empty() || xml.hasError())
        return false;
    const qint64 drawn = DrawnElements(nodes, ids);
    return drawn >= 0 && drawn <= kMaxSvgDrawnElements;
}

}  // namespace quillon
