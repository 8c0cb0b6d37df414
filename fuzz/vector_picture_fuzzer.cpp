// Feeds arbitrary bytes to the SVG checks and renderer, at a small placed size so a run is quick.
#include "elements/VectorPicture.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);  // fonts for SVG text
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (quillon::LooksLikeVectorPicture(bytes) && quillon::VectorPictureSize(bytes))
        quillon::RenderVectorPicture(bytes, QSize(40, 30));
    return 0;
}
