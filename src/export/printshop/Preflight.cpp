#include "export/printshop/Preflight.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "document/QuillonDoc.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

namespace quillon {

namespace {

constexpr double kHundredthsPerMm = 100.0 / 25.4;
constexpr int kNameLength = 30;

// The first line of a text, shortened, in quotes.
QString TextName(const CText& text) {
    QString first = FromText(text.m_text).simplified();
    if (first.size() > kNameLength)
        first = first.left(kNameLength - 3).trimmed() + "...";
    return '"' + first + '"';
}

QString PictureName(const CElement& picture, DisplayUnit unit) {
    const ElementRect& r = picture.m_rect;
    const double f = InchFactor(unit) / 100.0;
    const int origin = CQuillonDoc::kCardOrigin;
    return QStringLiteral("the picture at %1, %2%3")
        .arg((r.left - origin) * f, 0, 'f', 2)
        .arg((r.top - origin) * f, 0, 'f', 2)
        .arg(UnitSuffix(unit));
}

// Dots per inch of a picture stretched over width x height hundredths of an inch: the coarser
// direction counts.
double PlacedDpi(const QImage& picture, int width, int height) {
    if (picture.isNull() || width == 0 || height == 0)
        return kPrintDpi;
    return std::min(picture.width() * 100.0 / std::abs(width), picture.height() * 100.0 / std::abs(height));
}

// Distance in mm from the ink to the nearest trim edge; negative when the ink crosses it.
double TrimDistanceMm(const QRectF& ink, const QRectF& card) {
    const double inside = std::min({ink.left() - card.left(), ink.top() - card.top(), card.right() - ink.right(),
                                    card.bottom() - ink.bottom()});
    return inside / kHundredthsPerMm;
}

}  // namespace

std::vector<PreflightFinding> RunPreflight(const CQuillonDoc& doc, int side, DisplayUnit unit) {
    std::vector<PreflightFinding> findings;
    const int origin = CQuillonDoc::kCardOrigin;
    const QRectF card(origin, origin, doc.CardWidth(), doc.CardHeight());
    for (const auto& element : doc.Elements()) {
        const int s = element->m_side;
        if (side != 0 ? s != side : s > doc.SideCount())
            continue;
        if (const auto* text = dynamic_cast<const CText*>(element.get())) {
            const QPolygonF ink = text->InkCorners();
            if (ink.isEmpty())
                continue;
            const double mm = TrimDistanceMm(ink.boundingRect(), card);
            if (mm < kSafeTextMarginMm)
                findings.push_back({PreflightFinding::TextNearTrim, s, TextName(*text), mm});
        } else if (const auto* picture = dynamic_cast<const CBtImage*>(element.get())) {
            const double dpi = PlacedDpi(picture->m_picture, picture->m_rect.width(), picture->m_rect.height());
            if (dpi < kPrintDpi)
                findings.push_back({PreflightFinding::LowResolution, s, PictureName(*picture, unit), dpi});
        } else if (const auto* background = dynamic_cast<const CBkgImage*>(element.get())) {
            const double dpi = PlacedDpi(background->m_picture, background->m_rect.width(), background->m_rect.height());
            if (dpi < kPrintDpi)
                findings.push_back({PreflightFinding::LowResolution, s, QStringLiteral("the background picture"), dpi});
        }
    }
    return findings;
}

QString PreflightLine(const PreflightFinding& finding) {
    const QString side = finding.side == 2 ? QStringLiteral("Back") : QStringLiteral("Front");
    if (finding.kind == PreflightFinding::LowResolution)
        return QStringLiteral("%1: %2 is placed at %3 DPI; pictures print sharply from %4 DPI.")
            .arg(side, finding.name)
            .arg(std::floor(finding.value), 0, 'f', 0)
            .arg(kPrintDpi, 0, 'f', 0);
    const QString where = finding.value < 0 ? QStringLiteral("crosses the trim")
                                            : QStringLiteral("is %1 mm from the trim").arg(finding.value, 0, 'f', 1);
    return QStringLiteral("%1: the text %2 %3; keep texts %4 mm inside, the cut may stray.")
        .arg(side, finding.name, where)
        .arg(kSafeTextMarginMm, 0, 'f', 0);
}

QStringList PreflightLines(const std::vector<PreflightFinding>& findings) {
    QStringList lines;
    for (const PreflightFinding& finding : findings)
        lines << PreflightLine(finding);
    return lines;
}

}  // namespace quillon
