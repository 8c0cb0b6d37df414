/*
 * These benchmarks time image encoders writing into memory. Two sources are used: a synthetic
 * 600-DPI letter sheet of ten cards, and a grainy full-page photo. Run encodes the chosen image
 * into a fresh QBuffer on each iteration and reports two counters. The first is the size of the
 * last output in megabytes. The second is the CPU time of the whole process per iteration, which
 * can exceed wall time when an encoder uses several threads. main builds a QGuiApplication before
 * any benchmark runs, because the sheet draws text.
 */
#include "SampleCards.h"
#include "export/encoders/ImageEncoders.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <sys/resource.h>

using namespace quillon;

namespace {

// A 600-DPI letter sheet of 10 cards: gradients, shapes, text and a photo-like
// noisy patch on each card, white around them.
const QImage& Sheet() {
    // The sheet is built once by a static initialiser on the first call and reused by every
    // benchmark.
    static const QImage sheet = [] {
        // One card is 2100 x 1200 pixels, which is 3.5 x 2 inches at 600 DPI.
        QImage card(2100, 1200, QImage::Format_RGB888);
        QPainter p(&card);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 2100, 1200);
        gradient.setColorAt(0, QColor(240, 244, 255));
        gradient.setColorAt(1, QColor(180, 200, 240));
        p.fillRect(card.rect(), gradient);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(100, 100, 500, 500);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 60));
        p.drawText(QRect(700, 150, 1300, 900), QStringLiteral("Jane Example\nManaging Director\n+1 555 0100"));
        QRandomGenerator random(1);
        // The noise patch covers 500 x 400 pixels. Seed 1 makes it the same on every run.
        for (int y = 700; y < 1100; ++y)
            for (int x = 100; x < 600; ++x) {
                const int v = int(random.bounded(60)) + (x + y) / 8;
                card.setPixel(x, y, qRgb(v, v / 2 + 60, 255 - v));
            }
        // The painter is ended before the card is drawn onto the sheet.
        p.end();
        // The sheet is 5100 x 6600 pixels, which is 8.5 x 11 inches at 600 DPI.
        QImage out(5100, 6600, QImage::Format_RGB888);
        out.fill(Qt::white);
        QPainter s(&out);
        // There are 2 columns of 5 rows. Cards span x 450-4650, leaving 450 pixels on each side of
        // 5100. They span y 300-6300, leaving 300 pixels above and below within 6600.
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 5; ++r)
                s.drawImage(450 + c * 2100, 300 + r * 1200, card);
        return out;
    }();
    return sheet;
}

// A letter page of one photo at 600 DPI: no row repeats, the most a PNG costs.
const QImage& PhotoPage() {
    static const QImage page = samples::MakeGrainyPhoto(5100, 6600).convertToFormat(QImage::Format_RGB888);
    return page;
}

// Processor time of the whole process, all threads included.
double ProcessCpuSeconds() {
    // The struct is zeroed first. The return of getrusage is not checked.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    // User time and system time are added, with microseconds turned into seconds.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Encode>
void Run(benchmark::State& state, Encode encode, const QImage& sheet = Sheet()) {
    qint64 bytes = 0;
    // CPU time is read once around the whole loop and then divided by the iteration count. Buffer
    // setup therefore falls inside it as well.
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!encode(sheet, buffer))
            state.SkipWithError("encoding failed");
        // Only the size from the last iteration is kept. Every iteration encodes the same image.
        bytes = buffer.size();
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["cpu_ms_all_threads"] =
        (ProcessCpuSeconds() - cpuBefore) * 1000 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_Png(benchmark::State& state) {
    // The benchmark argument, 1 or 2 in the registration, is passed as the fourth argument of
    // EncodePng.
    Run(state, [&](const QImage& s, QBuffer& b) { return EncodePng(s, 600, b, int(state.range(0))); });
}
BENCHMARK(BM_Png)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PngPhotoPage(benchmark::State& state) {
    Run(state, [](const QImage& s, QBuffer& b) { return EncodePng(s, 600, b); }, PhotoPage());
}
BENCHMARK(BM_PngPhotoPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtPng(benchmark::State& state) {
    // Qt's own PNG writer runs on the same sheet, for comparison with EncodePng.
    Run(state, [](const QImage& s, QBuffer& b) { return QImageWriter(&b, "png").write(s); });
}
BENCHMARK(BM_QtPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Jpeg(benchmark::State& state) {
    // The values 600 and 98 are passed to EncodeJpeg unchanged on every iteration.
    Run(state, [](const QImage& s, QBuffer& b) { return EncodeJpeg(s, 600, 98, b); });
}
BENCHMARK(BM_Jpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Gif(benchmark::State& state) {
    Run(state, [](const QImage& s, QBuffer& b) { return EncodeGif(s, b); });
}
BENCHMARK(BM_Gif)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Bmp(benchmark::State& state) {
    // Only BMP and GIF run against the same default sheet. The photo page is used only by
    // BM_PngPhotoPage.
    Run(state, [](const QImage& s, QBuffer& b) { return EncodeBmp(s, 600, b); });
}
BENCHMARK(BM_Bmp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // fonts for the sample sheet
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
