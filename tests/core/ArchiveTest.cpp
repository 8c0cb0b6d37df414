/*
 * Checks the CArchive byte format: little-endian primitives, colours, and length-prefixed strings
 * in an 8-bit Windows-1252 form or a wide UTF-16 form. It also checks the element lists, whose
 * tags number classes and objects from one shared counter, and the exception cause raised for each
 * kind of malformed input. Stored captures what a write produces and FailureOf what a read throws.
 * ByteWriter builds the expected bytes by hand, so each layout is stated apart from the code under
 * test.
 */
#include "core/Archive.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>

#include "document/ByteWriter.h"
#include "elements/BasicShapes.h"
#include "elements/ElementArchive.h"
#include "elements/TextElement.h"

using namespace quillon;

namespace {

// Runs `write` against an archive storing into a fresh byte array and returns the array only after
// Close, the same order WritesThroughADevice uses before checking its target.
QByteArray Stored(const std::function<void(CArchive&)>& write) {
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::kStore);
    write(ar);
    ar.Close();
    return bytes;
}

// Returns the cause of the CArchiveException that `read` throws. When nothing is thrown it records
// a test failure, so a case expecting kGeneric cannot pass by accident through the fallback value.
CArchiveException::Cause FailureOf(const QByteArray& bytes, const std::function<void(CArchive&)>& read) {
    CArchive ar(bytes);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.cause();
    }
    ADD_FAILURE() << "no archive error";
    return CArchiveException::kGeneric;
}

// `length` is the number of 'x' characters written, and `prefix` the exact bytes expected before
// them.
struct StringCase {
    const char* name;
    std::size_t length;
    QByteArray prefix;
};

class StringPrefix : public testing::TestWithParam<StringCase> {};

TEST_P(StringPrefix, WritesPrefixAndReadsBack) {
    const StringCase& c = GetParam();
    const std::string text(c.length, 'x');
    const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
    EXPECT_EQ(bytes.left(c.prefix.size()).toHex(' '), c.prefix.toHex(' '));
    // Windows-1252 text takes one byte per character, so the total is the prefix plus the length.
    EXPECT_EQ(bytes.size(), c.prefix.size() + static_cast<qsizetype>(c.length));
    CArchive in(bytes);
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_EQ(in.Remaining(), 0);
}

// Lengths below 255 take one byte. From 255 the byte is 0xFF and a word follows, up to 65533. At
// 65534 the word is 0xFFFF and a 32-bit length follows: ff ff ff, then fe ff 00 00.
INSTANTIATE_TEST_SUITE_P(
    Archive, StringPrefix,
    testing::Values(StringCase{"Empty", 0, QByteArray::fromHex("00")},
                    StringCase{"LongestOneByte", 254, QByteArray::fromHex("fe")},
                    StringCase{"ShortestWord", 255, QByteArray::fromHex("ffff00")},
                    StringCase{"LongestWord", 65533, QByteArray::fromHex("fffdff")},
                    StringCase{"Shortest32Bit", 65534, QByteArray::fromHex("ffffffFEFF0000")}),
    [](const auto& info) { return info.param.name; });

TEST(Archive, PrimitivesAreLittleEndian) {
    const QByteArray bytes = Stored([](CArchive& ar) {
        ar.WriteByte(0xAB);
        ar.WriteWord(0x1234);
        ar.WriteInt32(-2);
        ar.WriteFloat(1.5f);
        // Counts below 0xFFFF take a word; 0xFFFF itself is written as ff ff followed by the
        // 32-bit value.
        ar.WriteCount(0xFFFE);
        ar.WriteCount(0xFFFF);
    });
    // -2 becomes fe ff ff ff and 1.5f becomes 00 00 c0 3f, its IEEE bits 0x3FC00000 read low byte
    // first.
    EXPECT_EQ(bytes.toHex(' '), QByteArray("ab 34 12 fe ff ff ff 00 00 c0 3f fe ff ff ff ff ff 00 00"));
    CArchive in(bytes);
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_EQ(in.ReadWord(), 0x1234);
    EXPECT_EQ(in.ReadInt32(), -2);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadCount(), 0xFFFEu);
    EXPECT_EQ(in.ReadCount(), 0xFFFFu);
}

TEST(Archive, ColourDropsAlphaAndReadsBackOpaque) {
    const QByteArray bytes = Stored([](CArchive& ar) { ar.WriteColor(qRgba(255, 0, 0, 128)); });
    // The stored layout is red, green, blue and a zero byte, so the alpha of 128 is lost.
    EXPECT_EQ(bytes.toHex(' '), QByteArray("ff 00 00 00"));
    const QByteArray stored = QByteArray::fromHex("112233ee");
    CArchive in(stored);
    EXPECT_EQ(in.ReadColor(), 0xFF112233u) << "bits 24-31 are ignored, red is the low byte";
    CArchive red(bytes);
    EXPECT_EQ(red.ReadColor(), 0xFFFF0000u);
}

// Windows-1252 text keeps the 8-bit form byte for byte; any other text takes the wide form.
TEST(Archive, WritesEightBitWhereWindows1252HoldsTheTextAndWideOtherwise) {
    // 301 wide units need the word length: the 0xFF byte, the 0xFFFE wide marker, 0xFF, then 301
    // as a word, then the units.
    ByteWriter longWide;
    longWide.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(301);
    for (int i = 0; i < 300; ++i) longWide.u16('x');
    longWide.u16(0x3A9);
    const struct {
        std::string text;
        QByteArray stored;
    } cases[] = {
        {"Café €‰", ByteWriter().u8(7).raw("Caf\xE9 \x80\x89").bytes},
        {"\u0081", ByteWriter().u8(1).raw("\x81").bytes},
        {"Łódź", ByteWriter().u8(0xFF).u16(0xFFFE).u8(4).u16(0x141).u16(0xF3).u16('d').u16(0x17A).bytes},
        {"😀", ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0xD83D).u16(0xDE00).bytes},
        {std::string(300, 'x') + "Ω", longWide.bytes},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteString(c.text); });
        EXPECT_EQ(bytes.toHex(' '), c.stored.toHex(' ')) << c.text;
        CArchive in(bytes);
        EXPECT_EQ(in.ReadString(), c.text);
    }
}

TEST(Archive, ReadsEveryStringPrefixForm) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"32-bit length", ByteWriter().u8(0xFF).u16(0xFFFF).u32(2).raw("ab").bytes, "ab"},
        {"64-bit length", ByteWriter().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(1).raw("z").bytes, "z"},
        {"8-bit is Windows-1252", ByteWriter().u8(3).raw("\xE9\x80\x81").bytes, "é€\u0081"},
        {"wide, byte length", ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0x0141).u16(0x20AC).bytes, "Ł€"},
        {"wide, word length", ByteWriter().u8(0xFF).u16(0xFFFE).u8(0xFF).u16(1).u16('Q').bytes, "Q"},
        {"wide, surrogate pair", ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0xD83D).u16(0xDE00).bytes, "😀"},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes);
        EXPECT_EQ(in.ReadString(), c.expected) << c.name;
        EXPECT_EQ(in.Remaining(), 0) << c.name;
    }
}

TEST(Archive, RefusesImpossibleAndOverlongStringsBeforeAllocating) {
    const auto read = [](CArchive& ar) { ar.ReadString(); };
    // Both 64-bit lengths here, 0x80000000 and 2^32, are refused with kGeneric however many bytes
    // follow.
    EXPECT_EQ(FailureOf(ByteWriter().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(0x80000000ull).bytes, read),
              CArchiveException::kGeneric);
    EXPECT_EQ(FailureOf(ByteWriter().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFFF).u64(1ull << 32).bytes, read),
              CArchiveException::kGeneric);
    // Claims two billion characters with three bytes present.
    EXPECT_EQ(FailureOf(ByteWriter().u8(0xFF).u16(0xFFFF).u32(0x7FFFFFF0).raw("abc").bytes, read),
              CArchiveException::kEndOfFile);
    // A wide string claiming 4 units with only 2 bytes left ends the stream.
    EXPECT_EQ(FailureOf(ByteWriter().u8(0xFF).u16(0xFFFE).u8(4).u16('a').bytes, read),
              CArchiveException::kEndOfFile);
    // An odd number of bytes where the wide string claims whole units.
    EXPECT_EQ(FailureOf(ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16('a').u8('b').bytes, read),
              CArchiveException::kEndOfFile);
    // Unpaired surrogates give kBadText: a high surrogate followed by a plain unit, a lone low
    // surrogate, and a high surrogate at the end of the string.
    for (const QByteArray& unpaired : {ByteWriter().u8(0xFF).u16(0xFFFE).u8(2).u16(0xD800).u16('a').bytes,
                                       ByteWriter().u8(0xFF).u16(0xFFFE).u8(1).u16(0xDC00).bytes,
                                       ByteWriter().u8(0xFF).u16(0xFFFE).u8(1).u16(0xD83D).bytes})
        EXPECT_EQ(FailureOf(unpaired, read), CArchiveException::kBadText) << unpaired.toHex().toStdString();
    EXPECT_EQ(FailureOf(QByteArray::fromHex("1234"), [](CArchive& ar) { ar.ReadInt32(); }),
              CArchiveException::kEndOfFile);
}

TEST(Archive, WrongDirectionIsAnError) {
    QByteArray bytes;
    CArchive out(&bytes, CArchive::kStore);
    // A storing archive refuses reads; only the exception type is checked here, while the write
    // case below also checks the cause.
    EXPECT_THROW(out.ReadByte(), CArchiveException);
    const QByteArray one("x");
    CArchive in(one);
    try {
        in.WriteByte(1);
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.cause(), CArchiveException::kWrongDirection);
    }
}

// With one counter, CRectangle's class takes 1, its object 2, CText's class 3 and its object 4.
// The second rectangle therefore refers to class 1 as 0x8001, the class bit 0x8000 with number 1.
TEST(Archive, ObjectListTagsClassesAndObjectsWithOneCounter) {
    std::vector<std::unique_ptr<CElement>> list;
    list.push_back(std::make_unique<CRectangle>());
    list.push_back(std::make_unique<CText>());
    list.push_back(std::make_unique<CRectangle>());
    const QByteArray bytes = Stored([&](CArchive& ar) { WriteElementList(ar, list); });

    const QByteArray rectBody = Stored([&](CArchive& ar) { list[0]->Serialize(ar); });
    const QByteArray textBody = Stored([&](CArchive& ar) { list[1]->Serialize(ar); });
    const QByteArray expected = ByteWriter()
                                    .u16(3)
                                    .newClass("CRectangle")
                                    .raw(rectBody)
                                    .newClass("CText")
                                    .raw(textBody)
                                    .u16(0x8001)
                                    .raw(rectBody)
                                    .bytes;
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    std::vector<std::unique_ptr<CElement>> read;
    CArchive in(bytes);
    ReadElementList(in, read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_STREQ(read[0]->ClassName(), "CRectangle");
    EXPECT_STREQ(read[1]->ClassName(), "CText");
    EXPECT_STREQ(read[2]->ClassName(), "CRectangle");
    // An empty list writes only its count word, 0.
    EXPECT_EQ(Stored([](CArchive& ar) { WriteElementList(ar, {}); }).toHex(), QByteArray("0000"));
}

// A short class reference here would be 0x8000 | 0x7FFF = 0xFFFF, which is the new-class tag. So
// the writer emits the escape word 0x7FFF and then the 32-bit 0x80007FFF, with the class bit moved
// to bit 31.
TEST(Archive, UsesLongTagsFromNumber0x7FFF) {
    // Class 1 and rectangles 2..0x7FFE leave number 0x7FFF to the text class, whose
    // second object needs the long class reference.
    std::vector<std::unique_ptr<CElement>> list;
    for (int i = 0; i < 0x7FFD; ++i) list.push_back(std::make_unique<CRectangle>());
    list.push_back(std::make_unique<CText>());  // class 0x7FFF, object 0x8000
    list.push_back(std::make_unique<CText>());
    const QByteArray bytes = Stored([&](CArchive& ar) { WriteElementList(ar, list); });
    const QByteArray textBody = Stored([&](CArchive& ar) { list.back()->Serialize(ar); });
    const QByteArray tail = ByteWriter().u16(0x7FFF).u32(0x80007FFF).raw(textBody).bytes;
    EXPECT_EQ(bytes.right(tail.size()).toHex(), tail.toHex());

    std::vector<std::unique_ptr<CElement>> read;
    CArchive in(bytes);
    ReadElementList(in, read);
    ASSERT_EQ(read.size(), list.size());
    EXPECT_STREQ(read.back()->ClassName(), "CText");
}

// Each case reads elements until the first exception and expects its cause.
TEST(Archive, RefusesMalformedTags) {
    const QByteArray rectBody = Stored([](CArchive& ar) { CRectangle().Serialize(ar); });
    struct Case {
        const char* name;
        QByteArray bytes;
        CArchiveException::Cause cause;
    };
    const Case cases[] = {
        {"unregistered class", ByteWriter().newClass("CPolygon").raw(rectBody).bytes, CArchiveException::kBadClass},
        {"class name of 64 characters", ByteWriter().newClass(std::string(64, 'C')).bytes,
         CArchiveException::kBadClass},
        {"schema 1", ByteWriter().newClass("CRectangle", 1).raw(rectBody).bytes, CArchiveException::kBadSchema},
        {"class number 0", ByteWriter().u16(0x8000).bytes, CArchiveException::kBadIndex},
        {"class number beyond the table", ByteWriter().u16(0x8001).bytes, CArchiveException::kBadIndex},
        {"class number of an object",
         ByteWriter().newClass("CRectangle").raw(rectBody).u16(0x8002).raw(rectBody).bytes,
         CArchiveException::kBadIndex},
        {"object number beyond the table", ByteWriter().u16(5).bytes, CArchiveException::kBadIndex},
        // Elements have one owner: a second reference to an object read before is refused.
        {"reference to an object read before",
         ByteWriter().newClass("CRectangle").raw(rectBody).u16(2).bytes, CArchiveException::kBadIndex},
        {"long object reference", ByteWriter().u16(0x7FFF).u32(9).bytes, CArchiveException::kBadIndex},
        {"body cut short", ByteWriter().newClass("CRectangle").raw(rectBody.left(20)).bytes,
         CArchiveException::kEndOfFile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf(c.bytes,
                            [](CArchive& ar) {
                                // The loop ends only by an exception, so a stream that parsed
                                // cleanly would still end in kEndOfFile.
                                for (;;) ReadElement(ar);
                            }),
                  c.cause)
            << c.name;
    }
}

TEST(Archive, NullTagIsNoObjectButANullListEntryIsRefused) {
    const QByteArray nullTag = QByteArray::fromHex("0000");
    CArchive in(nullTag);
    // On its own, a zero tag reads as no object.
    EXPECT_EQ(ReadElement(in), nullptr);
    std::vector<std::unique_ptr<CElement>> list;
    // Count 1 followed by a zero tag: a list entry must be an object.
    EXPECT_EQ(FailureOf(QByteArray::fromHex("01000000"), [&](CArchive& ar) { ReadElementList(ar, list); }),
              CArchiveException::kBadIndex);
    // The count word ff ff escapes to the 32-bit ff ff ff 00, that is 0x00FFFFFF, with no bytes
    // left.
    EXPECT_EQ(FailureOf(QByteArray::fromHex("ffffffffff00"), [&](CArchive& ar) { ReadElementList(ar, list); }),
              CArchiveException::kEndOfFile)
        << "a count that cannot fit the remaining bytes";
}

TEST(Archive, WritesThroughADevice) {
    QByteArray target;
    QBuffer buffer(&target);
    buffer.open(QIODevice::WriteOnly);
    {
        // An archive can also store through an open QIODevice; the 8-bit string "abc" arrives as
        // 03 61 62 63 after Close.
        CArchive ar(&buffer, CArchive::kStore);
        ar.WriteString("abc");
        ar.Close();
    }
    EXPECT_EQ(target.toHex(), QByteArray("03616263"));
}

}  // namespace
