// Saving and loading a design that holds a 4000 x 3000 photo and 200 other elements,
// through a memory stream. Bytes processed count the picture's pixel bytes.
#include <benchmark/benchmark.h>

#include <QImage>

#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/LineElements.h"
#include "elements/PictureElements.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {

constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;
// Throughput is counted in pixel bytes at four bytes per ARGB32 pixel: 4000 x 3000 x 4 =
// 48,000,000, widened to 64 bits before multiplying. Both benchmarks divide by this figure, not by
// the size of the saved bytes.
constexpr int64_t kPixelBytes = int64_t(kPhotoWidth) * kPhotoHeight * 4;

void FillDesign(CQuillonDoc& doc) {
    QImage photo(kPhotoWidth, kPhotoHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        // Red and green wrap every 256 pixels and blue mixes x with y, so neighbouring rows hold
        // different data.
        for (int x = 0; x < kPhotoWidth; ++x) row[x] = qRgba(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF, 0xFF);
    }
    doc.AddElement(std::make_unique<CBtImage>(QPoint(60, 60), photo, 350, 200, false));
    // Four kinds are chosen in turn by i % 4, 50 of each. Positions step with i modulo 300 and
    // 150, so many elements overlap.
    for (int i = 0; i < 200; ++i) {
        const QPoint a(50 + i % 300, 50 + i % 150), b(a + QPoint(40, 20));
        switch (i % 4) {
            case 0: doc.AddElement(std::make_unique<CRectangle>(a, b)); break;
            case 1: {
                auto text = std::make_unique<CText>(a, b);
                text->m_text = "Double Click To Edit";
                doc.AddElement(std::move(text));
                break;
            }
            case 2: doc.AddElement(std::make_unique<CLine>(a, b)); break;
            default: {
                auto curve = std::make_unique<CFreehandLine>(a, b);
                // Each freehand curve gets 20 points. They climb diagonally and repeat every 7 in
                // y.
                for (int k = 0; k < 20; ++k) curve->AddPoint(QPointF(a.x() + k, a.y() + k % 7));
                doc.AddElement(std::move(curve));
            }
        }
    }
}

void BM_SaveDesign(benchmark::State& state) {
    CQuillonDoc doc;
    FillDesign(doc);
    // The document is built once before the loop, so only the serialisation is timed.
    for (auto _ : state) {
        QByteArray bytes = StoreDesignBytes(doc);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * kPixelBytes);
}

void BM_LoadDesign(benchmark::State& state) {
    CQuillonDoc source;
    FillDesign(source);
    // The bytes are saved once before the loop. Each iteration then loads them into a fresh
    // document, so elements never pile up across iterations.
    const QByteArray bytes = StoreDesignBytes(source);
    for (auto _ : state) {
        CQuillonDoc doc;
        if (!LoadDesignBytes(bytes, doc).ok) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.Elements().data());
    }
    state.SetBytesProcessed(state.iterations() * kPixelBytes);
}

BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadDesign)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
