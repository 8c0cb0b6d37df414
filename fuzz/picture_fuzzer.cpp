// Feeds arbitrary bytes to the picture decoder (raster formats and metafiles).
#include "elements/PictureDecoder.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);  // fonts for metafile text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quillon::DecodePicture(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
