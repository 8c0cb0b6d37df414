// A team merged one card each into a vector PDF with a template of the program: the time of the
// whole merge, and the process's peak memory during it, for 100 to 1,000,000 people. The peak is
// the same for all when the pages are streamed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "merge/MergeJob.h"

using namespace quillon;

namespace {
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "merge_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

const CQuillonDoc& Template() {
    static CQuillonDoc doc = [] {
        App();
        CQuillonDoc d;
        if (!LoadDesignFile(QStringLiteral(QUILLON_SOURCE_DIR "/resources/Templates/Classic.qtp"), d).ok)
            std::abort();
        return d;
    }();
    return doc;
}

QString TeamFile(const QString& folder, int people) {
    const QString path = folder + QStringLiteral("/team%1.csv").arg(people);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write("Name,Title,Company,Address,City,State,Zip,WorkPhone,Email,Website\n");
    for (int i = 1; i <= people; ++i)
        file.write(QStringLiteral("\"Person %1, Jr.\",Engineer %1,Acme,%1 Main St,Springfield,IL,62701,"
                                  "+1 555 %2,p%1@acme.test,www.acme.test\n")
                       .arg(i)
                       .arg(i % 10000, 4, 10, QChar('0'))
                       .toUtf8());
    return path;
}

// Resets the process's peak resident size (Linux) so that each run measures its own.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_MergeOneCardEachToPdf(benchmark::State& state) {
    const CQuillonDoc& design = Template();
    QTemporaryDir dir;
    MergeRequest request;
    request.peoplePath = TeamFile(dir.path(), static_cast<int>(state.range(0)));
    request.mode = MergeMode::OneCardEach;
    request.outputPath = dir.path() + "/team.pdf";
    double peak = 0;
    for (auto _ : state) {
        ResetPeak();
        const MergeResult result = RunMerge(design, request);
        if (!result.ok)
            state.SkipWithError(result.message.toStdString().c_str());
        peak = std::max(peak, PeakMiB());
    }
    state.counters["peak_MiB"] = peak;
    state.counters["pdf_MiB"] = QFile(request.outputPath).size() / 1048576.0;
    state.counters["s_per_person"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(BM_MergeOneCardEachToPdf)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
