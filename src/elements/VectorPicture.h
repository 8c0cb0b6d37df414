#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

// Vector pictures (SVG, and SVG compressed as .svgz) for logos and backgrounds. They are
// drawn into pixels at kVectorPictureDpi for the size they are placed at, so that a logo
// prints sharp while designs keep storing pixels. Files that could tie up the program
// (too large, too deeply nested, too many elements, a compressed file that unpacks
// without bound, a drawing beyond kMaxPictureDrawCost) or that name anything outside their
// own bytes are refused (elements/SvgDocumentCheck.h).
namespace quillon {

inline constexpr int kVectorPictureDpi = 600;

// True when the bytes are an SVG document or a gzip stream (an .svgz candidate).
bool LooksLikeVectorPicture(const QByteArray& fileBytes);

// The picture's own size in hundredths of an inch (CSS pixels at 96 per inch), or
// nothing when the file is refused or unreadable.
std::optional<QSize> VectorPictureSize(const QByteArray& fileBytes);

// The picture drawn over a placed size in hundredths of an inch, at kVectorPictureDpi
// (at most kMaxVectorPictureSide pixels a side), transparent around it; null when refused.
inline constexpr int kMaxVectorPictureSide = 5 * kVectorPictureDpi;
QImage RenderVectorPicture(const QByteArray& fileBytes, QSize placedHundredths);

}  // namespace quillon
