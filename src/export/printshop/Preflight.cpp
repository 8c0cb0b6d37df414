/*
 * Checks a card document for print problems and words them for the user. RunPreflight goes through
 * the elements of one side or of all sides. It reports fonts not installed, text near or across
 * the trim, pictures placed below kPrintDpi, shapes and lines near the trim or stopping at it, and
 * hairlines. Each PreflightFinding carries a kind, the side, a name for the element and a value in
 * mm or DPI, and PreflightLine turns it into a sentence. Positions are in hundredths of an inch,
 * converted to mm with kHundredthsPerMm.
 */
#include "export/printshop/Preflight.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/Text.h"
#include "document/QuillonDoc.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/SymbolShapes.h"
#include "elements/TextElement.h"
#include "elements/graphics/PrintablePen.h"
#include "export/printshop/BleedArtwork.h"

namespace quillon {

namespace {

// Hundredths of an inch per millimetre, about 3.937.
constexpr double kHundredthsPerMm = 100.0 / 25.4;
constexpr int kNameLength = 30;

// The first line of a text, shortened, in quotes.
QString TextName(const CText& text) {
    // simplified() turns line breaks and runs of whitespace into single spaces.
    QString first = FromText(text.m_text).simplified();
    // Longer names keep 27 characters, trimmed, plus "...", so at most 30 characters before the
    // quotes.
    if (first.size() > kNameLength)
        first = first.left(kNameLength - 3).trimmed() + "...";
    return '"' + first + '"';
}

QString KindName(const CElement& element) {
    // Anything neither picture nor line is called a shape.
    if (dynamic_cast<const CBtImage*>(&element))
        return QStringLiteral("picture");
    if (dynamic_cast<const CLine*>(&element) || dynamic_cast<const CFreehandLine*>(&element))
        return QStringLiteral("line");
    return QStringLiteral("shape");
}

QString ElementName(const CElement& element, DisplayUnit unit) {
    const ElementRect& r = element.m_rect;
    // Positions are measured from the card origin and scaled by InchFactor(unit) / 100; the min of
    // the edges handles rectangles stored right to left or bottom to top.
    const double f = InchFactor(unit) / 100.0;
    const int origin = CQuillonDoc::kCardOrigin;
    return QStringLiteral("the %1 at %2, %3%4")
        .arg(KindName(element))
        .arg((std::min(r.left, r.right) - origin) * f, 0, 'f', 2)
        .arg((std::min(r.top, r.bottom) - origin) * f, 0, 'f', 2)
        .arg(UnitSuffix(unit));
}

// Dots per inch of a picture stretched over width x height hundredths of an inch: the coarser
// direction counts.
double PlacedDpi(const QImage& picture, int width, int height) {
    // Returning kPrintDpi for an empty picture or zero size keeps it from being reported, since
    // callers test for less than kPrintDpi.
    if (picture.isNull() || width == 0 || height == 0)
        return kPrintDpi;
    // Example: 600 by 400 pixels over 200 by 200 hundredths gives 300 and 200 DPI, so 200.
    return std::min(picture.width() * 100.0 / std::abs(width), picture.height() * 100.0 / std::abs(height));
}

// Distance in mm from the ink to the nearest trim edge; negative when the ink crosses it.
double TrimDistanceMm(const QRectF& ink, const QRectF& card) {
    // The least of the four insets: ink 20 units inside the left edge and farther from the others
    // gives 20 / 3.937, about 5.1 mm.
    const double inside = std::min({ink.left() - card.left(), ink.top() - card.top(), card.right() - ink.right(),
                                    card.bottom() - ink.bottom()});
    return inside / kHundredthsPerMm;
}

// How far beyond the trim (mm) the mirrored artwork reaches on the edges it is continued over:
// the least of them.
double ContinuedReachMm(const BleedEdges& edges, const QRectF& ink, QSizeF card) {
    // Starts unbounded so that only the flagged edges set it; the caller calls it only when at
    // least one edge is flagged.
    double reach = HUGE_VAL;
    if (edges.left)
        reach = std::min(reach, -ink.left() + ink.width());
    if (edges.top)
        reach = std::min(reach, -ink.top() + ink.height());
    if (edges.right)
        reach = std::min(reach, ink.right() - card.width() + ink.width());
    if (edges.bottom)
        reach = std::min(reach, ink.bottom() - card.height() + ink.height());
    return reach / kHundredthsPerMm;
}

bool DrawsHairline(const CElement& element) {
    // Any positive width prints as set; zero or less is a hairline, and only for lines, freehand
    // lines and sun shapes.
    if (element.m_lineWidth > 0)
        return false;
    return dynamic_cast<const CLine*>(&element) || dynamic_cast<const CFreehandLine*>(&element) ||
           dynamic_cast<const CShapeSun*>(&element);
}

bool IsInstalled(const QString& family) {
    // Compared case-insensitively against every installed family; the list is fetched on each
    // call.
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&](const QString& f) { return f.compare(family, Qt::CaseInsensitive) == 0; });
}

void CheckElement(const CElement& element, int side, DisplayUnit unit, QSizeF card, double bleed,
                  std::vector<PreflightFinding>& findings) {
    // The trim here starts at 0, 0 with the card's size, the frame ContinuedReachMm also measures
    // in.
    const QRectF trim(QPointF(0, 0), card);
    const QRectF ink = ArtworkBounds(element);
    const double mm = TrimDistanceMm(ink, trim);
    const QString name = ElementName(element, unit);
    // Converted back to units to compare with kTouchingUnits: touching or crossing ink is a bleed
    // question, otherwise only the safe margin applies.
    if (mm * kHundredthsPerMm <= kTouchingUnits) {
        const BleedEdges edges = EdgesToContinue(ink, card, bleed);
        // The reported reach is capped at the bleed width in mm.
        if (edges.Any())
            findings.push_back({PreflightFinding::ContinuedIntoBleed, side, name,
                                std::min(ContinuedReachMm(edges, ink, card), bleed / kHundredthsPerMm), {}});
    } else if (mm < kSafeTextMarginMm) {
        findings.push_back({PreflightFinding::NearTrim, side, name, mm, {}});
    }
    // Hairlines are reported whatever the distance to the trim.
    if (DrawsHairline(element))
        findings.push_back({PreflightFinding::Hairline, side, name, 0, {}});
}

}  // namespace

std::vector<PreflightFinding> RunPreflight(const CQuillonDoc& doc, int side, DisplayUnit unit, double bleedMm) {
    std::vector<PreflightFinding> findings;
    const int origin = CQuillonDoc::kCardOrigin;
    const QRectF card(origin, origin, doc.CardWidth(), doc.CardHeight());
    const QSizeF cardSize(doc.CardWidth(), doc.CardHeight());
    // Bleed in hundredths of an inch for EdgesToContinue.
    const double bleed = bleedMm * kHundredthsPerMm;
    // Lowercased families already checked, so a font is reported once per run, however many texts
    // use it or however it is capitalised.
    std::set<QString> fonts;
    for (const auto& element : doc.Elements()) {
        const int s = element->m_side;
        // Side 0 checks every side up to SideCount; any other value checks only that side.
        if (side != 0 ? s != side : s > doc.SideCount())
            continue;
        if (const auto* text = dynamic_cast<const CText*>(element.get())) {
            const QString family = FromText(text->m_font.faceName);
            if (!family.isEmpty() && fonts.insert(family.toLower()).second && !IsInstalled(family))
                findings.push_back({PreflightFinding::MissingFont, s, family, 0, QFontInfo(QFont(family)).family()});
            const QPolygonF ink = text->InkCorners();
            // Text with no ink is skipped entirely.
            if (ink.isEmpty())
                continue;
            // Text is measured against the card at kCardOrigin.
            const double mm = TrimDistanceMm(ink.boundingRect(), card);
            if (mm < kSafeTextMarginMm)
                findings.push_back({PreflightFinding::TextNearTrim, s, TextName(*text), mm, {}});
        } else if (const auto* background = dynamic_cast<const CBkgImage*>(element.get())) {
            const double dpi = PlacedDpi(background->m_picture, background->m_rect.width(), background->m_rect.height());
            if (dpi < kPrintDpi)
                findings.push_back({PreflightFinding::LowResolution, s, QStringLiteral("the background picture"), dpi, {}});
        } else {
            // Every other element gets the trim and hairline checks; pictures also get the
            // resolution check.
            CheckElement(*element, s, unit, cardSize, bleed, findings);
            if (const auto* picture = dynamic_cast<const CBtImage*>(element.get())) {
                const double dpi = PlacedDpi(picture->m_picture, picture->m_rect.width(), picture->m_rect.height());
                if (dpi < kPrintDpi)
                    findings.push_back({PreflightFinding::LowResolution, s, ElementName(*picture, unit), dpi, {}});
            }
        }
    }
    return findings;
}

QString PreflightLine(const PreflightFinding& finding) {
    // Any side other than 2 is labelled Front.
    const QString side = finding.side == 2 ? QStringLiteral("Back") : QStringLiteral("Front");
    switch (finding.kind) {
    case PreflightFinding::LowResolution:
        return QStringLiteral("%1: %2 is placed at %3 DPI; pictures print sharply from %4 DPI.")
            .arg(side, finding.name)
            .arg(std::floor(finding.value), 0, 'f', 0)
            .arg(kPrintDpi, 0, 'f', 0);
    case PreflightFinding::NearTrim:
        return QStringLiteral("%1: %2 is %3 mm from the trim; keep it %4 mm inside or let it run into the bleed.")
            .arg(side, finding.name)
            .arg(finding.value, 0, 'f', 1)
            .arg(kSafeTextMarginMm, 0, 'f', 0);
    case PreflightFinding::ContinuedIntoBleed:
        return QStringLiteral("%1: %2 stops at the card's edge; it is mirrored %3 mm into the bleed.")
            .arg(side, finding.name)
            .arg(finding.value, 0, 'f', 1);
    case PreflightFinding::Hairline:
        return QStringLiteral("%1: %2 is a hairline; it prints %3 pt wide.")
            .arg(side, finding.name)
            .arg(kThinnestPrintedLinePoints, 0, 'f', 2);
    case PreflightFinding::MissingFont:
        return QStringLiteral("%1: the font %2 is not installed; %3 prints in its place.")
            .arg(side, finding.name, finding.detail);
    // TextNearTrim leaves the switch to share the wording below, which differs for text that
    // crosses.
    case PreflightFinding::TextNearTrim: break;
    }
    // A negative value means the ink crosses the trim.
    const QString where = finding.value < 0 ? QStringLiteral("crosses the trim")
                                            : QStringLiteral("is %1 mm from the trim").arg(finding.value, 0, 'f', 1);
    return QStringLiteral("%1: the text %2 %3; keep texts %4 mm inside, the cut may stray.")
        .arg(side, finding.name, where)
        .arg(kSafeTextMarginMm, 0, 'f', 0);
}

QStringList PreflightLines(const std::vector<PreflightFinding>& findings) {
    QStringList lines;
    // One line per finding, in the same order.
    for (const PreflightFinding& finding : findings)
        lines << PreflightLine(finding);
    return lines;
}

}  // namespace quillon
