#pragma once
#include <QByteArray>
#include <QString>

#include <variant>

#include "export/printshop/PrintShopGeometry.h"

namespace quillon {

// A PDF held in memory rewritten with every page's media box, bleed box and trim box set to
// `boxes` (points from the page's lower left corner); the crop box is dropped so that viewers
// show the media box, and embedded font subsets are named as subsets. The page contents are
// copied unchanged. The message on failure.
std::variant<QByteArray, QString> WithPageBoxes(const QByteArray& pdf, const PrintShopBoxes& boxes);

}  // namespace quillon
