// Runs a fuzz target without libFuzzer (for the GCC sanitizer build): every file of a seed folder
// once, then a fixed number of inputs made from the seeds by byte-level changes with a fixed
// random seed, so a run is repeatable and takes seconds.
//
//   <target>_replay SEED_FOLDER RUNS
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

void Run(const QByteArray& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

// One change of the kinds a fuzzer makes: a flipped bit, a byte set to an edge value, a byte
// inserted or removed, a run repeated, the input cut short, or a piece of another seed spliced in.
QByteArray Mutate(QByteArray input, const std::vector<QByteArray>& seeds, std::mt19937& random) {
    const auto pick = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(random() % quint64(n)); };
    static const char edges[] = {'\0', '\x7F', '\x80', '\xFF', '<', '>', '"', '\n', ';', ':', ','};
    switch (random() % 7) {
    case 0:
        if (!input.isEmpty())
            input[pick(input.size())] ^= char(1 << (random() % 8));
        break;
    case 1:
        if (!input.isEmpty())
            input[pick(input.size())] = edges[random() % sizeof edges];
        break;
    case 2: input.insert(pick(input.size() + 1), edges[random() % sizeof edges]); break;
    case 3:
        if (!input.isEmpty())
            input.remove(pick(input.size()), 1 + pick(16));
        break;
    case 4: {
        const qsizetype at = pick(input.size());
        const QByteArray run = input.mid(at, 1 + pick(64));
        input.insert(at, run.repeated(1 + int(pick(8))));
        break;
    }
    case 5: input.truncate(pick(input.size() + 1)); break;
    default: {
        const QByteArray& other = seeds[size_t(pick(qsizetype(seeds.size())))];
        const qsizetype from = pick(other.size());
        input.insert(pick(input.size() + 1), other.mid(from, 1 + pick(256)));
        break;
    }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER RUNS\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<QByteArray> seeds;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(file.readAll());
    }
    if (seeds.empty())
        seeds.emplace_back();
    for (const QByteArray& seed : seeds)
        Run(seed);
    std::mt19937 random(20261214);
    const long runs = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < runs; ++i) {
        QByteArray input = seeds[random() % seeds.size()];
        for (int changes = 1 + int(random() % 4); changes > 0; --changes)
            input = Mutate(input, seeds, random);
        Run(input);
    }
    std::printf("%zu seeds, %ld changed inputs\n", seeds.size(), runs);
    return 0;
}
