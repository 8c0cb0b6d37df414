// One pass over a file of 100,000 vCards and of a CSV of as many people (the check a merge makes
// before drawing): the time grows with the bytes, not with a cost per line.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "merge/PeopleReader.h"

using namespace quillon;

namespace {

QString TeamFile(const QString& folder, PeopleFormat format, int people) {
    const QString path = folder + (format == PeopleFormat::VCard ? "/team.vcf" : "/team.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    if (format == PeopleFormat::Csv)
        file.write("Name,Title,Company,WorkPhone,Email\n");
    for (int i = 1; i <= people; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (format == PeopleFormat::VCard)
            file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Person;" + n + ";;;\r\nFN:Person " + n +
                       "\r\nTITLE:Engineer\r\nORG:Acme\r\nTEL;TYPE=WORK:+1 555 0100\r\nEMAIL:p" + n +
                       "@acme.test\r\nEND:VCARD\r\n");
        else
            file.write("Person " + n + ",Engineer,Acme,+1 555 0100,p" + n + "@acme.test\n");
    }
    return path;
}

void BM_ScanPeople(benchmark::State& state, PeopleFormat format) {
    QTemporaryDir dir;
    const QString path = TeamFile(dir.path(), format, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const PeopleScan scan = ScanPeople(path, format);
        if (scan.error || scan.count != state.range(0))
            state.SkipWithError("the file did not read whole");
    }
    state.counters["MiB"] = QFile(path).size() / 1048576.0;
}

}  // namespace

BENCHMARK_CAPTURE(BM_ScanPeople, vcard, PeopleFormat::VCard)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ScanPeople, csv, PeopleFormat::Csv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
