/*
 * Builds a new design from the wizard's choice and renders template previews. NewDesignFromChoice
 * loads the template into the document and sets the chosen card size. It then scales every element
 * from the template's card size to the new one, about the card corner, and puts any background
 * picture at the head of the list. RenderTemplatePreview loads the template into a scratch
 * document with its corner at 0, 0. It then paints the background and the current side's elements
 * into a white picture.
 */
#include "document/NewDesign.h"

#include <QPainter>

#include "app/SettingsStore.h"
#include "document/QuillonDoc.h"
#include "elements/Numeric.h"
#include "elements/PictureDecoder.h"
#include "elements/PictureFiles.h"
#include "elements/PictureElements.h"
#include "wizard/NewDesignChoice.h"

namespace quillon {

namespace {

// The largest preview picture side in pixels (100 inches); a template claiming more
// gets no preview rather than an unbounded allocation.
constexpr int kMaxPreviewSide = 10000;

// Scales the distance from the card corner and adds the corner back: with scale 2, 150 becomes
// (150 - 50) x 2 + 50 = 250. The subtraction is widened to 64 bits before the float product.
int ScaleAboutCorner(int value, float scale) {
    const float scaled = static_cast<float>(int64_t(value) - CQuillonDoc::kCardOrigin) * scale;
    return WrapAdd(TruncateToInt(scaled), CQuillonDoc::kCardOrigin);
}

// Scales every element about the card's corner and fills its merge fields. Curves are
// resized so that their points scale with the rectangle.
void FitTemplate(CQuillonDoc& doc, int templateWidth, int templateHeight) {
    // A template side of zero or less leaves that axis unscaled; a 350-wide template on a 700-wide
    // card gives sx 2.
    const float sx = templateWidth > 0 ? static_cast<float>(doc.CardWidth()) / static_cast<float>(templateWidth) : 1.0f;
    const float sy =
        templateHeight > 0 ? static_cast<float>(doc.CardHeight()) / static_cast<float>(templateHeight) : 1.0f;
    for (const auto& element : doc.Elements()) {
        const ElementRect r = element->GetRect();
        element->ResizeRect(ScaleAboutCorner(r.left, sx), ScaleAboutCorner(r.top, sy), ScaleAboutCorner(r.right, sx),
                            ScaleAboutCorner(r.bottom, sy));
        doc.MergeProfile(*element);
    }
}

}  // namespace

FileResult NewDesignFromChoice(CQuillonDoc& doc, const NewDesignChoice& choice, const CSettingsStore& settings) {
    // A blank choice ignores any template and background paths the wizard still holds.
    const QString templatePath = choice.blank ? QString() : choice.templatePath;
    const QString backgroundPath = choice.blank ? QString() : choice.backgroundPath;
    QStringList warnings;

    int templateWidth = choice.templateWidth;
    int templateHeight = choice.templateHeight;
    if (!templatePath.isEmpty()) {
        FileResult loaded = LoadDesignFile(templatePath, doc);
        if (!loaded.ok) return loaded;
        warnings = loaded.warnings;
        doc.SetShadow(settings.ReadShadowColor(), settings.ReadShadowLength());
        // Without a template size from the wizard, the size read from the file is the one the
        // elements were laid out for. It must be taken before SetCardSize replaces it.
        if (templateWidth <= 0 || templateHeight <= 0) {
            templateWidth = doc.CardWidth();
            templateHeight = doc.CardHeight();
        }
    }

    // Inches become hundredths, and the exact size is a thousand times finer: 3.5 inches gives 350
    // and 350000.
    const float width = choice.widthInches * 100.0f;
    const float height = choice.heightInches * 100.0f;
    doc.SetCardSize(TruncateToInt(width), TruncateToInt(height), TruncateToInt(width * 1000.0f),
                    TruncateToInt(height * 1000.0f));

    // Fitting comes after SetCardSize because FitTemplate scales to the card size it reads from
    // doc.
    if (!templatePath.isEmpty()) {
        FitTemplate(doc, templateWidth, templateHeight);
        doc.SetModified();
    }
    if (!backgroundPath.isEmpty()) {
        auto background = std::make_unique<CBkgImage>(
            LoadBackgroundPicture(backgroundPath, QSize(doc.CardWidth(), doc.CardHeight())), doc.CardWidth(),
                                                      doc.CardHeight(), 1);
        // At the head of the list it is drawn first, under every template element.
        doc.Elements().insert(doc.Elements().begin(), std::move(background));
        doc.SetModified();
    }
    doc.SetSideCount(choice.twoSided ? 2 : 1);
    doc.SetCurrentTool(100);
    doc.UpdateAllViews();
    return FileResult::Success(std::move(warnings));
}

TemplatePreview RenderTemplatePreview(const QString& templatePath, const QString& backgroundPath,
                                      const CUserProfile& profile, const PreviewElementPainter& paint) {
    // A scratch document, so the caller's design is never touched by a preview.
    CQuillonDoc scratch(profile);
    if (!templatePath.isEmpty()) {
        if (!LoadDesignFile(templatePath, scratch).ok) return {};
        // The painter expects the card corner at 0, 0, as files store it.
        scratch.ShiftElements(-CQuillonDoc::kCardOrigin);
        for (const auto& element : scratch.Elements()) scratch.MergeProfile(*element);
    }
    TemplatePreview preview;
    preview.cardSize = QSize(scratch.CardWidth(), scratch.CardHeight());
    // An unusable size leaves the picture null but still reports the card size; the bound keeps a
    // damaged template from allocating a huge image.
    if (preview.cardSize.width() <= 0 || preview.cardSize.height() <= 0 ||
        preview.cardSize.width() > kMaxPreviewSide || preview.cardSize.height() > kMaxPreviewSide)
        return preview;

    preview.picture = QImage(preview.cardSize, QImage::Format_ARGB32);
    preview.picture.fill(0xFFFFFFFF);
    if (!backgroundPath.isEmpty()) {
        const QImage background = LoadPictureFile(backgroundPath);
        if (!background.isNull()) {
            QPainter painter(&preview.picture);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(preview.picture.rect(), background);
        }
    }
    if (!templatePath.isEmpty() && paint) {
        for (const auto& element : scratch.Elements())
            if (element->m_side == scratch.CurrentSide()) paint(preview.picture, *element);
    }
    return preview;
}

}  // namespace quillon
