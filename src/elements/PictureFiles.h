#pragma once
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>

// Picture files turned into what a design places: a logo or photo, or a side's
// background. Bitmaps and metafiles are used as decoded; a vector picture (SVG) is
// drawn at kVectorPictureDpi for the size it is placed at.
namespace quillon {

class CBtImage;

// A logo at topLeft, shrunk like any logo to fit maxWidth by maxHeight (hundredths of an
// inch). A file that cannot be read gives an element with an empty picture.
std::unique_ptr<CBtImage> LoadLogoPicture(const QString& path, QPoint topLeft, int maxWidth, int maxHeight);
// A background for a card of cardSize (hundredths of an inch); null when unreadable.
QImage LoadBackgroundPicture(const QString& path, QSize cardSize);

}  // namespace quillon
