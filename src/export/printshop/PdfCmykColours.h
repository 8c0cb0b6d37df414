#pragma once
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace quillon {

class CmykConverter;

// Rewrites a PDF drawn in device RGB (as Qt's PDF engine draws) so that no device RGB is left:
// colours of the page contents, form XObjects and smooth shadings become CMYK ink values through
// `converter`; pictures are labelled with the ICC profile `srgb` and keep their pixels;
// transparency groups blend in CMYK.
void ConvertColoursToCmyk(QPDF& document, const CmykConverter& converter, QPDFObjectHandle srgb);

}  // namespace quillon
