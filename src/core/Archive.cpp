/*
 * Reads and writes the archive stream over a QIODevice or a QByteArray, with one direction fixed
 * at construction and checked by every primitive. Numbers are little-endian; lengths and counts
 * carry escape markers that widen the field; an object is a class tag followed by its Serialize
 * body. Both directions number classes and objects in one shared sequence, so a later tag can name
 * an earlier class entry. Storing to a device gathers bytes in m_buffer and writes them once a
 * megabyte has gathered or at Close.
 */
#include "core/Archive.h"
#include "core/ColorRef.h"

#include <QtEndian>
#include <algorithm>
#include <optional>
#include <cstring>

#include "core/Ansi.h"
#include "core/Text.h"
#include "core/MemoryAdvice.h"

namespace quillon {

namespace {

// One megabyte: the buffered amount at which a device-storing archive writes out.
constexpr qsizetype kFlushThreshold = 1 << 20;
constexpr uint16_t kNullTag = 0x0000;
// 0xFFFF introduces a class not yet in the stream, 0x7FFF says a 32-bit tag follows, and the top
// bit marks a reference to a class entry.
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kBigTag = 0x7FFF;
constexpr uint16_t kClassTagBit = 0x8000;
constexpr uint32_t kBigClassTagBit = 0x80000000u;
// Reader limit: a class name of this many bytes or more is refused.
constexpr std::size_t kMaxClassNameLength = 64;
constexpr uint16_t kObjectSchema = 0;

[[noreturn]] void Fail(CArchiveException::Cause cause, const char* what) { throw CArchiveException(cause, what); }

template <class T>
T FromLittle(const unsigned char* bytes) {
    T v;
    std::memcpy(&v, bytes, sizeof v);
    return qFromLittleEndian(v);
}

}  // namespace

CArchive::CArchive(QIODevice* device, Mode mode) : m_mode(mode), m_device(device) {}

// Loading reads from the block's start; storing appends after whatever the block already holds.
CArchive::CArchive(QByteArray* block, Mode mode) : m_mode(mode) {
    if (mode == kLoad)
        m_source = block;
    else
        m_block = block;
}

CArchive::CArchive(const QByteArray& block) : m_mode(kLoad), m_source(&block) {}

CArchive::~CArchive() {
    // Only a storing archive needs a final flush, and a failure in it is swallowed here.
    if (IsStoring() && !m_closed) {
        try {
            Close();
        } catch (const CArchiveException&) {
            // A destructor cannot report; callers that care call Close themselves.
        }
    }
}

void CArchive::Close() {
    if (IsStoring()) FlushBuffer();
    m_closed = true;
}

void CArchive::CheckStoring() const {
    if (!IsStoring()) Fail(CArchiveException::kWrongDirection, "write to a loading archive");
}

void CArchive::CheckLoading() const {
    if (!IsLoading()) Fail(CArchiveException::kWrongDirection, "read from a storing archive");
}

void CArchive::FlushBuffer() {
    // A memory-block archive has nothing to flush, since its writes go straight into the block.
    if (!m_device || m_buffer.isEmpty()) return;
    if (m_device->write(m_buffer) != m_buffer.size()) Fail(CArchiveException::kGeneric, "write failed");
    m_buffer.clear();
}

qint64 CArchive::Remaining() const {
    // On a device this is whatever the device reports as available.
    if (m_source) return m_source->size() - m_readPos;
    return m_device ? m_device->bytesAvailable() : 0;
}

void CArchive::RequireRemaining(qint64 n) const {
    if (n < 0 || n > Remaining()) Fail(CArchiveException::kEndOfFile, "unexpected end of archive");
}

// --- writing ---------------------------------------------------------------

void CArchive::WriteRaw(const void* data, std::size_t size) {
    CheckStoring();
    QByteArray& out = m_block ? *m_block : m_buffer;
    out.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    // The flush follows the append, so m_buffer can exceed the megabyte by up to one write before
    // going out.
    if (!m_block && m_buffer.size() >= kFlushThreshold) FlushBuffer();
}

char* CArchive::WriteSpace(std::size_t size) {
    CheckStoring();
    QByteArray& out = m_block ? *m_block : m_buffer;
    // Buffered bytes are written out first when the new room would take the buffer past a
    // megabyte; the room itself goes out on a later flush, after the caller has filled it.
    if (!m_block && !m_buffer.isEmpty() && m_buffer.size() + qsizetype(size) > kFlushThreshold) FlushBuffer();
    const qsizetype start = out.size();
    out.resize(start + qsizetype(size));
    return out.data() + start;
}

void CArchive::ReserveForWrite(std::size_t size) {
    CheckStoring();
    // With room to spare, so that the small writes after a picture do not move it.
    if (!m_block) return;
    const qsizetype start = m_block->size();
    const qsizetype capacity = m_block->capacity();
    // Reserves the size plus an eighth plus a megabyte: 8 MiB at an empty block reserves 10 MiB.
    // AdviseLargeBuffer is called only when the reservation actually grew the block.
    m_block->reserve(start + qsizetype(size) + qsizetype(size / 8) + kFlushThreshold);
    if (m_block->capacity() != capacity)
        AdviseLargeBuffer(m_block->data() + start, std::size_t(m_block->capacity() - start));
}

void CArchive::WriteByte(uint8_t v) { WriteRaw(&v, 1); }

void CArchive::WriteWord(uint16_t v) {
    v = qToLittleEndian(v);
    WriteRaw(&v, sizeof v);
}

void CArchive::WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }

void CArchive::WriteUInt32(uint32_t v) {
    v = qToLittleEndian(v);
    WriteRaw(&v, sizeof v);
}

void CArchive::WriteUInt64(uint64_t v) {
    v = qToLittleEndian(v);
    WriteRaw(&v, sizeof v);
}

void CArchive::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteUInt32(bits);
}

void CArchive::WriteColor(QRgb argb) { WriteUInt32(ColorRefFromColor(argb)); }

void CArchive::WriteLength(uint64_t n) {
    // Escape ladder: under 0xFF one byte; then 0xFF and a word below 0xFFFE; then 0xFF, 0xFFFF and
    // 32 bits; then every marker and 64 bits. 300 becomes 0xFF 0x2C 0x01; 0xFFFE is kept out of
    // the word form because it marks a wide string.
    if (n < 0xFF) {
        WriteByte(static_cast<uint8_t>(n));
    } else {
        WriteByte(0xFF);
        if (n < 0xFFFE) {
            WriteWord(static_cast<uint16_t>(n));
        } else {
            WriteWord(0xFFFF);
            if (n < 0xFFFFFFFFu) {
                WriteUInt32(static_cast<uint32_t>(n));
            } else {
                WriteUInt32(0xFFFFFFFFu);
                WriteUInt64(n);
            }
        }
    }
}

// A text Windows-1252 holds is written in the 8-bit form, as files have always been; any other in
// the wide form (a 0xFF 0xFFFE mark, then the length in UTF-16 units and the units).
void CArchive::WriteString(std::string_view text) {
    // Pure ASCII goes out byte for byte; other UTF-8 is decoded and tried as exact Windows-1252
    // before falling to the wide form.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        WriteLength(text.size());
        WriteRaw(text.data(), text.size());
        return;
    }
    const QString unicode = FromText(text);
    if (const std::optional<std::string> ansi = ToAnsiExact(unicode)) {
        WriteLength(ansi->size());
        WriteRaw(ansi->data(), ansi->size());
        return;
    }
    WriteByte(0xFF);
    WriteWord(0xFFFE);
    WriteLength(static_cast<uint64_t>(unicode.size()));
    // Each UTF-16 unit, surrogate halves included, becomes one little-endian word.
    for (QChar c : unicode) WriteWord(c.unicode());
}

void CArchive::WriteCount(uint32_t count) {
    // 0xFFFF is the escape, so a count of exactly 0xFFFF takes the six-byte form.
    if (count < 0xFFFF) {
        WriteWord(static_cast<uint16_t>(count));
    } else {
        WriteWord(0xFFFF);
        WriteUInt32(count);
    }
}

uint32_t CArchive::NextTableNumber() { return ++m_storedCount; }

void CArchive::WriteObject(CArchiveObject* object) {
    CheckStoring();
    if (!object) {
        WriteWord(kNullTag);
        return;
    }
    // An object already written goes out as its number alone, with no class and no second body.
    if (auto it = m_storedObjects.find(object); it != m_storedObjects.end()) {
        if (it->second < kBigTag) {
            WriteWord(static_cast<uint16_t>(it->second));
        } else {
            WriteWord(kBigTag);
            WriteUInt32(it->second);
        }
        return;
    }
    const std::string className = object->ClassName();
    if (auto it = m_storedClasses.find(className); it != m_storedClasses.end()) {
        if (it->second < kBigTag) {
            WriteWord(static_cast<uint16_t>(kClassTagBit | it->second));
        } else {
            WriteWord(kBigTag);
            WriteUInt32(kBigClassTagBit | it->second);
        }
    } else {
        // A new class: marker, schema, name length as a word and the name bytes with no
        // terminator.
        WriteWord(kNewClassTag);
        WriteWord(kObjectSchema);
        WriteWord(static_cast<uint16_t>(className.size()));
        WriteRaw(className.data(), className.size());
        // The class takes its number before the object: the first object of a new class makes them
        // 1 and 2, and a second object of that class is tagged 0x8001 and numbered 3.
        m_storedClasses.emplace(className, NextTableNumber());
    }
    m_storedObjects.emplace(object, NextTableNumber());
    // The body follows its tag directly; objects it writes take later numbers.
    object->Serialize(*this);
}

// --- reading ---------------------------------------------------------------

void CArchive::Fill(void* data, std::size_t size) {
    CheckLoading();
    // Zero-size reads return before touching the source or device.
    if (size == 0) return;
    if (m_source) {
        if (static_cast<qint64>(size) > m_source->size() - m_readPos)
            Fail(CArchiveException::kEndOfFile, "unexpected end of archive");
        std::memcpy(data, m_source->constData() + m_readPos, size);
        m_readPos += static_cast<qint64>(size);
        return;
    }
    // A device read that returns fewer bytes than asked counts as end of file, without retrying.
    if (!m_device || m_device->read(static_cast<char*>(data), static_cast<qint64>(size)) !=
                         static_cast<qint64>(size))
        Fail(CArchiveException::kEndOfFile, "unexpected end of archive");
}

void CArchive::ReadRaw(void* data, std::size_t size) { Fill(data, size); }

// From a memory block the pointer aims straight into the block; from a device the bytes are copied
// into m_buffer, which the next ReadSpace overwrites.
const char* CArchive::ReadSpace(std::size_t size) {
    CheckLoading();
    if (m_source) {
        if (static_cast<qint64>(size) > m_source->size() - m_readPos)
            Fail(CArchiveException::kEndOfFile, "unexpected end of archive");
        const char* data = m_source->constData() + m_readPos;
        m_readPos += static_cast<qint64>(size);
        return data;
    }
    // Checked before resizing, so a corrupt size cannot force a huge scratch allocation.
    RequireRemaining(static_cast<qint64>(size));
    m_buffer.resize(qsizetype(size));
    Fill(m_buffer.data(), size);
    return m_buffer.constData();
}

uint8_t CArchive::ReadByte() {
    uint8_t v;
    Fill(&v, 1);
    return v;
}

uint16_t CArchive::ReadWord() {
    unsigned char b[2];
    Fill(b, sizeof b);
    return FromLittle<uint16_t>(b);
}

int32_t CArchive::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

uint32_t CArchive::ReadUInt32() {
    unsigned char b[4];
    Fill(b, sizeof b);
    return FromLittle<uint32_t>(b);
}

uint64_t CArchive::ReadUInt64() {
    unsigned char b[8];
    Fill(b, sizeof b);
    return FromLittle<uint64_t>(b);
}

float CArchive::ReadFloat() {
    const uint32_t bits = ReadUInt32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QRgb CArchive::ReadColor() {
    return ColorFromColorRef(ReadUInt32());
}

std::string CArchive::ReadString() {
    bool wide = false;
    // Mirrors WriteLength with one extra step: after 0xFF, a word of 0xFFFE marks the wide form,
    // whose unit count follows as its own byte-then-word ladder; any other word is the next rung
    // of the 8-bit length.
    uint64_t length = ReadByte();
    if (length == 0xFF) {
        uint16_t w = ReadWord();
        if (w == 0xFFFE) {
            wide = true;
            length = ReadByte();
            if (length == 0xFF) w = ReadWord();
        }
        if (length == 0xFF) {
            if (w < 0xFFFF) {
                length = w;
            } else {
                const uint32_t d = ReadUInt32();
                if (d < 0xFFFFFFFFu) {
                    length = d;
                } else {
                    length = ReadUInt64();
                    // 64-bit lengths above 0x7FFFFFFF are refused before anything is allocated.
                    if (length > 0x7FFFFFFFu) Fail(CArchiveException::kGeneric, "impossible string length");
                }
            }
        }
    }
    // Wide lengths count UTF-16 units of two bytes each.
    const uint64_t bytes = wide ? length * 2 : length;
    RequireRemaining(static_cast<qint64>(bytes));
    if (!wide) {
        std::string text(length, '\0');
        Fill(text.data(), text.size());
        const bool ascii =
            std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // ASCII passes through; any byte at or above 0x80 sends the whole string through FromAnsi
        // and ToText.
        return ascii ? text : ToText(FromAnsi(text));
    }
    std::u16string units(length, u'\0');
    Fill(units.data(), bytes);
    // The units are swapped in place to host order after the raw copy.
    for (char16_t& u : units) u = qFromLittleEndian(u);
    // Every high surrogate must have its low one after it, and no low one may stand alone.
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A high surrogate followed by a low one is stepped over as a pair: D83D DE00 passes,
        // while a lone DE00 or a trailing D83D is refused.
        if (QChar::isHighSurrogate(units[i]) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1]))
            ++i;
        else if (QChar::isSurrogate(units[i]))
            Fail(CArchiveException::kBadText, "unpaired surrogate in a wide string");
    }
    return ToText(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
}

uint32_t CArchive::ReadCount() {
    const uint16_t w = ReadWord();
    // A word below 0xFFFF is the count itself; 0xFFFF means a 32-bit count follows.
    return w < 0xFFFF ? w : ReadUInt32();
}

std::unique_ptr<CArchiveObject> CArchive::ReadObject(const ArchiveClassFactory& make) {
    CheckLoading();
    const uint16_t tag = ReadWord();
    // The short tag's top bit moves up to the 32-bit class bit so both forms compare alike: 0x8001
    // becomes 0x80000001, and 0xFFFF also reads as a class tag.
    const uint32_t value = tag == kBigTag ? ReadUInt32() : ((uint32_t(tag) & 0x8000u) << 16) | (tag & 0x7FFFu);

    if (!(value & kBigClassTagBit)) {
        // Without the class bit only the null tag is accepted; any other value would name an
        // earlier object.
        if (value == 0) return nullptr;
        // Any reference to an entry already read: an object cannot be owned twice.
        Fail(CArchiveException::kBadIndex, "object reference");
    }

    std::unique_ptr<CArchiveObject> object;
    if (tag == kNewClassTag) {
        const uint16_t schema = ReadWord();
        const uint16_t nameLength = ReadWord();
        // Checked before the name is allocated or read.
        if (nameLength >= kMaxClassNameLength) Fail(CArchiveException::kBadClass, "class name too long");
        std::string className(nameLength, '\0');
        Fill(className.data(), nameLength);
        // The class is made before the schema is checked, so an unknown name is reported as
        // kBadClass even when the schema also differs.
        object = make(className);
        if (!object) Fail(CArchiveException::kBadClass, "unknown class");
        if (schema != kObjectSchema) Fail(CArchiveException::kBadSchema, "schema mismatch");
        // The class entry takes the next number, just as the writer numbered it.
        m_loadedEntries.push_back(std::move(className));
    } else {
        const uint32_t classNumber = value & ~kBigClassTagBit;
        // The number must name an existing entry holding a class name; object entries are empty
        // and are refused here.
        if (classNumber == 0 || classNumber > m_loadedEntries.size() || m_loadedEntries[classNumber - 1].empty())
            Fail(CArchiveException::kBadIndex, "bad class index");
        object = make(m_loadedEntries[classNumber - 1]);
        if (!object) Fail(CArchiveException::kBadClass, "unknown class");
    }

    // The object's own empty entry is added before its body is read, so the reader's numbering
    // stays in step with the writer's for tagged objects inside that body.
    m_loadedEntries.emplace_back();
    object->Serialize(*this);
    return object;
}

}  // namespace quillon
