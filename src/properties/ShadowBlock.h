#pragma once
#include <cstdint>

namespace quillon {

class CElement;

// The six shadow values of an element, in their stored order. The colour is in the
// 0x00BBGGRR form.
struct ShadowBlock {
    int32_t shadow = 0;
    uint32_t color = 0x00808080;
    int32_t alpha = 128;
    int32_t dx = 3;
    int32_t dy = 3;
    int32_t extra = 2;

    static ShadowBlock From(const CElement& element);
    // All six values.
    void WriteTo(CElement& element) const;
    // Colour, alpha and depths only: what one shadow given to all elements changes.
    void WriteLookTo(CElement& element) const;

    bool operator==(const ShadowBlock&) const = default;
};

}  // namespace quillon
