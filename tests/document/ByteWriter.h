#pragma once
#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <string>

// Writes archive bytes by hand, independently of the code under test, so that tests
// can state the exact layout of a stream.
struct ByteWriter {
    QByteArray bytes;

    ByteWriter& u8(uint8_t v) {
        bytes.append(static_cast<char>(v));
        return *this;
    }
    ByteWriter& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    ByteWriter& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    ByteWriter& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    ByteWriter& u64(uint64_t v) { return u32(v & 0xFFFFFFFFu).u32(v >> 32); }
    ByteWriter& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    // A string with the one-byte or byte+word prefix.
    ByteWriter& str(const std::string& s) {
        if (s.size() < 255)
            u8(static_cast<uint8_t>(s.size()));
        else
            u8(0xFF).u16(static_cast<uint16_t>(s.size()));
        bytes.append(s.data(), static_cast<qsizetype>(s.size()));
        return *this;
    }
    ByteWriter& raw(const QByteArray& b) {
        bytes.append(b);
        return *this;
    }
    // A new class record tag followed by nothing (the body follows).
    ByteWriter& newClass(const std::string& name, uint16_t schema = 0) {
        u16(0xFFFF).u16(schema).u16(static_cast<uint16_t>(name.size()));
        bytes.append(name.data(), static_cast<qsizetype>(name.size()));
        return *this;
    }
    // The current common block of an element made with the no-argument constructor:
    // black line, white fill, blue pattern, all else at the base defaults.
    // Without the sixth shadow value when shadowExtra is false (element sub-version 0).
    ByteWriter& defaultCommonBlock(int shadowOffset = 3, bool shadowExtra = true) {
        u32(0).u32(0x00FFFFFF).u32(0x00FF0000).i32(0);  // colours, dash
        i32(0).i32(0).i32(0).i32(0);                    // rectangle
        i32(0).i32(0).i32(0).i32(1).i32(0).u8(255);     // reserved, width, rotation, pattern, no-fill, opacity
        i32(0).u32(0x00808080).i32(128).i32(shadowOffset).i32(shadowOffset);  // shadow block
        if (shadowExtra) i32(2);
        return i32(1);  // side
    }
};
