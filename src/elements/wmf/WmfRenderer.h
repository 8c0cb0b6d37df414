#pragma once
#include <QByteArray>
#include <QImage>

// Windows metafiles (placeable, with the 0x9AC6CDD7 header, or plain).
namespace quillon::wmf {

bool IsMetafile(const QByteArray& bytes);

// Plays the metafile onto a transparent ARGB32 picture at its natural size:
// the bounding box at its units per inch on a 96-DPI screen for a placeable
// file, the window extent in pixels for a plain one. Larger pictures are
// scaled down to fit 4000 pixels. Gives a null image for a file that is not a
// metafile or has no size; records past a damaged one are not played.
QImage RenderMetafile(const QByteArray& bytes);

}  // namespace quillon::wmf
