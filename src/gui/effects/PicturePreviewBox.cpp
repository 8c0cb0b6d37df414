#include "gui/effects/PicturePreviewBox.h"

#include <QPainter>

namespace quillon {

CPicturePreviewBox::CPicturePreviewBox(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CPicturePreviewBox::SetPicture(const QImage& picture, QSize size) {
    m_picture = picture;
    m_size = size;
    update();
}

void CPicturePreviewBox::Clear() {
    m_picture = QImage();
    m_size = QSize();
    update();
}

QRect CPicturePreviewBox::PlacePicture(QSize size, const QRect& box) {
    if (size.isEmpty() || box.isEmpty()) return {};
    QSize drawn = size;
    if (size.width() > box.width() || size.height() > box.height()) drawn = size.scaled(box.size(), Qt::KeepAspectRatio);
    drawn = drawn.expandedTo(QSize(1, 1));
    QRect placed(QPoint(0, 0), drawn);
    placed.moveCenter(box.center());
    return placed;
}

void CPicturePreviewBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PlacePicture(m_size, contentsRect()), m_picture);
}

}  // namespace quillon
