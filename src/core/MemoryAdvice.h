#pragma once
#include <cstddef>

namespace quillon {

// Asks the system to back a large, not yet touched buffer with huge pages, which
// saves one page fault per 4 KiB when a picture is filled. Does nothing elsewhere
// or for small buffers.
void AdviseLargeBuffer(void* data, std::size_t size);

}  // namespace quillon
