#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Conversions for values that come from files: they keep the arithmetic defined for
// any input, where plain int arithmetic would overflow.
namespace quillon {

// Truncates toward zero, clamped to the int range; NaN gives 0.
inline int TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Two's-complement addition and subtraction that wrap instead of overflowing.
inline int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int WrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

}  // namespace quillon
