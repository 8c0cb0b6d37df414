/*
 * Collects a print shop PDF request: the output path, bleed, crop marks, sides and CMYK output
 * profile, beside a preflight list that reruns as those values change. The constructor builds the
 * parts top to bottom, each Create function storing its widgets in members, and then fills the
 * preflight once. Later runs come from signals on the bleed box, the side buttons and the profile
 * list. accept checks the path and bleed before copying any value into m_request, so after Cancel
 * Request() still holds what was passed in. Browse and ChooseProfileFile start from m_lastPath, a
 * reference to the caller's string.
 */
#include "gui/printing/PrintShopDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/QuillonDoc.h"
#include "export/printshop/CmykProfile.h"
#include "export/printshop/Preflight.h"
#include "gui/EngineText.h"
#include "gui/FileChooser.h"
#include "gui/MessageBox.h"

namespace quillon {

CPrintShopDlg::CPrintShopDlg(const CQuillonDoc& doc, PrintShopRequest request, DisplayUnit unit,
                             QString& lastPath, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_request(std::move(request)), m_unit(unit), m_lastPath(lastPath) {
    setWindowTitle(tr("Export for Print Shop"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(CreateFilePart());
    box->addWidget(CreateOptionsPart());
    box->addWidget(CreateColourPart());
    box->addWidget(CreatePreflightPart(), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintShopDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    box->addWidget(buttons);
    // The side buttons already fired ShowPreflight before the list existed, which it skipped; this
    // is the first run that fills it.
    ShowPreflight();
    m_path->setFocus();
}

QWidget* CPrintShopDlg::CreateFilePart() {
    auto* group = new QGroupBox(tr("PDF file"), this);
    auto* row = new QHBoxLayout(group);
    m_path = new QLineEdit(m_request.outputPath, group);
    m_path->setMinimumWidth(320);
    auto* browse = new QPushButton(tr("Bro&wse..."), group);
    // Keeps Browse from becoming the default button, so Enter in the path box reaches OK.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CPrintShopDlg::Browse);
    row->addWidget(m_path, 1);
    row->addWidget(browse);
    return group;
}

QWidget* CPrintShopDlg::CreateOptionsPart() {
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    row->setContentsMargins(0, 0, 0, 0);

    auto* cut = new QGroupBox(tr("Cutting"), part);
    auto* form = new QFormLayout(cut);
    m_bleed = new QLineEdit(BleedText(m_request.bleedMm, m_unit), cut);
    connect(m_bleed, &QLineEdit::editingFinished, this, &CPrintShopDlg::ShowPreflight);
    const QString unitName = UnitSuffix(m_unit).trimmed();
    form->addRow(tr("&Bleed (%1):").arg(unitName), m_bleed);
    form->addRow(QString(), new QLabel(tr("0 to %1 %2 (5 mm) beyond the card's edge")
                                           .arg(BleedText(PrintShopRequest::kMaxBleedMm, m_unit), unitName),
                                       cut));
    m_cropMarks = new QCheckBox(tr("&Crop marks"), cut);
    m_cropMarks->setChecked(m_request.cropMarks);
    form->addRow(m_cropMarks);
    row->addWidget(cut, 1);

    auto* sides = new QGroupBox(tr("Sides"), part);
    auto* column = new QVBoxLayout(sides);
    m_front = new QRadioButton(tr("&Front"), sides);
    m_back = new QRadioButton(tr("B&ack"), sides);
    m_both = new QRadioButton(tr("B&oth sides"), sides);
    for (QRadioButton* button : {m_front, m_back, m_both}) {
        column->addWidget(button);
        // toggled fires for the button going off as well as the one going on; reacting only to on
        // runs the preflight once per change.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ShowPreflight();
        });
    }
    // A one-sided document allows only the front, whatever side the request held.
    const bool twoSided = m_doc.SideCount() > 1;
    m_back->setEnabled(twoSided);
    m_both->setEnabled(twoSided);
    SideButton(twoSided ? m_request.side : 1)->setChecked(true);
    row->addWidget(sides);
    return part;
}

QWidget* CPrintShopDlg::CreateColourPart() {
    auto* group = new QGroupBox(tr("Colour (PDF/X-4 in CMYK)"), this);
    auto* row = new QHBoxLayout(group);
    auto* label = new QLabel(tr("Output &profile:"), group);
    m_profile = new QComboBox(group);
    m_profile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_profile->setMinimumContentsLength(30);
    label->setBuddy(m_profile);
    // An empty remembered path means the default profile.
    const QString wanted = m_request.profilePath.isEmpty() ? DefaultCmykProfilePath() : m_request.profilePath;
    for (const CmykProfile& profile : FindCmykProfiles())
        m_profile->addItem(profile.name, profile.path);
    // A profile that is not installed, such as a file from the print shop, is loaded and added; if
    // it fails to load nothing is added and the fallback below applies.
    if (m_profile->findData(wanted) < 0) {
        const auto loaded = LoadCmykProfile(wanted);
        if (const auto* profile = std::get_if<CmykProfile>(&loaded))
            m_profile->addItem(profile->name, profile->path);
    }
    // A remembered profile that is gone gives way to the default one.
    const int at = m_profile->findData(wanted);
    // Falls back to the default profile, or to the first entry when the default is not listed
    // either. The index is set before the connect below, so this runs no preflight.
    m_profile->setCurrentIndex(at >= 0 ? at : std::max(0, m_profile->findData(DefaultCmykProfilePath())));
    connect(m_profile, &QComboBox::currentIndexChanged, this, [this] { ShowPreflight(); });
    auto* other = new QPushButton(tr("Profile &File..."), group);
    other->setAutoDefault(false);
    connect(other, &QPushButton::clicked, this, &CPrintShopDlg::ChooseProfileFile);
    row->addWidget(label);
    row->addWidget(m_profile, 1);
    row->addWidget(other);
    return group;
}

void CPrintShopDlg::ChooseProfileFile() {
    CFileChooser chooser(this, tr("CMYK Output Profile"), m_lastPath, {tr("ICC profiles (*.icc *.icm)")});
    // Both checks are needed: an accepted chooser with no file adds nothing.
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        AddProfileFile(chooser.Chosen().path);
}

bool CPrintShopDlg::AddProfileFile(const QString& path) {
    const auto loaded = LoadCmykProfile(path);
    if (const QString* problem = std::get_if<QString>(&loaded)) {
        ShowMessage(this, *problem, QMessageBox::Warning);
        return false;
    }
    const CmykProfile& profile = std::get<CmykProfile>(loaded);
    // Matching on path keeps a file chosen twice from being listed twice; selecting it changes the
    // current index and so reruns the preflight.
    if (m_profile->findData(profile.path) < 0)
        m_profile->addItem(profile.name, profile.path);
    m_profile->setCurrentIndex(m_profile->findData(profile.path));
    return true;
}

QWidget* CPrintShopDlg::CreatePreflightPart() {
    auto* group = new QGroupBox(tr("Preflight"), this);
    auto* column = new QVBoxLayout(group);
    m_preflight = new QListWidget(group);
    m_preflight->setWordWrap(true);
    m_preflight->setAccessibleName(tr("Preflight"));
    m_preflight->setMinimumHeight(m_preflight->fontMetrics().lineSpacing() * 6);
    column->addWidget(m_preflight);
    return group;
}

QRadioButton* CPrintShopDlg::SideButton(int side) const {
    return side == 1 ? m_front : side == 2 ? m_back : m_both;
}

// Anything but front or back counts as both, which SideButton maps back to m_both.
int CPrintShopDlg::ChosenSide() const { return m_front->isChecked() ? 1 : m_back->isChecked() ? 2 : 0; }

void CPrintShopDlg::ShowPreflight() {
    if (!m_preflight)
        return;
    m_preflight->clear();
    // While typing, a bleed out of range is replaced by the default so the preflight still runs;
    // accept refuses such a bleed instead.
    double bleed = BleedFromText(m_bleed->text(), m_unit);
    if (BleedProblem(bleed))
        bleed = PrintShopRequest::kDefaultBleedMm;
    const QStringList lines = PreflightLines(RunPreflight(m_doc, ChosenSide(), m_unit, bleed));
    if (lines.isEmpty())
        m_preflight->addItem(
            tr("Nothing to check: every element is %1 mm or more inside the trim or runs into the "
               "bleed, and every picture has %2 DPI or more.")
                .arg(kSafeTextMarginMm)
                .arg(kPrintDpi));
    else
        for (const QString& line : lines) m_preflight->addItem(EngineText(line));
    // m_profile is null during the calls made while building, and the index is -1 when the list is
    // empty; either way no conversion line is added.
    if (m_profile && m_profile->currentIndex() >= 0) {
        CmykProfile profile;
        // Only the name shown in the list is filled in for the conversion line.
        profile.name = m_profile->currentText();
        m_preflight->addItem(CmykConversionText(profile));
    }
}

void CPrintShopDlg::Browse() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Export for Print Shop"), m_path->text().isEmpty() ? m_lastPath : m_path->text(),
        tr("Adobe PDF file (*.pdf)"));
    // An empty result means the save dialog was cancelled; the path box and m_lastPath stay as
    // they were.
    if (chosen.isEmpty())
        return;
    // The caller's path gets the name as chosen, without the suffix added below.
    m_lastPath = chosen;
    // The check ignores case, so "card.PDF" is kept and "card" becomes "card.pdf".
    const bool hasSuffix = chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    m_path->setText(hasSuffix ? chosen : chosen + ".pdf");  // tr: not shown
}

void CPrintShopDlg::accept() {
    // Surrounding spaces are dropped, so a path of only spaces counts as empty.
    const QString path = m_path->text().trimmed();
    if (path.isEmpty()) {
        ShowMessage(this, tr("Please enter the name of the PDF file."), QMessageBox::Warning);
        return;
    }
    const double bleed = BleedFromText(m_bleed->text(), m_unit);
    if (const std::optional<QString> problem = BleedProblem(bleed)) {
        ShowMessage(this, *problem, QMessageBox::Warning);
        // Focus and selection return to the bleed box so the value can be retyped at once.
        m_bleed->setFocus();
        m_bleed->selectAll();
        return;
    }
    // m_request changes only once both checks pass, and then all at once.
    m_request.outputPath = path;
    m_request.bleedMm = bleed;
    m_request.cropMarks = m_cropMarks->isChecked();
    m_request.side = ChosenSide();
    // The item data is the profile's path, set when each item was added.
    m_request.profilePath = m_profile->currentData().toString();
    QDialog::accept();
}

}  // namespace quillon
