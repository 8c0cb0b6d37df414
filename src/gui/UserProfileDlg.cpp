/*
 * Builds the User Profile dialog from the profile field table: one group box per profile group,
 * with a form row for each field and, where the table gives a message, an Example button.
 * MakeField records each editor in m_fields by field index, and FieldText and SetFieldText read
 * and write through that array. The stored values are loaded after all rows exist. OK gathers
 * every field's text in field order, saves it with the don't-show flag and syncs the store; Cancel
 * saves nothing.
 */
#include "gui/UserProfileDlg.h"

#include "app/SettingsStore.h"
#include "gui/EngineText.h"
#include "gui/MessageBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace quillon {

namespace {

// The example button of a field, described for a screen reader by the field's label.
QPushButton* ExampleButton(int id, const QString& field, QWidget* parent, QString (*message)()) {
    // The button is connected in the parent's context, so the connection ends when the dialog is
    // destroyed.
    auto* button = new QPushButton(CUserProfileDlg::tr("Example"), parent);
    button->setAccessibleDescription(CUserProfileDlg::tr("An example for %1").arg(field));
    // The id becomes the object name, e.g. 1200 gives "ctl1200".
    button->setObjectName(QStringLiteral("ctl%1").arg(id));
    button->setAutoDefault(false);
    // The message function is called at click time, so its text is built only when the button is
    // pressed.
    QObject::connect(button, &QPushButton::clicked, parent, [parent, message] { ShowMessage(parent, message()); });
    return button;
}

}  // namespace

CUserProfileDlg::CUserProfileDlg(CSettingsStore& store, QWidget* parent) : QDialog(parent), m_store(store) {
    setWindowTitle(tr("User Profile"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("It is recommended that you enter your business card data, for best results"), this));

    // Every field of the table gets its row, in the column and with the control the table gives.
    auto* columns = new QHBoxLayout;
    // Personal comes first; the focus line at the end relies on groups[0] being the left column.
    const std::pair<ProfileGroup, QString> groups[] = {{ProfileGroup::Personal, tr("  Personal and Company data")},
                                                       {ProfileGroup::Other, tr("Other Data")}};
    for (const auto& [group, title] : groups) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        for (ProfileField field : ProfileDialogFields(group)) {
            const ProfileFieldInfo& info = ProfileFieldInfoOf(field);
            auto* label = new QLabel(EngineText(info.label), this);
            QWidget* edit = MakeField(field);
            label->setBuddy(edit);
            // A field without an example message gets a plain label-and-editor row.
            if (!info.dialog.exampleMessage) {
                form->addRow(label, edit);
                continue;
            }
            auto* row = new QHBoxLayout;
            row->addWidget(edit, 1);
            // The label text is trimmed so the group's leading spaces do not end up in the
            // button's description.
            row->addWidget(ExampleButton(info.dialog.exampleButtonId, label->text().trimmed(), this,
                                         info.dialog.exampleMessage));
            form->addRow(label, row);
        }
        columns->addWidget(box, 1);
    }
    layout->addLayout(columns);

    m_dontShow = new QCheckBox(tr("Don't show this again"), this);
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
    // This loop dereferences every slot of m_fields, so the two groups' field lists together must
    // cover every field index.
    for (std::size_t i = 0; i < kProfileFieldCount; ++i) SetFieldText(ProfileField(i), stored[i]);
    // The first field of the first column is the first thing to fill in.
    m_fields[std::size_t(ProfileDialogFields(groups[0].first).front())]->setFocus();
}

QWidget* CUserProfileDlg::MakeField(ProfileField field) {
    QWidget* widget;
    if (ProfileFieldInfoOf(field).dialog.control == ProfileControl::TwoLines) {
        auto* edit = new QPlainTextEdit(this);
        // With this on, Tab moves to the next control instead of typing a tab into the two-line
        // field.
        edit->setTabChangesFocus(true);
        // Two lines plus 12 pixels of frame, e.g. a line spacing of 16 gives a fixed height of 44.
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 2 + 12);
        widget = edit;
    } else {
        widget = new QLineEdit(this);
    }
    widget->setObjectName(QStringLiteral("ctl%1").arg(ProfileFieldInfoOf(field).controlId));
    widget->setMinimumWidth(200);
    // The editor is recorded by field index; FieldText and SetFieldText find it here.
    m_fields[std::size_t(field)] = widget;
    return widget;
}

QString CUserProfileDlg::FieldText(ProfileField field) const {
    QWidget* w = m_fields[std::size_t(field)];
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    // Only QLineEdit and QPlainTextEdit are made, so anything that is not a line edit is treated
    // as the two-line editor.
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void CUserProfileDlg::SetFieldText(ProfileField field, const QString& text) {
    QWidget* w = m_fields[std::size_t(field)];
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(text);
    else static_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

// Saves and syncs before the base accept closes the dialog, so a cancelled dialog never writes the
// store.
void CUserProfileDlg::accept() {
    ProfileValues values;
    for (std::size_t i = 0; i < kProfileFieldCount; ++i) values[i] = FieldText(ProfileField(i));
    SaveFromDialog(m_store, values, m_dontShow->isChecked());
    m_store.Sync();
    QDialog::accept();
}

}  // namespace quillon
