#pragma once
#include <functional>

namespace quillon {

// Runs work(0) ... work(count - 1) on threads of Qt's global thread pool and waits for
// them all; on a thread of that pool already, runs them there one after the other (a pool
// thread that waited for the pool could wait for ever). The first exception thrown by a
// piece of work comes out here once all have ended.
//
// Qt's raster engine hands every large fill to that pool in pieces and waits for them,
// unless the painting thread belongs to the pool. A card of many elements spends more on
// those hand-offs than they save, so drawings run on pool threads instead.
void RunOnPoolThreads(int count, const std::function<void(int index)>& work);

}  // namespace quillon
