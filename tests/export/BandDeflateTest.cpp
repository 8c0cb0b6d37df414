#include "export/BandDeflate.h"

#include <zlib.h>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

using Content = unsigned char (*)(int row, qsizetype column);

// Rows whose bytes depend on row and column, repeating enough to compress.
unsigned char Pattern(int row, qsizetype column) { return static_cast<unsigned char>((row / 3) * 7 + column % 13); }
// Rows that repeat every 40 rows, as the rows of cards on a sheet do.
unsigned char Periodic(int row, qsizetype column) { return static_cast<unsigned char>((row % 40) * 31 + column * 7); }
// A blank sheet: every row the same.
unsigned char Blank(int, qsizetype) { return 0xFF; }

RowReader ContentReader(Content content, qsizetype rowBytes, int failingRow = -1) {
    return [=](int first, int count, unsigned char* out) {
        for (int r = 0; r < count; ++r) {
            if (first + r == failingRow) return false;
            for (qsizetype c = 0; c < rowBytes; ++c) out[r * rowBytes + c] = content(first + r, c);
        }
        return true;
    };
}

// Rows are told apart by their content function's values.
RowIdentity ContentIdentity(Content content, qsizetype rowBytes) {
    return {[=](int y) {
                std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
                for (qsizetype c = 0; c < rowBytes; ++c) row[size_t(c)] = content(y, c);
                return RowPrint(row.data(), row.size());
            },
            [=](int a, int b, int count) {
                for (int i = 0; i < count; ++i)
                    for (qsizetype c = 0; c < rowBytes; ++c)
                        if (content(a + i, c) != content(b + i, c)) return false;
                return true;
            }};
}

QByteArray Joined(const std::vector<QByteArray>& parts) {
    QByteArray stream;
    for (const QByteArray& part : parts) stream += part;
    return stream;
}

}  // namespace

TEST(BandDeflate, BandsJoinIntoOneValidZlibStream) {
    constexpr int kRows = 301;
    constexpr qsizetype kRowBytes = 997;
    // One band, several bands on one thread and on four threads, and stored blocks only;
    // content of distinct rows, of repeating rows and of one row throughout.
    struct Case {
        int level;
        int threads;
        qint64 bandBytes;
    };
    for (Content content : {Pattern, Periodic, Blank}) {
        for (const Case& c : {Case{6, 1, 1 << 24}, Case{1, 1, 5000}, Case{6, 4, 20000}, Case{0, 2, 70000}}) {
            SCOPED_TRACE(testing::Message() << "band " << c.bandBytes << " level " << c.level);
            const auto parts = DeflateRowBands(kRows, kRowBytes, [=] { return ContentReader(content, kRowBytes); },
                                               ContentIdentity(content, kRowBytes),
                                               {c.level, c.level, c.threads, c.bandBytes});
            ASSERT_TRUE(parts);
            const QByteArray stream = Joined(*parts);
            std::vector<unsigned char> inflated(kRows * kRowBytes + 16);
            uLongf size = uLongf(inflated.size());
            ASSERT_EQ(uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(stream.data()),
                                 uLong(stream.size())),
                      Z_OK);
            ASSERT_EQ(size, uLongf(kRows * kRowBytes));
            for (int r = 0; r < kRows; ++r)
                for (qsizetype col = 0; col < kRowBytes; ++col) ASSERT_EQ(inflated[r * kRowBytes + col], content(r, col));
        }
    }
}

// Repeated bands are deflated once: their parts share the bytes of the first.
TEST(BandDeflate, RepeatedRowsAreDeflatedOnce) {
    const auto parts = DeflateRowBands(400, 1000, [] { return ContentReader(Periodic, 1000); },
                                       ContentIdentity(Periodic, 1000), {6, 7, 2, 8000});
    ASSERT_TRUE(parts);
    int shared = 0;
    for (size_t i = 2; i + 1 < parts->size(); ++i)
        for (size_t j = 1; j < i; ++j)
            if ((*parts)[i].constData() == (*parts)[j].constData()) {
                ++shared;
                break;
            }
    EXPECT_GT(shared, 0);
}

TEST(BandDeflate, AFailingReaderGivesNothing) {
    EXPECT_FALSE(DeflateRowBands(100, 64, [] { return ContentReader(Pattern, 64, 77); }, ContentIdentity(Pattern, 64),
                                 {6, 6, 2, 640}));
    EXPECT_FALSE(DeflateRowBands(0, 64, [] { return ContentReader(Pattern, 64); }, ContentIdentity(Pattern, 64)));
}
