// A 10-up US letter sheet exported at 300 and 600 DPI: the whole export of each file type, and
// its stages, for the busiest sample card and for a card with a photo over all of it.
// `--save-photo-design=PATH` writes the photo card instead, for timing whole command-line runs.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstring>

#include "SampleCards.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "export/CardExport.h"
#include "export/CardRenderer.h"
#include "export/ExportGeometry.h"
#include "export/SheetComposer.h"
#include "export/encoders/SaveImage.h"
#include "export/pdf/PdfWriter.h"

using namespace quillon;

namespace {
// Function-local statics create the application once, on first use. They also keep argc and argv
// alive for as long as it lives, as QGuiApplication requires.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "export_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

CQuillonDoc& BusyCard() {
    // The sample is loaded once after App() has made the application. Loading aborts the process
    // if it fails, because every benchmark that uses this card depends on it.
    static CQuillonDoc doc = [] {
        App();
        CQuillonDoc d;
        if (!LoadDesignFile(QStringLiteral(QUILLON_SOURCE_DIR "/resources/Samples/Sampler.qcd"), d).ok)
            std::abort();
        return d;
    }();
    return doc;
}

CQuillonDoc& PhotoCard() {
    static CQuillonDoc doc = [] {
        App();
        CQuillonDoc d;
        samples::BuildPhotoCard(d);
        return d;
    }();
    return doc;
}

// The argument is a DPI figure: 300 gives a factor of 3.0 and 600 gives 6.0.
double Factor(const benchmark::State& state) { return state.range(0) / 100.0; }

void BM_RenderSide(benchmark::State& state) {
    CQuillonDoc& doc = BusyCard();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSide(doc, 1, Factor(state)));
}

void BM_ComposeSheet(benchmark::State& state) {
    CQuillonDoc& doc = BusyCard();
    // The card side is rendered once outside the loop, so only the sheet composition is timed.
    const QImage card = RenderSide(doc, 1, Factor(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeSheet(card, SheetPixelSize({8.5, 11}, Factor(state)), PrintSettings{}, {3.5, 2}, Factor(state)));
}

void BM_PdfPageFromBmp(benchmark::State& state) {
    CQuillonDoc& doc = BusyCard();
    QTemporaryDir dir;
    const double f = Factor(state);
    const QString bmp = dir.path() + "/page.bmp";
    // The composed sheet is written as a BMP once, before timing. The DPI argument is also passed
    // to SaveImage.
    SaveImage(ComposeSheet(RenderSide(doc, 1, f), SheetPixelSize({8.5, 11}, f), PrintSettings{}, {3.5, 2}, f), bmp,
              int(state.range(0)));
    // Each iteration makes a new writer and writes the same out.pdf again, so only PDF writing
    // from the existing BMP is timed.
    for (auto _ : state) {
        pdf::PdfWriter writer;
        writer.SetStrProp(pdf::kOutputPath, dir.path() + "/out.pdf");
        writer.BeginDoc();
        writer.StretchDrawFromFile(0, 0, 2158, 2793, bmp);
        writer.EndDoc();
    }
}

// The whole export, as the export command runs it, with the size of the file it writes.
void Export(benchmark::State& state, CQuillonDoc& doc, const char* type) {
    QTemporaryDir dir;
    ExportRequest request;
    // The output goes into a temporary folder that is removed when the benchmark returns, so
    // file_MB is read before then.
    request.outputPath = dir.path() + "/sheet." + type;
    request.fileType = type;
    // Every type except "pdf" is exported as an image.
    request.imageOutput = request.fileType != "pdf";
    request.dpiFactor = Factor(state);
    NoExportProgress progress;
    for (auto _ : state) {
        // A new CardExport is built for each iteration with the shared design and default print
        // settings.
        if (!CardExport(doc, PrintSettings{}, RenderSide, progress).Run(request).ok)
            state.SkipWithError("export failed");
    }
    // This reads the size of the file left by the last iteration.
    state.counters["file_MB"] = double(QFileInfo(request.outputPath).size()) / 1e6;
}
void BM_ExportPng(benchmark::State& state) { Export(state, BusyCard(), "png"); }
void BM_ExportJpeg(benchmark::State& state) { Export(state, BusyCard(), "jpg"); }
void BM_ExportPdf(benchmark::State& state) { Export(state, BusyCard(), "pdf"); }
void BM_PhotoSheetBmp(benchmark::State& state) { Export(state, PhotoCard(), "bmp"); }
void BM_PhotoSheetPng(benchmark::State& state) { Export(state, PhotoCard(), "png"); }
void BM_PhotoSheetPdf(benchmark::State& state) { Export(state, PhotoCard(), "pdf"); }
}  // namespace

BENCHMARK(BM_RenderSide)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ComposeSheet)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PdfPageFromBmp)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportPng)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportJpeg)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportPdf)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
// The photo-card exports run only at 600 DPI.
BENCHMARK(BM_PhotoSheetBmp)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PhotoSheetPng)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PhotoSheetPdf)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    constexpr const char* kSave = "--save-photo-design=";
    for (int i = 1; i < argc; ++i) {
        // This is a prefix match. Everything after "=" is the output path. The program returns
        // before benchmark::Initialize, so no benchmark runs, and exits 1 if the save fails.
        if (std::strncmp(argv[i], kSave, std::strlen(kSave)) == 0)
            return SaveDesignFile(QString::fromLocal8Bit(argv[i] + std::strlen(kSave)), PhotoCard()).ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
