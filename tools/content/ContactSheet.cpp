// One picture of every shipped template, each side as the wizard's preview draws it
// with the example profile, for reviewing the set at a glance.
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>

#include "Generators.h"
#include "app/UserProfile.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/TextElement.h"
#include "export/CardRenderer.h"

namespace quillon::content {

namespace {
// Each template gets a 740 × 420 cell, 4 to a row, with its cards inset 10 pixels.
constexpr int kCellWidth = 740, kCellHeight = 420, kColumns = 4, kPad = 10;
}

// Templates are taken in case-insensitive name order. Each is loaded into its own document, and
// its sides are laid left to right in its cell, with the file's base name below.
bool WriteContactSheet(const QString& resources, const QString& outFile) {
    const QFileInfoList files =
        QDir(resources + "/Templates").entryInfoList({"*.qtp"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no templates in %s/Templates\n", qPrintable(resources));
        return false;
    }
    // Ceiling division: 9 templates give (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    // A grey ground keeps white cards visible against the sheet.
    sheet.fill(0xFFE4E4E4);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont label("Arial");
    label.setPixelSize(18);
    painter.setFont(label);
    for (int i = 0; i < files.size(); ++i) {
        // A new document for each template keeps elements from one file out of the next.
        CQuillonDoc doc(CUserProfile::Examples());
        const FileResult loaded = LoadDesignFile(files[i].filePath(), doc);
        if (!loaded.ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(files[i].filePath()), qPrintable(loaded.message));
            return false;
        }
        // Only text elements take the example profile, filling their text as the preview shows it.
        for (auto& element : doc.Elements()) {
            if (element->m_kind == CText::kKind)
                doc.MergeProfile(*element);
        }
        // Template 5 sits in column 1, row 1, at (750, 430).
        const QPoint cell((i % kColumns) * kCellWidth + kPad, (i / kColumns) * kCellHeight + kPad);
        int x = cell.x();
        // Sides are numbered from 1. Each is rendered at scale 1.0 and placed beside the one
        // before, with no clipping to the cell's width.
        for (int side = 1; side <= doc.SideCount(); ++side) {
            const QImage card = RenderSide(doc, side, 1.0);
            painter.drawImage(x, cell.y(), card);
            x += card.width() + kPad;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell.x(), cell.y() + 360, kCellWidth - 2 * kPad, 30), Qt::AlignLeft,
                         files[i].completeBaseName());
    }
    painter.end();
    // The format comes from the file suffix; 85 is the quality.
    if (!sheet.save(outFile, nullptr, 85)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outFile));
        return false;
    }
    return true;
}

}  // namespace quillon::content
