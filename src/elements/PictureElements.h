#pragma once
#include <QImage>

#include "elements/Element.h"

// Elements that carry a 32-bit ARGB picture (QImage::Format_ARGB32). Clones share the
// pixels through QImage's implicit sharing; a write to one detaches it.
namespace quillon {

// Reads or writes the picture block: width, height, then rows top-down of A,R,G,B bytes.
// hadTransparentPixel (loading only) tells whether any alpha read was 0.
void SerializePicture(CArchive& ar, QImage& picture, bool* hadTransparentPixel = nullptr);

// A logo, photo or clip-art picture placed on the card.
class CBtImage final : public CElementKind<CBtImage> {
public:
    static constexpr const char* kClassName = "CBtImage";
    static constexpr int16_t kKind = 116;

    CBtImage() = default;
    // Makes a logo/photo at topLeft from a decoded picture, shrunk in steps of 0.8 until
    // it fits maxWidth - 10 by maxHeight - 10. With convert, the colour key pixels
    // (253, 254, 255) become transparent in a copy of the picture.
    CBtImage(QPoint topLeft, const QImage& picture, int maxWidth, int maxHeight, bool convert);
    // The same with the picture's own size in hundredths of an inch given apart from its
    // pixels (a vector picture drawn at a higher resolution).
    CBtImage(QPoint topLeft, const QImage& picture, QSize ownSize, int maxWidth, int maxHeight, bool convert);
    // A size shrunk in steps of 0.8 until it fits maxWidth - 10 by maxHeight - 10.
    static QSize FittedSize(QSize size, int maxWidth, int maxHeight);

    void Serialize(CArchive& ar) override;
    std::unique_ptr<CElement> Clone() const override;
    // A clone that owns a separate copy of the pixels.
    std::unique_ptr<CBtImage> CloneWithPictureCopy() const;

    // Picture pixels a hundredth of an inch for pixel-exact art (600 DPI).
    static constexpr int kPrintGridPixels = 6;
    // True when the picture has exactly 600 pixels an inch of its placed size: such a picture
    // (a QR code) is pixel-exact art and is drawn without smoothing, every pixel a solid block.
    bool IsAtPrintGrid() const;

    int32_t m_pixelWidth = 0;
    int32_t m_pixelHeight = 0;
    int32_t m_hasBackup = 0;
    int32_t m_hasTransparency = 0;
    QImage m_picture;
    QImage m_backup;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
};

// The background picture of a side, stretched over the whole card.
class CBkgImage final : public CElementKind<CBkgImage> {
public:
    static constexpr const char* kClassName = "CBkgImage";
    static constexpr int16_t kKind = 121;

    CBkgImage() = default;
    // Covers the card (0, 0, cardWidth, cardHeight) with the picture as decoded.
    CBkgImage(const QImage& picture, int cardWidth, int cardHeight, int side);

    void Serialize(CArchive& ar) override;

    QImage m_picture;

protected:
    void DrawFigure(CGraphics& g, const Figure& f) override;
    bool TurnsWithFrame() const override { return false; }
    bool CastsShadow() const override { return false; }
};

}  // namespace quillon
