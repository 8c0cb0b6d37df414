#pragma once

class QMdiArea;

namespace quillon {

// Window > Arrange Icons: lines the minimised design windows up along the bottom of the area,
// left to right, starting a new row above when a row is full. Other windows stay where they are.
void ArrangeMinimizedWindows(QMdiArea& area);

}  // namespace quillon
