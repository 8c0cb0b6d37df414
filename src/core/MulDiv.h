#pragma once
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quillon {

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c
// is 0 or the result does not fit, as the Windows routine of that name does.
inline int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const std::int64_t num = static_cast<std::int64_t>(a) * b;
    std::int64_t q = num / c;
    const std::int64_t rem = num % c;
    if (2 * std::abs(rem) >= std::abs(static_cast<std::int64_t>(c)))
        q += (num < 0) != (c < 0) ? -1 : 1;
    if (q < std::numeric_limits<int>::min() || q > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(q);
}

}  // namespace quillon
