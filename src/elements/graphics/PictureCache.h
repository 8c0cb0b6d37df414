#pragma once
#include <QImage>

namespace quillon {

// A premultiplied copy of a picture for drawing, which Qt draws much faster
// than straight ARGB. Copies are kept for the last few pictures drawn, keyed
// by the picture's cache key, which changes whenever its pixels change.
QImage PremultipliedForDrawing(const QImage& picture);

}  // namespace quillon
