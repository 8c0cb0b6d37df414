/*
 * Holds a possibly reduced picture together with the full picture's size and draws it centred in
 * the frame's contents. SetPicture and Clear both refresh the accessible value and schedule a
 * repaint. The focus handlers repaint so that the focus frame appears and disappears.
 */
#include "gui/effects/PicturePreviewBox.h"

#include <QPainter>

#include "gui/AccessibleChrome.h"

namespace quillon {

CPicturePreviewBox::CPicturePreviewBox(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Preview"));
    Describe();
}

void CPicturePreviewBox::SetPicture(const QImage& picture, QSize size) {
    m_picture = picture;
    m_size = size;
    Describe();
    update();
}

void CPicturePreviewBox::Clear() {
    m_picture = QImage();
    m_size = QSize();
    Describe();
    update();
}

void CPicturePreviewBox::Describe() {
    const QString text = m_picture.isNull() ? tr("No picture")
                                            : tr("Picture of %1 by %2 pixels").arg(m_size.width()).arg(m_size.height());
    SetAccessibleValue(*this, text);
}

QRect CPicturePreviewBox::PlacePicture(QSize size, const QRect& box) {
    // An empty size or box gives an empty rectangle.
    if (size.isEmpty() || box.isEmpty()) return {};
    QSize drawn = size;
    // Example: an 800x400 picture in a 200x200 box scales to 200x100 and is centred 50 pixels from
    // the top; a 100x50 picture stays 100x50.
    if (size.width() > box.width() || size.height() > box.height()) drawn = size.scaled(box.size(), Qt::KeepAspectRatio);
    // Scaling a very thin picture can round one side to zero; at least one pixel keeps it
    // drawable.
    drawn = drawn.expandedTo(QSize(1, 1));
    QRect placed(QPoint(0, 0), drawn);
    placed.moveCenter(box.center());
    return placed;
}

void CPicturePreviewBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The place comes from m_size, so a reduced copy is drawn at the size the full picture
        // would take in the box.
        painter.drawImage(PlacePicture(m_size, contentsRect()), m_picture);
    }
    if (hasFocus()) DrawFocusFrame(painter, *this, contentsRect());
}

void CPicturePreviewBox::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void CPicturePreviewBox::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

}  // namespace quillon
