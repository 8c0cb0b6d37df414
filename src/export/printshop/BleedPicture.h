#pragma once
#include <QImage>

namespace quillon {

// The picture with `padX` columns and `padY` rows added on each side, mirrored from its own edge
// pixels, so that a background stretched over the card can run on into the bleed without its
// card part moving or changing scale. A pad larger than the picture is cut to the picture's size.
QImage MirrorPadded(const QImage& picture, int padX, int padY);

}  // namespace quillon
