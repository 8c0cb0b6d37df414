/*
 * Carries out an effect code on an element's picture by dispatching it to the pixel, convolution,
 * flip, turn or edge routines. ApplyPictureEffect looks up the effect, clamps its parameters,
 * restores the backup for effects with settings and brings the picture to ARGB32. Run then picks
 * the routine, and any std::exception becomes a Failed status. The cut edge effects go through
 * CutPictureEdges, which makes the picture opaque, cuts it, clears marker pixels when the picture
 * had transparency and finally puts the element's transparency back.
 */
#include "effects/PictureEffect.h"

#include <QRandomGenerator>
#include <exception>
#include <utility>

#include "effects/Convolution.h"
#include "effects/CutEdges.h"
#include "effects/EdgeEffects.h"
#include "effects/EffectCatalog.h"
#include "effects/FlipsAndTurns.h"
#include "effects/PictureAlpha.h"
#include "effects/PixelEffects.h"

namespace quillon {
namespace {

// Any non-zero side flag counts as set.
EdgeSet EdgesOf(const EffectParams& p) { return {p.left != 0, p.top != 0, p.right != 0, p.bottom != 0}; }

CutStyle CutStyleOf(int code) {
    switch (code) {
        case kEffectSawEdges:
            return CutStyle::Saw;
        case kEffectSharktoothEdges:
            return CutStyle::Sharktooth;
        case kEffectWaveEdges:
            return CutStyle::Wave;
        default:
            // Torn edges and every other code fall back to Torn.
            return CutStyle::Torn;
    }
}

void CutPictureEdges(EffectTarget& target, int code, const EffectParams& p, QRandomGenerator& random) {
    // Cutting works on a fully opaque picture. ApplyTransparency at the end skips alpha-0 pixels,
    // so cleared marker pixels stay transparent.
    if (target.transparency != 255) MakeOpaque(target.picture);
    const CutSettings settings{CutStyleOf(code), p.value1, ColorFromColorRef(p.backColour), EdgesOf(p),
                               p.shadow != 0};
    CutEdges(target.picture, settings, random);
    // Marker pixels are cleared only for pictures that had transparent pixels; otherwise they stay
    // as CutEdges left them.
    if (target.hasTransparency)
        ClearMarkedPixels(target.picture);
    if (target.transparency != 255)
        ApplyTransparency(target.picture, static_cast<uint8_t>(target.transparency));
}

// A code with no case here leaves the picture unchanged.
void Run(EffectTarget& target, int code, const EffectParams& p, QRandomGenerator& random) {
    QImage& picture = target.picture;
    switch (code) {
        case kEffectBrightness:
            ApplyLookupTable(picture, BrightnessTable(p.value1));
            break;
        case kEffectContrast:
            ApplyLookupTable(picture, ContrastTable(p.value1));
            break;
        case kEffectColourBalance:
            ApplyLookupTables(picture, BrightnessTable(p.value1), BrightnessTable(p.value2),
                              BrightnessTable(p.value3));
            break;
        case kEffectInvert:
            ApplyLookupTable(picture, InvertTable());
            break;
        case kEffectGrey:
            ConvertToGrey(picture);
            break;
        case kEffectBlackAndWhite:
            MakeBlackAndWhite(picture, p.value1);
            break;
        case kEffectBlur:
            Convolve(picture, ConvolutionKernel::Blur5);
            break;
        case kEffectEmboss:
            Emboss(picture, p.value1);
            break;
        case kEffectSharpen:
            Convolve(picture, ConvolutionKernel::Sharpen3);
            break;
        case kEffectSolarize:
            ApplyLookupTable(picture, SolarizeTable(p.value1));
            break;
        case kEffectFlipHorizontal:
            FlipHorizontal(picture);
            break;
        case kEffectFlipVertical:
            FlipVertical(picture);
            break;
        case kEffectRotateRight:
        case kEffectRotateLeft:
            // A turn replaces the picture with a new image, so the stored pixel size is swapped to
            // match the exchanged width and height.
            picture = code == kEffectRotateRight ? TurnRight(picture) : TurnLeft(picture);
            std::swap(target.pixelWidth, target.pixelHeight);
            break;
        case kEffectFadeEdges:
            FadeEdges(picture, p.value1, ColorFromColorRef(p.backColour), EdgesOf(p));
            break;
        case kEffectBevelledEdges:
            BevelEdges(picture, p.value1);
            break;
        case kEffectTornEdges:
        case kEffectSawEdges:
        case kEffectSharktoothEdges:
        case kEffectWaveEdges:
            CutPictureEdges(target, code, p, random);
            break;
    }
}

}  // namespace

EffectStatus ApplyPictureEffect(EffectTarget& target, int code, const EffectParams& params,
                                QRandomGenerator* random) {
    const EffectInfo* effect = FindEffect(code);
    if (!effect) return EffectStatus::Ignored;
    // The routines receive only this clamped copy, never the caller's values.
    const EffectParams clamped = ClampEffectParams(*effect, params);
    try {
        // Restoring the backup keeps repeated previews from stacking. Effects without settings
        // apply on top of the current picture.
        if (effect->hasSettings && target.hasBackup) target.picture = target.backup;
        // Returns Applied without doing anything, so an element with no picture is not reported as
        // a failure.
        if (target.picture.isNull()) return EffectStatus::Applied;  // an element without a picture
        if (target.picture.format() != QImage::Format_ARGB32) {
            QImage converted = target.picture.convertToFormat(QImage::Format_ARGB32);
            // A failed conversion reports Failed before any routine runs; the picture stays as it
            // was, possibly already restored from the backup.
            if (converted.isNull()) return EffectStatus::Failed;
            target.picture = std::move(converted);
        }
        // Without a caller-supplied generator, the torn edges draw from Qt's global generator;
        // passing one lets the caller control the random sequence.
        Run(target, code, clamped, random ? *random : *QRandomGenerator::global());
    } catch (const std::exception&) {
        // Exceptions, including bad_alloc from a turn, become Failed, and the picture keeps
        // whatever state it had reached.
        return EffectStatus::Failed;
    }
    return EffectStatus::Applied;
}

}  // namespace quillon
