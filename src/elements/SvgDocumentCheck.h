#pragma once
#include <QByteArray>

// The checks an SVG document passes before Qt SVG sees it. A picture reads nothing but its own
// bytes: every reference names an element of the same document, an embedded picture (a data:
// URI) must be a bitmap, never another SVG that could name a file of its own, and no processing
// instruction names a style sheet file. Its size once every
// <use> is expanded stays within what draws in a moment, and it has no entity declarations,
// which expand without bound.
namespace quillon {

inline constexpr int kMaxSvgDepth = 64;
inline constexpr int kMaxSvgElements = 100'000;
// Elements drawn once every <use> is followed to what it repeats.
inline constexpr qint64 kMaxSvgDrawnElements = 200'000;

bool IsAcceptableSvgDocument(const QByteArray& text);

}  // namespace quillon
