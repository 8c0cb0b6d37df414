#pragma once
#include <QImage>
#include <QIODevice>

// The individual encoders behind SaveImage. Each takes an image in the format
// named, writes one complete file to `out` and returns false on a write or
// encoder failure.
namespace quillon {

// Format_RGB888.
bool EncodeBmp(const QImage& rgb, int dpi, QIODevice& out);
bool EncodeJpeg(const QImage& rgb, int dpi, int quality, QIODevice& out);
bool EncodeGif(const QImage& rgb, QIODevice& out);

// Format_RGB888, or Format_RGBA8888 for a picture with alpha. `threads` 0
// uses the machine's cores.
bool EncodePng(const QImage& image, int dpi, QIODevice& out, int threads = 0);

}  // namespace quillon
