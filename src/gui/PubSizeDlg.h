#pragma once
#include <QDialog>
#include <QSize>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quillon {

// Change Publication Size: turns the card or gives it a typed size.
class CPubSizeDlg : public QDialog {
    Q_OBJECT
public:
    CPubSizeDlg(QSize current, QWidget* parent = nullptr);

    QSize NewSize() const { return m_newSize; }
    QRadioButton* Interchange() const { return m_interchange; }
    QRadioButton* ApplyNew() const { return m_apply; }
    QLineEdit* WidthBox() const { return m_width; }
    QLineEdit* HeightBox() const { return m_height; }
    QComboBox* UnitList() const { return m_unit; }

    void accept() override;

private:
    void EnableTyping(bool enable);

    QSize m_current;
    QSize m_newSize;
    QRadioButton* m_interchange;
    QRadioButton* m_apply;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QComboBox* m_unit;
};

}  // namespace quillon
