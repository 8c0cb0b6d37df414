#pragma once
#include <QImage>
#include <QString>

// Builders of the sample designs, templates and the benchmark card. Cards are
// 3.5 x 2 inches; coordinates are design coordinates (card corner at 50, 50).
namespace quillon {

class CQuillonDoc;

namespace samples {

// A landscape picture drawn in code, standing in for a photo.
QImage MakePhoto(int width, int height);
// The landscape with a camera's grain on every pixel, which compresses like a real photo.
QImage MakeGrainyPhoto(int width, int height);
// A round logo with a transparent surround.
QImage MakeLogo(int size);

// Front: every element kind and text option; back: all fill patterns and dash styles.
void BuildSampler(CQuillonDoc& doc);
// Finished business cards.
void BuildCorporateCard(CQuillonDoc& doc);
void BuildStudioCard(CQuillonDoc& doc);
void BuildGardenCard(CQuillonDoc& doc);
// Templates that use the merge fields.
void BuildTemplateClassic(CQuillonDoc& doc);
void BuildTemplateModern(CQuillonDoc& doc);
void BuildTemplateBold(CQuillonDoc& doc);
void BuildTemplateElegant(CQuillonDoc& doc);
// A photo over the whole card with a name, a title and a logo on it.
void BuildPhotoCard(CQuillonDoc& doc);
// A 12-megapixel photo over most of the card, and a name beside it.
void BuildLargePhotoCard(CQuillonDoc& doc);
// 200 mixed elements: every kind, gradients, hatches, ten wrapped texts, two photos.
void BuildBenchmarkCard(CQuillonDoc& doc);
// `count` elements of every kind but pictures over one side, one in twenty a wrapped text.
void BuildCrowdedCard(CQuillonDoc& doc, int count);

}  // namespace samples
}  // namespace quillon
