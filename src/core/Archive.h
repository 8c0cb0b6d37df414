#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ArchiveObject.h"

namespace quillon {

class CArchiveException : public std::runtime_error {
public:
    enum Cause { kEndOfFile, kBadIndex, kBadClass, kBadSchema, kGeneric, kWrongDirection, kBadText };
    CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

// The object-archive byte stream of design files, templates and the clipboard payload:
// little-endian primitives, length-prefixed strings (UTF-8 in memory; Windows-1252 or UTF-16 in
// the stream), counts, and objects tagged
// with their class through a per-stream table of classes and objects.
//
// The archive also carries the state that element bodies consult while they are read:
// the format version of the container (400 for the clipboard) and the element
// sub-version (1 for design files).
class CArchive {
public:
    enum Mode { kLoad, kStore };
    // The format version that designs and the clipboard are written in.
    static constexpr int kCurrentFormatVersion = 400;

    // Over an open device; a storing archive writes to it when buffered bytes exceed a
    // block and at Close.
    CArchive(QIODevice* device, Mode mode);
    // Over a memory block: loading reads it from the start, storing appends to it.
    CArchive(QByteArray* block, Mode mode);
    // Loading from a memory block, which must outlive the archive.
    explicit CArchive(const QByteArray& block);
    explicit CArchive(QByteArray&&) = delete;
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == kLoad; }
    bool IsStoring() const { return m_mode == kStore; }
    // Writes out buffered bytes (storing). Throws CArchiveException(kGeneric) when the
    // device refuses them.
    void Close();

    int FormatVersion() const { return m_formatVersion; }
    void SetFormatVersion(int version) { m_formatVersion = version; }
    int ElementSubVersion() const { return m_elementSubVersion; }
    void SetElementSubVersion(int subVersion) { m_elementSubVersion = subVersion; }

    // Bytes left to read (loading).
    qint64 Remaining() const;
    // Throws kEndOfFile unless at least n bytes are left; used before allocating.
    void RequireRemaining(qint64 n) const;

    void WriteByte(uint8_t v);
    void WriteWord(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteUInt64(uint64_t v);
    void WriteFloat(float v);
    void WriteRaw(const void* data, std::size_t size);
    void WriteColor(QRgb argb);
    void WriteString(std::string_view text);
    void WriteCount(uint32_t count);
    // Writes the object's tag and, for an object not yet written, its body.
    void WriteObject(CArchiveObject* object);

    uint8_t ReadByte();
    uint16_t ReadWord();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    uint64_t ReadUInt64();
    float ReadFloat();
    void ReadRaw(void* data, std::size_t size);
    QRgb ReadColor();
    // Accepts the 8-bit (Windows-1252) and the wide (UTF-16) forms and gives UTF-8; an unpaired
    // surrogate is refused (kBadText).
    std::string ReadString();
    uint32_t ReadCount();
    // Reads one tagged object, made by `make` from its class name; nullptr for the null
    // tag. A class `make` does not know is refused (kBadClass). An object can be owned
    // only once, so a reference to an object read earlier is refused (kBadIndex).
    std::unique_ptr<CArchiveObject> ReadObject(const ArchiveClassFactory& make);

    // Block access for bulk data such as pixels. ReadSpace gives the next size bytes,
    // WriteSpace room for size more bytes that the caller fills; either pointer is valid
    // until the next call on the archive. ReserveForWrite announces a large write.
    const char* ReadSpace(std::size_t size);
    char* WriteSpace(std::size_t size);
    void ReserveForWrite(std::size_t size);

    // One routine per class reads or writes its fields in a fixed order: these move a
    // field in the archive's direction.
    void Exchange(uint8_t& v) { IsStoring() ? WriteByte(v) : void(v = ReadByte()); }
    void Exchange(int32_t& v) { IsStoring() ? WriteInt32(v) : void(v = ReadInt32()); }
    void Exchange(uint32_t& v) { IsStoring() ? WriteUInt32(v) : void(v = ReadUInt32()); }
    void Exchange(float& v) { IsStoring() ? WriteFloat(v) : void(v = ReadFloat()); }
    void Exchange(std::string& v) { IsStoring() ? WriteString(v) : void(v = ReadString()); }
    void ExchangeColor(QRgb& v) { IsStoring() ? WriteColor(v) : void(v = ReadColor()); }

private:
    void WriteLength(uint64_t n);
    void CheckStoring() const;
    void CheckLoading() const;
    void FlushBuffer();
    // Reads exactly size bytes or throws kEndOfFile.
    void Fill(void* data, std::size_t size);
    uint32_t NextTableNumber();

    Mode m_mode;
    QIODevice* m_device = nullptr;
    QByteArray* m_block = nullptr;         // memory block storing
    const QByteArray* m_source = nullptr;  // memory block loading
    qint64 m_readPos = 0;
    QByteArray m_buffer;   // device storing; device loading scratch for ReadSpace
    bool m_closed = false;
    int m_formatVersion = kCurrentFormatVersion;
    int m_elementSubVersion = 1;

    // Storing: classes and objects share one numbering from 1.
    uint32_t m_storedCount = 0;
    std::unordered_map<std::string, uint32_t> m_storedClasses;
    std::unordered_map<const CArchiveObject*, uint32_t> m_storedObjects;
    // Loading: what each number stands for. A class entry holds its name; an object
    // entry holds an empty name.
    std::vector<std::string> m_loadedEntries;
};

}  // namespace quillon
