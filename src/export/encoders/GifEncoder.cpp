/*
 * Writes an RGB888 image as a GIF through giflib. The image is quantised to at most 256 colours,
 * and the palette is padded with black to a power-of-two colour map. A giflib encoder is opened
 * with a callback that writes to the QIODevice. The screen descriptor, the image descriptor and
 * each row of palette indices follow.
 */
#include "export/encoders/ImageEncoders.h"

#include "export/encoders/ColourQuantizer.h"

#include <gif_lib.h>

#include <vector>

namespace quillon {

namespace {

// giflib's output callback: UserData is the device passed to EGifOpen, and the return value is the
// number of bytes written.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<QIODevice*>(gif->UserData);
    return int(out->write(reinterpret_cast<const char*>(data), length));
}

}  // namespace

// GIF89a with one global palette of at most 256 colours. GIF has no
// resolution field, so none is written.
bool EncodeGif(const QImage& rgb, QIODevice& out) {
    // GIF stores width and height in 16 bits.
    if (rgb.format() != QImage::Format_RGB888 || rgb.width() > 65535 || rgb.height() > 65535)
        return false;
    const IndexedImage indexed = QuantizeColours(rgb);

    // The smallest power of two that fits the palette, at least 2. For example, 200 colours give
    // 256, and 1 colour gives 2.
    int mapSize = 2;
    while (mapSize < int(indexed.palette.size()))
        mapSize *= 2;
    std::vector<GifColorType> colours(mapSize, GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.palette.size(); ++i)
        colours[i] = {GifByteType(qRed(indexed.palette[i])), GifByteType(qGreen(indexed.palette[i])),
                      GifByteType(qBlue(indexed.palette[i]))};

    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToDevice, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    // Colour resolution 8 and background index 0; the image descriptor covers the whole screen
    // with no local map.
    bool ok = map && EGifPutScreenDesc(gif, rgb.width(), rgb.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < rgb.height(); ++y) {
        auto* line = const_cast<GifPixelType*>(indexed.indices.data() + size_t(y) * rgb.width());
        ok = EGifPutLine(gif, line, rgb.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    // The file is closed even after an earlier failure, and the result is false if either step
    // failed.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace quillon
