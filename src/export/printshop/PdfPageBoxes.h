#pragma once
#include <QString>

#include "export/printshop/PrintShopGeometry.h"

class QPDF;

namespace quillon {

// Sets every page's media box, bleed box and trim box to `boxes` (points from the page's lower
// left corner) and drops the crop box, so that viewers show the media box.
void SetPageBoxes(QPDF& document, const PrintShopBoxes& boxes);

// Without boxes of its own a page is cut at its edge: the trim box is the media box.
void SetTrimBoxesToPages(QPDF& document);

// Draws the crop marks of `boxes` on every page in the registration colour (/Separation /All),
// on top of everything.
void AddCropMarks(QPDF& document, const PrintShopBoxes& boxes);

// Qt embeds only the glyphs a document uses but names the font as if it were whole. A subset's
// name starts with a tag of six capitals and "+"; the tag is made from the subset's glyph data
// and `fileKey`, so that subsets of other files or with other glyphs never share one.
void TagEmbeddedSubsets(QPDF& document, const QString& fileKey);

}  // namespace quillon
