/*
 * Builds the Insert QR Code dialog and keeps its code, message, preview and OK button in step with
 * every choice. Each widget change runs Update. Update encodes the chosen data, which is the
 * profile's vCard or the typed text, at the chosen error correction level. It then checks that the
 * code fits the asked size and writes the outcome into m_code, the message and the preview. Size,
 * Level and PerPerson read the widgets directly, so they are current whenever the dialog is
 * accepted.
 */
#include "gui/merge/QrCodeDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/DisplayUnit.h"
#include "gui/EngineText.h"
#include "qr/ContactVCard.h"
#include "qr/QrLogo.h"

namespace quillon {

namespace {
// The side of the square preview label, in pixels; Update fits the whole code into it, quiet zone
// included, less a 4-pixel margin.
constexpr int kPreviewSide = 220;
}  // namespace

CQrCodeDlg::CQrCodeDlg(ProfileValues profile, QWidget* parent) : QDialog(parent), m_profile(std::move(profile)) {
    setWindowTitle(tr("QR Code"));
    m_fromProfile = new QRadioButton(tr("My &profile as a contact card (vCard)"), this);
    m_forEachPerson = new QRadioButton(tr("Each person's &contact card (for Merge Print)"), this);
    m_fromText = new QRadioButton(tr("&Text or web address:"), this);
    m_fromProfile->setChecked(true);
    m_text = new QLineEdit(this);
    m_text->setPlaceholderText(QStringLiteral("https://www.example.com"));  // tr: not shown
    m_text->setAccessibleName(tr("Text or web address"));
    m_level = new QComboBox(this);
    m_level->addItems({tr("Low (7%)"), tr("Medium (15%)"), tr("Quartile (25%)"), tr("High (30%)")});
    // The items must stay in the QrLevel enum's order, because Level casts the current index
    // straight to that enum and this line casts the default back to an index.
    m_level->setCurrentIndex(static_cast<int>(kDefaultQrLevel));
    const DisplayUnit unit = CurrentDisplayUnit();
    m_size = new QDoubleSpinBox(this);
    m_size->setDecimals(2);
    // The box shows the display unit, but its bounds are fixed in inches: 0.3 to 4 inches,
    // converted with InchFactor. The default is kDefaultQrLogoSide hundredths of an inch,
    // converted the same way.
    m_size->setRange(0.3 * InchFactor(unit), 4.0 * InchFactor(unit));
    m_size->setSingleStep(0.1 * InchFactor(unit));
    m_size->setValue(kDefaultQrLogoSide / 100.0 * InchFactor(unit));
    m_size->setSuffix(UnitSuffix(unit));
    m_preview = new QLabel(this);
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAccessibleName(tr("QR code preview"));
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto* form = new QFormLayout;
    form->addRow(tr("&Error correction:"), m_level);
    form->addRow(tr("&Size:"), m_size);
    auto* choices = new QVBoxLayout;
    choices->addWidget(m_fromProfile);
    choices->addWidget(m_forEachPerson);
    choices->addWidget(m_fromText);
    choices->addWidget(m_text);
    choices->addLayout(form);
    choices->addWidget(m_message);
    choices->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(choices, 1);
    body->addWidget(m_preview);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // m_fromText's own toggled is not connected. Choosing it unchecks the button that was checked,
    // and that button's toggled(false) runs Update.
    connect(m_fromProfile, &QRadioButton::toggled, this, &CQrCodeDlg::Update);
    connect(m_forEachPerson, &QRadioButton::toggled, this, &CQrCodeDlg::Update);
    // Typing selects the text choice first, so that Update encodes what was typed. The setChecked
    // call already runs Update once through the other button's toggled, and Update then runs again
    // here.
    connect(m_text, &QLineEdit::textChanged, this, [this] {
        if (!m_fromText->isChecked())
            m_fromText->setChecked(true);
        Update();
    });
    connect(m_level, &QComboBox::currentIndexChanged, this, &CQrCodeDlg::Update);
    connect(m_size, &QDoubleSpinBox::valueChanged, this, &CQrCodeDlg::Update);
    Update();
    m_fromProfile->setFocus();
}

// Converts the shown value back to hundredths of an inch and rounds it; in inches, 1.25 gives 125.
int CQrCodeDlg::Size() const { return qRound(m_size->value() * HundredthsPerUnit(CurrentDisplayUnit())); }

QrLevel CQrCodeDlg::Level() const { return static_cast<QrLevel>(m_level->currentIndex()); }

bool CQrCodeDlg::PerPerson() const { return m_forEachPerson->isChecked(); }

void CQrCodeDlg::Update() {
    // The text box stays open to typing: a typed text chooses it over the profile.
    const QString data = m_fromText->isChecked() ? m_text->text() : ContactVCard(m_profile);
    QrEncoding encoded = EncodeQr(data.toUtf8(), Level());
    m_code = std::move(encoded.code);
    QString message = EngineText(encoded.message);
    std::optional<QrLogoSize> size;
    if (m_code) {
        // Modules are counted with the quiet zone on both sides; this is the count that FitQrLogo
        // and SmallestQrLogo take.
        const int modules = m_code->size + 2 * kQrQuietZone;
        size = FitQrLogo(modules, Size());
        // A size too small for the modules leaves size empty. The message then gives the smallest
        // workable size in the display unit, with two decimals, and OK stays off.
        if (!size) {
            message = tr("This code needs a size of at least %1%2.")
                          .arg(SmallestQrLogo(modules) / HundredthsPerUnit(CurrentDisplayUnit()), 0, 'f', 2)
                          .arg(UnitSuffix(CurrentDisplayUnit()));
        } else {
            message = tr("%1 x %1 modules, %2%3 on a side.")
                          .arg(m_code->size)
                          .arg(size->side / HundredthsPerUnit(CurrentDisplayUnit()), 0, 'f', 2)
                          .arg(UnitSuffix(CurrentDisplayUnit()));
        }
    }
    m_message->setText(message);
    // The preview is read as what it shows.
    m_preview->setAccessibleDescription(message);
    // OK needs both a code and a fitting size. When encoding gives no code, the engine's own
    // message is what is shown.
    m_ok->setEnabled(m_code && size);
    if (!m_code) {
        m_preview->clear();
        return;
    }
    // Whole screen pixels a module, so the preview is as sharp as the print.
    const int modules = m_code->size + 2 * kQrQuietZone;
    m_preview->setPixmap(QPixmap::fromImage(QrPicture(*m_code, std::max(1, (kPreviewSide - 4) / modules))));
}

}  // namespace quillon
