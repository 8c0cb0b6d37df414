#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "document/DesignFile.h"

namespace quillon {

class CElement;
class CQuillonDoc;
class CSettingsStore;
class CUserProfile;
struct NewDesignChoice;

// Builds a new design in doc from the wizard's choice: the template (scaled to the
// chosen card size, the profile merged into its texts, the shadow defaults taken from
// the settings), the card size, a background picture and the side count. A template
// that cannot be read is reported and leaves doc as it was.
FileResult NewDesignFromChoice(CQuillonDoc& doc, const NewDesignChoice& choice, const CSettingsStore& settings);

// Draws one element into the preview picture (one pixel per hundredth of an inch,
// card corner at 0, 0). Supplied by the drawing layer; without it the preview shows
// the background only.
using PreviewElementPainter = std::function<void(QImage& picture, CElement& element)>;

struct TemplatePreview {
    QImage picture;  // null when the template cannot be read or its card size is unusable
    QSize cardSize;  // the template's card size in hundredths of an inch
};

TemplatePreview RenderTemplatePreview(const QString& templatePath, const QString& backgroundPath,
                                      const CUserProfile& profile, const PreviewElementPainter& paint = {});

}  // namespace quillon
