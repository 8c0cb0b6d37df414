#pragma once
#include <QDialog>

#include <array>

#include "app/UserProfile.h"

class QCheckBox;
class QWidget;

namespace quillon {

class CSettingsStore;

// The User Profile dialog: the user's card data as stored, saved on OK only.
class CUserProfileDlg : public QDialog {
    Q_OBJECT
public:
    CUserProfileDlg(CSettingsStore& store, QWidget* parent = nullptr);

    QString FieldText(ProfileField field) const;
    void SetFieldText(ProfileField field, const QString& text);
    QCheckBox* DontShowAgain() const { return m_dontShow; }

    void accept() override;

private:
    QWidget* MakeField(ProfileField field);

    CSettingsStore& m_store;
    std::array<QWidget*, kProfileFieldCount> m_fields{};
    QCheckBox* m_dontShow = nullptr;
};

}  // namespace quillon
