#pragma once
#include <QFrame>
#include <QImage>

namespace quillon {

// The preview box of the picture dialog. A picture that fits is drawn at its own size,
// centred; a larger one is scaled down to fit, keeping its proportions, and centred.
// The box takes the focus from Tab, so that a screen reader reads what it shows: its
// accessible description is the picture's size, or that there is none.
class CPicturePreviewBox : public QFrame {
    Q_OBJECT
public:
    explicit CPicturePreviewBox(QWidget* parent = nullptr);

    // `picture` may be a reduced copy of a picture of `size` pixels.
    void SetPicture(const QImage& picture, QSize size);
    void Clear();
    bool HasPicture() const { return !m_picture.isNull(); }

    // Where a picture of `size` is drawn in a box of `box`.
    static QRect PlacePicture(QSize size, const QRect& box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Describe();

    QImage m_picture;
    QSize m_size;
};

}  // namespace quillon
