#pragma once
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace quillon {

struct IndexedImage {
    std::vector<QRgb> palette;     // at most 256 opaque colours
    std::vector<uint8_t> indices;  // width x height, rows from the top
};

// Reduces a Format_RGB888 image to a palette of at most 256 colours. An image
// with no more than 256 colours keeps them exactly; any other gets a median-cut
// palette and Floyd-Steinberg dithering.
IndexedImage QuantizeColours(const QImage& rgb);

}  // namespace quillon
