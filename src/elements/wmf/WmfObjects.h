#pragma once
#include "elements/wmf/WmfDcState.h"
#include "elements/wmf/WmfParams.h"

// Pens, brushes and fonts read from their creation records.
namespace quillon::wmf {

// A colour reference: red, green, blue and a flags byte.
inline QRgb ReadColourRef(WmfParams& p) {
    const uint32_t c = p.U32();
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

WmfObject ReadPen(WmfParams& p);
WmfObject ReadBrush(WmfParams& p);
WmfObject ReadFont(WmfParams& p);
WmfObject ReadDibBrush(WmfParams& p);

}  // namespace quillon::wmf
