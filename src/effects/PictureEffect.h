#pragma once
#include <QImage>
#include <QtGlobal>

#include "effects/EffectParams.h"

class QRandomGenerator;

// Applies an effect to the picture of a logo/photo element. The element
// hands over the fields the effects read and change, and takes them back.
namespace quillon {

struct EffectTarget {
    QImage picture;  // 32-bit straight ARGB
    int pixelWidth = 0;
    int pixelHeight = 0;
    QImage backup;  // the picture as it was when an effect dialog opened
    bool hasBackup = false;
    bool hasTransparency = false;  // the picture had fully transparent pixels when it was made
    int transparency = 255;        // the element's transparency
};

enum class EffectStatus {
    Applied,
    Ignored,  // the code is no effect
    Failed,   // the picture keeps the state it had reached; show kEffectFailureMessage
};

inline constexpr const char* kEffectFailureMessage = QT_TRANSLATE_NOOP(
    "Engine", "IMAGE PROCESSING: Unexpected Error occurred... \nPlease close and re-open the application and try "
              "again!");

// Effects with settings first put the backup back, when there is one, so that
// repeated previews start from the picture as the dialog found it. Values
// outside an effect's range are clamped to it. The torn edges draw from
// random (the global generator when null).
EffectStatus ApplyPictureEffect(EffectTarget& target, int code, const EffectParams& params,
                                QRandomGenerator* random = nullptr);

}  // namespace quillon
