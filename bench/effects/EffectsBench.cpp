/*
 * These benchmarks time picture effects on a fixed 4000 x 3000 synthetic photo. Each benchmark
 * hands a lambda to RunOnCopies. RunOnCopies copies the photo while timing is paused, applies the
 * lambda to the copy in place, and reports pixels as items. Lookup-table effects build their
 * tables inside the lambda, so building the table is timed too. The edge effects go through
 * ApplyPictureEffect, with the effect code and the shadow flag taken from the benchmark arguments.
 */
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRandomGenerator>
#include <utility>

#include "effects/Convolution.h"
#include "effects/PictureEffect.h"
#include "effects/PixelEffects.h"

// Effects on a 4000 x 3000 photo made in memory; items per second are pixels per second.
namespace quillon {
namespace {

const QImage& Photo() {
    // The photo is built by a static initialiser on the first call only. The generator is seeded
    // with 42, so every run times the same pixels.
    static const QImage photo = [] {
        QImage p(4000, 3000, QImage::Format_ARGB32);
        QRandomGenerator random(42);
        for (int y = 0; y < p.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x) {
                const int noise = int(random.bounded(32));
                // Alpha is 0 in the first 20 of every 500 columns (0-19, 500-519, and so on), so
                // each effect also meets transparent pixels.
                row[x] = qRgba((x / 16 + noise) & 255, (y / 12 + noise) & 255, ((x + y) / 28) & 255,
                               x % 500 < 20 ? 0 : 255);
            }
        }
        return p;
    }();
    return photo;
}

template <typename Effect>
void RunOnCopies(benchmark::State& state, Effect effect) {
    const QImage& photo = Photo();
    for (auto _ : state) {
        // The copy happens with timing paused. Each iteration then starts from the untouched photo
        // and only the effect is measured, not the copy.
        state.PauseTiming();
        QImage picture = photo.copy();
        state.ResumeTiming();
        effect(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    // Each iteration counts 4000 x 3000 = 12,000,000 pixels.
    state.SetItemsProcessed(state.iterations() * photo.width() * photo.height());
}

void BM_Brightness(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { ApplyLookupTable(p, BrightnessTable(80)); });
}
void BM_ColourBalance(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) {
        ApplyLookupTables(p, BrightnessTable(40), BrightnessTable(-30), BrightnessTable(0));
    });
}
void BM_Invert(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { ApplyLookupTable(p, InvertTable()); });
}
void BM_Solarize(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { ApplyLookupTable(p, SolarizeTable(10)); });
}
void BM_Grey(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { ConvertToGrey(p); });
}
void BM_BlackAndWhite(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { MakeBlackAndWhite(p, 100); });
}
void BM_Emboss(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { Emboss(p, 3); });
}
void BM_Blur(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { Convolve(p, ConvolutionKernel::Blur5); });
}
void BM_Sharpen(benchmark::State& s) {
    RunOnCopies(s, [](QImage& p) { Convolve(p, ConvolutionKernel::Sharpen3); });
}

// Edge effects through the dispatcher, at the largest size, all four edges;
// range(0) is the code, range(1) the shadow flag.
void BM_EdgeEffect(benchmark::State& s) {
    EffectParams params;
    // Wave edges get value1 = 10 and every other code gets 50.
    params.value1 = s.range(0) == kEffectWaveEdges ? 10 : 50;
    params.backColour = 0x00C0E0FF;
    params.left = params.top = params.right = params.bottom = 1;
    // The shadow flag comes from the second argument, which is 0 or 1 in the registrations.
    params.shadow = int(s.range(1));
    RunOnCopies(s, [&](QImage& p) {
        EffectTarget target{std::move(p), 4000, 3000};  // the element's own picture, not shared
        target.hasTransparency = true;
        ApplyPictureEffect(target, int(s.range(0)), params);
        // Moving the result back into p hands it to RunOnCopies, which passes it to DoNotOptimize.
        p = std::move(target.picture);
    });
}

BENCHMARK(BM_Brightness)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Invert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solarize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlackAndWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Emboss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sharpen)->Unit(benchmark::kMillisecond);
// Torn, saw, sharktooth and wave edges run both with and without a shadow. Fade and bevelled edges
// run only without one.
BENCHMARK(BM_EdgeEffect)
    ->ArgNames({"code", "shadow"})
    ->Args({kEffectFadeEdges, 0})
    ->Args({kEffectBevelledEdges, 0})
    ->Args({kEffectTornEdges, 0})
    ->Args({kEffectTornEdges, 1})
    ->Args({kEffectSawEdges, 0})
    ->Args({kEffectSawEdges, 1})
    ->Args({kEffectSharktoothEdges, 0})
    ->Args({kEffectSharktoothEdges, 1})
    ->Args({kEffectWaveEdges, 0})
    ->Args({kEffectWaveEdges, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
