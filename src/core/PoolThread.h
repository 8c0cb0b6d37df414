#pragma once
#include <functional>

namespace quillon {

// Runs `work` on a thread of Qt's global thread pool and waits for it; runs it at once
// when called on such a thread. An exception thrown by `work` comes out here.
//
// Qt's raster engine hands every large fill to that pool in pieces and waits for them,
// unless the painting thread belongs to the pool. A card of many elements spends more on
// those hand-offs than they save, so whole drawings run on a pool thread instead.
void RunOnPoolThread(const std::function<void()>& work);

}  // namespace quillon
