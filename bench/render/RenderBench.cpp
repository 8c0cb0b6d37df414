// Rendering speed: a busy card at 300 and 600 DPI, and one large shape per fill kind.
#include "SampleCards.h"
#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/graphics/Graphics.h"
#include "export/CardRenderer.h"
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "render_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

CQuillonDoc& BenchmarkCard()
{
    EnsureApp();
    static CQuillonDoc doc;
    static const bool built = (samples::BuildBenchmarkCard(doc), true);
    (void)built;
    return doc;
}

void BM_RenderCard(benchmark::State& state)
{
    CQuillonDoc& doc = BenchmarkCard();
    const double factor = state.range(0) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSide(doc, 1, factor));
    state.SetLabel("200 elements");
}
BENCHMARK(BM_RenderCard)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// A card crowded with elements at screen size, as the design view paints it. Run with
// --benchmark_repetitions=2: the first repetition starts with empty glyph caches.
void BM_RenderCrowdedCard(benchmark::State& state)
{
    EnsureApp();
    CQuillonDoc doc;
    samples::BuildCrowdedCard(doc, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSide(doc, 1, 1.0));
}
BENCHMARK(BM_RenderCrowdedCard)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same card at 600 DPI without one group of elements, to see what costs most.
void BM_RenderCardWithout(benchmark::State& state)
{
    EnsureApp();
    CQuillonDoc doc;
    samples::BuildBenchmarkCard(doc);
    const int16_t kind = static_cast<int16_t>(state.range(0));
    std::vector<CElement*> gone;
    for (const auto& e : doc.Elements())
        if (e->m_kind == kind || (kind == 0 && e->m_fillPattern >= 25))
            gone.push_back(e.get());
    for (CElement* e : gone)
        doc.RemoveElement(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSide(doc, 1, 6.0));
}
// 115 texts, 116 pictures, 0 gradient fills
BENCHMARK(BM_RenderCardWithout)->Arg(115)->Arg(116)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 3 x 1.8 inch shape at 600 DPI with a given fill pattern and no border.
template <class Shape>
void BM_FillPattern(benchmark::State& state)
{
    EnsureApp();
    Shape shape(QPoint(55, 55), QPoint(355, 235));
    shape.m_fillPattern = static_cast<int>(state.range(0));
    shape.m_lineWidth = 0;
    QImage target(2100, 1200, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    for (auto _ : state) {
        CGraphics g(painter, 6.0);
        shape.Draw(g);
    }
    if (qEnvironmentVariableIsSet("QUILLON_BENCH_SAVE"))
        target.save(QStringLiteral("/tmp/fill-%1-%2.png").arg(Shape::kKind).arg(state.range(0)));
}
// 1 solid, 12 cross hatch, 25 linear, 26 bell blend, 37 ellipse path gradient, 42 rectangle path gradient.
BENCHMARK(BM_FillPattern<CRectangle>)->Arg(1)->Arg(12)->Arg(25)->Arg(26)->Arg(37)->Arg(42)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillPattern<CCircle>)->Arg(1)->Arg(12)->Arg(25)->Arg(26)->Arg(37)->Arg(42)->Unit(benchmark::kMillisecond);

}  // namespace
