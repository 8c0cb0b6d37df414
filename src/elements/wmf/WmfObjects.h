#pragma once
#include "core/ColorRef.h"
#include "elements/wmf/WmfDcState.h"
#include "elements/wmf/WmfParams.h"

// Pens, brushes and fonts read from their creation records.
namespace quillon::wmf {

// A colour reference: red, green, blue and a flags byte.
inline QRgb ReadColourRef(WmfParams& p) {
    return ColorFromColorRef(p.U32());
}

WmfObject ReadPen(WmfParams& p);
WmfObject ReadBrush(WmfParams& p);
WmfObject ReadFont(WmfParams& p);
WmfObject ReadDibBrush(WmfParams& p);

}  // namespace quillon::wmf
