#include "elements/graphics/TextDrawing.h"
#include "elements/graphics/GlyphCache.h"
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace quillon {

namespace {

constexpr double kUnitsPerPoint = 96.0 / 72.0;
// Text is laid out with a font of about this many pixels per logical unit,
// large enough that hinting and rounded advances play no part.
constexpr double kLayoutPixelsPerUnit = 64.0;
constexpr int kMaxLayoutPixelSize = 8192;
// Larger glyphs are filled as paths rather than kept as pictures.
constexpr double kMaxGlyphImageEm = 1024;

QFont MakeFont(const CTextFont& textFont, int pixelSize)
{
    QFont font(textFont.family.isEmpty() ? QStringLiteral("sans-serif") : textFont.family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight((textFont.style & CTextFont::Bold) ? QFont::Bold : QFont::Normal);
    font.setItalic(textFont.style & CTextFont::Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment HorizontalAlignment(int align)
{
    switch (align) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

QString WithLineSeparators(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    result.replace(QLatin1Char('\r'), QChar::LineSeparator);
    result.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return result;
}

// Adds the glyphs of one laid-out line, shifted down by dy, with their ink to `ink` (layout
// pixels), and its underline and strike-out.
void AppendLine(LaidOutText& out, QRectF& ink, const QTextLine& line, double dy, const CTextFont& textFont,
                const QFontMetricsF& metrics)
{
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const CachedGlyph glyph = CachedGlyphOutline(raw, glyphs[i]);
            if (!glyph.path.isEmpty()) {
                const QPointF origin(positions[i].x(), positions[i].y() + dy);
                ink |= glyph.bounds.translated(origin);
                out.glyphs.push_back({raw, glyphs[i], origin});
            }
        }
    }
    QPainterPath& decorations = out.decorations;
    const QRectF extent = line.naturalTextRect();
    const double baseline = line.y() + line.ascent() + dy;
    const double thickness = std::max(metrics.lineWidth(), 1.0);
    if (textFont.style & CTextFont::Underline)
        decorations.addRect(QRectF(extent.left(), baseline + metrics.underlinePos() - thickness / 2, extent.width(),
                           thickness));
    if (textFont.style & CTextFont::StrikeOut)
        decorations.addRect(QRectF(extent.left(), baseline - metrics.strikeOutPos() - thickness / 2, extent.width(),
                           thickness));
}

// More than a card can show, at any size.
constexpr qsizetype kMaxLaidOutChars = 32 * 1024;

struct LayoutKey {
    QString text;
    CTextFont font;
    double width, height;
    CStringFormat format;
    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font.family, key.font.emPoints, key.font.style, key.width, key.height,
                      key.format.align, key.format.lineAlign, key.format.vertical);
}

}  // namespace

LaidOutText LayOutText(const QString& text, const CTextFont& textFont, QSizeF size, const CStringFormat& format)
{
    LaidOutText result;
    const double emUnits = textFont.emPoints * kUnitsPerPoint;
    if (text.isEmpty() || !(emUnits > 0) || !(size.width() > 0) || !(size.height() > 0))
        return result;
    const int pixelSize = std::clamp(static_cast<int>(std::lround(emUnits * kLayoutPixelsPerUnit)), 1,
                                     kMaxLayoutPixelSize);
    const double f = pixelSize / emUnits;  // layout pixels per logical unit
    const QSizeF box = format.vertical ? size.transposed() : size;
    const double width = box.width() * f, height = box.height() * f;

    const QFont font = MakeFont(textFont, pixelSize);
    const QFontMetricsF metrics(font);
    QTextOption option(HorizontalAlignment(format.align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    // Only the head of a very long text is laid out, and only until a line no longer fits: what
    // the box cannot show is stood for by the last line's ellipsis, which keeps the text's end.
    const QString all = WithLineSeparators(text);
    const bool cut = all.size() > kMaxLaidOutChars;
    QTextLayout layout(all.left(kMaxLaidOutChars), font);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (layout.lineCount() > 1 && y > height + 1e-6)
            break;
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return result;

    // Whole lines only; the first line shows even when it does not fit.
    int visible = 0;
    while (visible < layout.lineCount()) {
        const QTextLine line = layout.lineAt(visible);
        if (visible > 0 && line.y() + line.height() > height + 1e-6)
            break;
        ++visible;
    }
    const QTextLine last = layout.lineAt(visible - 1);
    const double blockHeight = last.y() + last.height();
    const double slack = height - blockHeight;
    const double dy = format.lineAlign == 1 ? slack / 2 : format.lineAlign == 2 ? slack : 0.0;

    QRectF ink;
    for (int i = 0; i < visible - 1; ++i)
        AppendLine(result, ink, layout.lineAt(i), dy, textFont, metrics);
    if (visible < layout.lineCount() || cut) {
        // The last line shown stands for everything after it: its start and
        // the text's end, with an ellipsis in the middle. Of a long rest only as much of either
        // end is measured as could fill the line.
        QString rest = all.mid(last.textStart());
        const qsizetype ends = std::min(qsizetype(width) + 64, kMaxLaidOutChars);
        if (rest.size() > 2 * ends)
            rest = rest.left(ends) + rest.right(ends);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        QTextOption single = option;
        single.setWrapMode(QTextOption::NoWrap);
        QTextLayout trimmed(metrics.elidedText(rest, Qt::ElideMiddle, width), font);
        trimmed.setTextOption(single);
        trimmed.beginLayout();
        QTextLine line = trimmed.createLine();
        if (line.isValid()) {
            line.setLineWidth(width);
            line.setLeadingIncluded(true);
            line.setPosition(QPointF(0, last.y()));
        }
        trimmed.endLayout();
        if (line.isValid())
            AppendLine(result, ink, line, dy, textFont, metrics);
        result.overflows = true;
    } else {
        AppendLine(result, ink, last, dy, textFont, metrics);
    }

    QTransform toUnits = QTransform::fromScale(1 / f, 1 / f);
    if (format.vertical)  // turn a quarter clockwise: the first line along the right edge
        toUnits = toUnits * QTransform(0, 1, -1, 0, size.width(), 0);
    // The layout turns by quarters at most, so the bounds of the turned ink are the turned bounds.
    result.bounds = toUnits.mapRect(ink | result.decorations.boundingRect());
    result.decorations = toUnits.map(result.decorations);
    for (LaidOutText::Glyph& glyph : result.glyphs)
        glyph.origin = toUnits.map(glyph.origin);
    result.layoutToUnits = toUnits;
    result.fontPixelsPerUnit = f;
    result.emUnits = emUnits;
    result.vertical = format.vertical;
    if (!QRectF(QPointF(0, 0), size).adjusted(-1e-3, -1e-3, 1e-3, 1e-3).contains(result.bounds))
        result.overflows = true;
    return result;
}

QPainterPath LaidOutText::Outlines() const
{
    const QTransform toLayout = layoutToUnits.inverted();
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    for (const Glyph& glyph : glyphs)
        outlines.addPath(CachedGlyphOutline(glyph.font, glyph.index).path.translated(toLayout.map(glyph.origin)));
    outlines = layoutToUnits.map(outlines);
    outlines.addPath(decorations);
    return outlines;
}

namespace {

// The glyphs as text runs, one per font, in the layout's own pixels; the painter's device writes
// them with their font.
void DrawGlyphRuns(QPainter& painter, const LaidOutText& laidOut, QRgb color)
{
    const QTransform toLayout = laidOut.layoutToUnits.inverted();
    painter.save();
    painter.setTransform(laidOut.layoutToUnits * painter.transform());
    painter.setPen(QColor::fromRgba(color));
    const auto& glyphs = laidOut.glyphs;
    for (size_t first = 0; first < glyphs.size();) {
        size_t end = first;
        QList<quint32> indexes;
        QList<QPointF> positions;
        while (end < glyphs.size() && glyphs[end].font == glyphs[first].font) {
            indexes.append(glyphs[end].index);
            positions.append(toLayout.map(glyphs[end].origin));
            ++end;
        }
        QGlyphRun run;
        run.setRawFont(glyphs[first].font);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
        first = end;
    }
    painter.restore();
}

bool IsPdfDevice(QPainter& painter)
{
    return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

}  // namespace

void DrawTextInRect(QPainter& painter, const QString& text, const CTextFont& font, const QRectF& rect,
                    const CStringFormat& format, QRgb color)
{
    if (text.isEmpty())
        return;
    // Layouts are made under the lock: the raw fonts they hold share font engines, which
    // are not safe to use on two threads at once.
    static std::mutex mutex;
    static QHash<LayoutKey, LaidOutText> cache;
    const LayoutKey key{text, font, rect.width(), rect.height(), format};
    LaidOutText laidOut;
    {
        std::lock_guard lock(mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd()) {
            laidOut = *it;
        } else {
            laidOut = LayOutText(text, font, rect.size(), format);
            if (cache.size() >= 256)
                cache.clear();
            cache.insert(key, laidOut);
        }
    }
    if (laidOut.IsEmpty())
        return;
    painter.save();
    if (laidOut.overflows)
        painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    const QTransform toDevice = painter.transform();
    if (IsPdfDevice(painter)) {
        DrawGlyphRuns(painter, laidOut, color);
        if (!laidOut.decorations.isEmpty())
            painter.fillPath(laidOut.decorations, QColor::fromRgba(color));
        painter.restore();
        return;
    }
    const bool upright = !laidOut.vertical && toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 &&
                         qFuzzyCompare(toDevice.m11(), toDevice.m22()) &&
                         laidOut.emUnits * toDevice.m11() <= kMaxGlyphImageEm;
    if (upright) {
        // Glyph pictures are rendered once per font, size, colour and quarter-pixel
        // phase; large glyphs drawn as paths cost far more.
        const double scale = toDevice.m11() / laidOut.fontPixelsPerUnit;
        painter.resetTransform();
        for (const LaidOutText::Glyph& glyph : laidOut.glyphs) {
            const QPointF at = toDevice.map(glyph.origin);
            const QPointF whole(std::floor(at.x()), std::floor(at.y()));
            const GlyphImage image = CachedGlyphImage(glyph.font, glyph.index, scale, at - whole, color);
            if (!image.image.isNull())
                painter.drawImage(whole.toPoint() + image.offset, image.image);
        }
        if (!laidOut.decorations.isEmpty())
            painter.fillPath(toDevice.map(laidOut.decorations), QColor::fromRgba(color));
    } else {
        painter.fillPath(laidOut.Outlines(), QColor::fromRgba(color));
    }
    painter.restore();
}

}  // namespace quillon
