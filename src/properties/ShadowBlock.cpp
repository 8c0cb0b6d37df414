/*
 * Moves the six shadow values between a ShadowBlock and an element's fields. WriteTo is
 * WriteLookTo plus the on/off switch and the extra value. That is why WriteLookTo can give one
 * look to many elements and leave each element's own switch and extra untouched.
 */
#include "properties/ShadowBlock.h"

#include "elements/Element.h"

namespace quillon {

ShadowBlock ShadowBlock::From(const CElement& e) {
    // The braces follow the struct's member order: shadow, color, alpha, dx, dy, extra.
    return {e.m_shadow, e.m_shadowColor, e.m_shadowAlpha, e.m_shadowDx, e.m_shadowDy, e.m_shadowExtra};
}

void ShadowBlock::WriteTo(CElement& e) const {
    e.m_shadow = shadow;
    e.m_shadowExtra = extra;
    WriteLookTo(e);
}

void ShadowBlock::WriteLookTo(CElement& e) const {
    e.m_shadowColor = color;
    e.m_shadowAlpha = alpha;
    e.m_shadowDx = dx;
    e.m_shadowDy = dy;
}

}  // namespace quillon
