#include "export/BandDeflate.h"

#include <zlib.h>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Rows whose bytes depend on row and column, repeating enough to compress.
unsigned char Pixel(int row, qsizetype column) { return static_cast<unsigned char>((row / 3) * 7 + column % 13); }

RowReader PatternReader(qsizetype rowBytes, int failingRow = -1) {
    return [=](int first, int count, unsigned char* out) {
        for (int r = 0; r < count; ++r) {
            if (first + r == failingRow) return false;
            for (qsizetype c = 0; c < rowBytes; ++c) out[r * rowBytes + c] = Pixel(first + r, c);
        }
        return true;
    };
}

}  // namespace

TEST(BandDeflate, BandsJoinIntoOneValidZlibStream) {
    constexpr int kRows = 301;
    constexpr qsizetype kRowBytes = 997;
    // One band, several bands on one thread and on four threads, and stored blocks only.
    struct Case {
        int level;
        int threads;
        qint64 bandBytes;
    };
    for (const Case& c : {Case{6, 1, 1 << 24}, Case{1, 1, 5000}, Case{6, 4, 20000}, Case{0, 2, 70000}}) {
        const auto parts = DeflateRowBands(kRows, kRowBytes, [] { return PatternReader(kRowBytes); },
                                           {c.level, c.level, c.threads, c.bandBytes});
        const qint64 bandBytes = c.bandBytes;
        ASSERT_TRUE(parts);
        QByteArray stream;
        for (const QByteArray& part : *parts) stream += part;
        std::vector<unsigned char> inflated(kRows * kRowBytes + 16);
        uLongf size = uLongf(inflated.size());
        ASSERT_EQ(uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(stream.data()), uLong(stream.size())),
                  Z_OK)
            << bandBytes;
        ASSERT_EQ(size, uLongf(kRows * kRowBytes));
        for (int r = 0; r < kRows; ++r)
            for (qsizetype c = 0; c < kRowBytes; ++c) ASSERT_EQ(inflated[r * kRowBytes + c], Pixel(r, c));
    }
}

TEST(BandDeflate, AFailingReaderGivesNothing) {
    EXPECT_FALSE(DeflateRowBands(100, 64, [] { return PatternReader(64, 77); }, {6, 6, 2, 640}));
    EXPECT_FALSE(DeflateRowBands(0, 64, [] { return PatternReader(64); }));
}
