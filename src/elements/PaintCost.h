#pragma once
#include <QPaintDevice>
#include <QSize>

#include <memory>

// What a drawing would cost, found by drawing it onto a device that paints nothing. Pictures
// from files (SVG, metafiles) are first drawn here, and refused when the cost is beyond a budget,
// so that a small file cannot tie up the program for minutes.
//
// The cost of a call is the pixels it may touch (its bounding box on the device, widened by the
// pen) plus a weight for every point of its outline and for every rectangle of the clip it is
// cut by: what the raster engine's work grows with.
namespace quillon {

class PaintCostEngine;

class PaintCostDevice final : public QPaintDevice {
public:
    explicit PaintCostDevice(QSize pixels);
    ~PaintCostDevice() override;

    double Cost() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_pixels;
    std::unique_ptr<PaintCostEngine> m_engine;
};

// The budget of a picture drawn from a file: a few seconds of drawing at most.
inline constexpr double kMaxPictureDrawCost = 2.5e8;

}  // namespace quillon
