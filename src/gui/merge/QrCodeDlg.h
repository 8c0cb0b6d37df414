#pragma once
#include <QDialog>

#include <memory>
#include <optional>

#include "app/UserProfile.h"
#include "qr/QrCode.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillon {

// Insert > QR Code: a code of the user's profile as a contact card (vCard), of each merged person's
// contact card (the profile's until a merge draws the person's), or of any text or web address, with
// its error correction level and size, previewed as it will print. OK is offered only while the
// code can be made; Code(), Size(), Level() and PerPerson() are then what to insert.
class CQrCodeDlg : public QDialog {
    Q_OBJECT
public:
    CQrCodeDlg(ProfileValues profile, QWidget* parent = nullptr);

    const std::optional<QrMatrix>& Code() const { return m_code; }
    // The size asked for, in hundredths of an inch.
    int Size() const;
    QrLevel Level() const;
    bool PerPerson() const;

    QRadioButton* FromProfile() const { return m_fromProfile; }
    QRadioButton* ForEachPerson() const { return m_forEachPerson; }
    QRadioButton* FromText() const { return m_fromText; }
    QLineEdit* TextBox() const { return m_text; }
    QComboBox* LevelList() const { return m_level; }
    QDoubleSpinBox* SizeBox() const { return m_size; }
    QLabel* Preview() const { return m_preview; }
    QLabel* Message() const { return m_message; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void Update();

    ProfileValues m_profile;
    std::optional<QrMatrix> m_code;
    QRadioButton* m_fromProfile;
    QRadioButton* m_forEachPerson;
    QRadioButton* m_fromText;
    QLineEdit* m_text;
    QComboBox* m_level;
    QDoubleSpinBox* m_size;
    QLabel* m_preview;
    QLabel* m_message;
    QPushButton* m_ok;
};

}  // namespace quillon
