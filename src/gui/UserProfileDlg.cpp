#include "gui/UserProfileDlg.h"

#include "app/SettingsStore.h"
#include "gui/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillon {

namespace {

bool IsTwoLine(ProfileField f) {
    return f == ProfileField::Address || f == ProfileField::CompanySlogan1 || f == ProfileField::CompanySlogan2;
}

QPushButton* ExampleButton(int id, QWidget* parent, QString (*message)()) {
    auto* button = new QPushButton(QStringLiteral("Example"), parent);
    button->setObjectName(QStringLiteral("ctl%1").arg(id));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, [parent, message] { ShowMessage(parent, message()); });
    return button;
}

}  // namespace

CUserProfileDlg::CUserProfileDlg(CSettingsStore& store, QWidget* parent) : QDialog(parent), m_store(store) {
    setWindowTitle(QStringLiteral("User Profile"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("It is recommended that you enter your business card data, for best results"), this));

    auto* personal = new QGroupBox(QStringLiteral("  Personal and Company data"), this);
    auto* personalForm = new QFormLayout(personal);
    for (int i = int(ProfileField::Company); i <= int(ProfileField::Website); ++i) {
        const auto field = ProfileField(i);
        personalForm->addRow(QString::fromLatin1(ProfileFieldInfoOf(field).label), MakeField(field));
    }

    auto* other = new QGroupBox(QStringLiteral("Other Data"), this);
    auto* otherForm = new QFormLayout(other);
    auto withExample = [this, other](ProfileField field, int id, QString (*message)()) {
        auto* row = new QHBoxLayout;
        row->addWidget(MakeField(field), 1);
        row->addWidget(ExampleButton(id, this, message));
        Q_UNUSED(other);
        return row;
    };
    otherForm->addRow(QString::fromLatin1(ProfileFieldInfoOf(ProfileField::WhatWeDo).label),
                      withExample(ProfileField::WhatWeDo, 1199, SummaryExampleMessage));
    otherForm->addRow(QString::fromLatin1(ProfileFieldInfoOf(ProfileField::CompanySlogan1).label),
                      withExample(ProfileField::CompanySlogan1, 1200, SloganExampleMessage));
    for (ProfileField field : {ProfileField::CompanySlogan2, ProfileField::CustomField1, ProfileField::CustomField2})
        otherForm->addRow(QString::fromLatin1(ProfileFieldInfoOf(field).label), MakeField(field));

    auto* columns = new QHBoxLayout;
    columns->addWidget(personal, 1);
    columns->addWidget(other, 1);
    layout->addLayout(columns);

    m_dontShow = new QCheckBox(QStringLiteral("Don't show this again"), this);
    m_dontShow->setObjectName(QStringLiteral("ctl1163"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_dontShow);
    bottom->addStretch();
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    const ProfileValues stored = ReadStoredProfile(m_store);
    for (std::size_t i = 0; i < kProfileFieldCount; ++i) SetFieldText(ProfileField(i), stored[i]);
}

QWidget* CUserProfileDlg::MakeField(ProfileField field) {
    QWidget* widget;
    if (IsTwoLine(field)) {
        auto* edit = new QPlainTextEdit(this);
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 2 + 12);
        widget = edit;
    } else {
        widget = new QLineEdit(this);
    }
    widget->setObjectName(QStringLiteral("ctl%1").arg(ProfileFieldInfoOf(field).controlId));
    widget->setMinimumWidth(200);
    m_fields[std::size_t(field)] = widget;
    return widget;
}

QString CUserProfileDlg::FieldText(ProfileField field) const {
    QWidget* w = m_fields[std::size_t(field)];
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void CUserProfileDlg::SetFieldText(ProfileField field, const QString& text) {
    QWidget* w = m_fields[std::size_t(field)];
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(text);
    else static_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

void CUserProfileDlg::accept() {
    ProfileValues values;
    for (std::size_t i = 0; i < kProfileFieldCount; ++i) values[i] = FieldText(ProfileField(i));
    SaveFromDialog(m_store, values, m_dontShow->isChecked());
    m_store.Sync();
    QDialog::accept();
}

}  // namespace quillon
