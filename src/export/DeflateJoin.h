#pragma once
#include <QByteArray>

#include <vector>

namespace quillon {

// Lets another raw deflate stream follow `raw`, a complete one of `length` bytes
// uncompressed: its final block becomes an ordinary block, and an empty stored block
// (as after a zlib sync flush) ends it on a byte boundary. Finding the final block
// takes one inflate pass, which also checks that the stream decodes to `length` bytes;
// `scratch` is its output buffer. False, and `raw` unchanged, when it does not.
bool OpenFinalBlock(QByteArray& raw, qint64 length, std::vector<unsigned char>& scratch);

}  // namespace quillon
