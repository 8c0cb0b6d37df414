#include "export/DeflateJoin.h"

#include <zlib.h>

#include <optional>

namespace quillon {

namespace {

// Bit positions in a raw deflate stream; bits count from the low bit of the first byte.
struct StreamBits {
    qint64 lastBlock = 0;  // the header of the final block
    qint64 end = -1;       // just after the final block's end code
};

// Inflates the stream block by block (zlib stops at each block boundary with Z_BLOCK)
// to find where its final block starts and where the stream ends.
std::optional<StreamBits> LocateFinalBlock(const QByteArray& raw, qint64 length, std::vector<unsigned char>& scratch) {
    z_stream zs{};
    if (scratch.empty() || inflateInit2(&zs, -15) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = uInt(raw.size());
    StreamBits bits;
    qint64 boundary = 0;  // the header of the block inflate is in
    std::optional<StreamBits> found;
    for (;;) {
        if (zs.avail_out == 0) {
            zs.next_out = scratch.data();
            zs.avail_out = uInt(scratch.size());
        }
        const int rc = inflate(&zs, Z_BLOCK);
        if (rc == Z_STREAM_END) {
            bits.lastBlock = boundary;
            if (bits.end >= 0 && qint64(zs.total_out) == length) found = bits;
            break;
        }
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && zs.avail_out == 0)) break;
        // Stopped just after a block's end code: the next block's header starts here, or the
        // stream ends here after the final block (the padding to the byte is dropped later).
        if (zs.data_type & 128) {
            const qint64 bitPos = qint64(zs.total_in) * 8 - (zs.data_type & 7);
            (zs.data_type & 64 ? bits.end : boundary) = bitPos;
        }
    }
    inflateEnd(&zs);
    return found;
}

}  // namespace

bool OpenFinalBlock(QByteArray& raw, qint64 length, std::vector<unsigned char>& scratch) {
    const std::optional<StreamBits> bits = LocateFinalBlock(raw, length, scratch);
    if (!bits) return false;
    auto* bytes = reinterpret_cast<unsigned char*>(raw.data());
    bytes[bits->lastBlock / 8] &= static_cast<unsigned char>(~(1u << (bits->lastBlock % 8)));
    if (bits->end % 8) bytes[bits->end / 8] &= static_cast<unsigned char>((1u << (bits->end % 8)) - 1);
    // The empty stored block: 3 zero header bits and zero padding to the byte (the bytes
    // the resize adds are zero), then LEN 0 and NLEN 0xFFFF.
    raw.resize((bits->end + 3 + 7) / 8);
    raw.append(QByteArray("\x00\x00\xFF\xFF", 4));
    return true;
}

}  // namespace quillon
