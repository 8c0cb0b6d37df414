#pragma once
#include <QDialog>
#include <QSize>

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quillon {

struct CardResizeRequest;

// Change Publication Size: turns the card or gives it a typed size. OK hands the
// request to `apply`, which refuses it (and keeps the dialog open) by returning false.
class CPubSizeDlg : public QDialog {
    Q_OBJECT
public:
    using Apply = std::function<bool(const CardResizeRequest&)>;
    CPubSizeDlg(QSize current, Apply apply, QWidget* parent = nullptr);

    QRadioButton* Interchange() const { return m_interchange; }
    QRadioButton* ApplyNew() const { return m_apply; }
    QLineEdit* WidthBox() const { return m_width; }
    QLineEdit* HeightBox() const { return m_height; }
    QComboBox* UnitList() const { return m_unit; }

    void accept() override;

private:
    void EnableTyping(bool enable);

    Apply m_applyRequest;
    QRadioButton* m_interchange;
    QRadioButton* m_apply;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QComboBox* m_unit;
};

}  // namespace quillon
