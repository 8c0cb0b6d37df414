#pragma once
#include <QBrush>
#include <QByteArray>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRegion>

#include <cstdint>

// Drawing state of the device context a metafile plays into.
namespace quillon::wmf {

struct WmfFont {
    int height = 0;      // logical units; negative: character height, positive: cell height
    int escapement = 0;  // tenths of a degree, counterclockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QByteArray face;  // Windows-1252
};

// A pen, brush or font of the object table; other kinds hold a slot only.
struct WmfObject {
    enum class Kind { Pen, Brush, Font, Other } kind = Kind::Other;
    QPen pen;
    QBrush brush;
    WmfFont font;
};

struct WmfDcState {
    QPen pen{QColor(Qt::black), 0};  // cosmetic one-pixel line
    QBrush brush{Qt::white};
    WmfFont font;
    QRgb textColour = 0xFF000000;
    QRgb bkColour = 0xFFFFFFFF;
    bool bkOpaque = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    uint16_t textAlign = 0;
    QPointF position;
    QPointF windowOrg;
    QPointF windowExt;
    bool clipped = false;
    QRegion clip;  // device pixels (the window maps rectangles to rectangles)
};

}  // namespace quillon::wmf
