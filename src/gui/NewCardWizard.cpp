/*
 * A dialog for starting a new design. It lists templates and backgrounds found in the program
 * folders, previews the chosen pair, and takes either a standard card size or a typed width and
 * height in inches or centimetres. Choosing a row in either list runs SelectionChanged. That
 * method stores both paths, renders the preview into m_preview and m_templateSize (which the
 * preview box reads by reference), and updates the size label and size controls to match the
 * template. accept parses and range-checks the size before it fills the choice, stores the display
 * unit and closes the dialog.
 */
#include "gui/NewCardWizard.h"

#include "app/DisplayUnit.h"
#include "app/ProgramFolders.h"
#include "app/SettingsStore.h"
#include "app/UserProfile.h"
#include "document/NewDesign.h"
#include "elements/Element.h"
#include "elements/graphics/Graphics.h"
#include "gui/MessageBox.h"
#include "gui/AccessibleChrome.h"
#include "properties/PropertyUnits.h"
#include "wizard/StandardCardSizes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace quillon {

namespace {

// The first row of each list. Its leading space is part of the source text and is trimmed off when
// the preview is described.
const char* const kNone = QT_TRANSLATE_NOOP("quillon::CNewCardWizard", " -None-");
// Compared against suffixes that have been lowered, so "Photo.JPG" is accepted.
const QStringList kBackgroundExtensions = {"bmp", "jpg", "jpeg", "gif", "png", "wmf", "tif"};

// The "Preview" group: the template's picture at (8, 15), outlined in the palette's text
// colour. It takes the focus from Tab, so that a screen reader reads its description: the
// template and background it shows.
class CPreviewBox : public QGroupBox {
public:
    // The box keeps references to the wizard's m_preview and m_templateSize, so each repaint shows
    // the latest picture. The box is the wizard's child and never outlives those members.
    CPreviewBox(const QImage& picture, const QSize& card, QWidget* parent)
        : QGroupBox(CNewCardWizard::tr("Preview"), parent), m_picture(picture), m_card(card) {
        setMinimumSize(270, 270);
        // TabFocus lets only Tab, not a click, move the focus here.
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(title());
    }

    void Describe(const QString& text) {
        SetAccessibleValue(*this, text);
        // Describe is called right after m_preview changes, so update repaints the new picture.
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QGroupBox::paintEvent(event);
        QPainter p(this);
        // The frame is drawn only while the box has focus; focusInEvent and focusOutEvent repaint
        // so that it appears and disappears.
        if (hasFocus()) DrawFocusFrame(p, *this, rect());
        // Without a picture, only the group box and the focus frame are drawn.
        if (m_picture.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is stretched into the rectangle that WizardPreviewSize gives for the card
        // size.
        const QRect target(QPoint(8, 15), WizardPreviewSize(m_card));
        p.drawImage(target, m_picture);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(target);
    }
    void focusInEvent(QFocusEvent* event) override {
        QGroupBox::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QGroupBox::focusOutEvent(event);
        update();
    }

private:
    const QImage& m_picture;
    const QSize& m_card;
};

// The drawing callback passed to RenderTemplatePreview: it paints one element onto the preview
// picture, passing 1.0 to CGraphics.
void DrawPreviewElement(QImage& picture, CElement& element) {
    QPainter painter(&picture);
    CGraphics g(painter, 1.0);
    element.Draw(g);
}

}  // namespace

// Traced for 350 by 200: 0.8 gives 280 by 160; the width exceeds 250, so h = 160*250/280 = 142
// (integer division) and w = 250. For 200 by 350 the height is the one clipped, giving 142 by 250.
QSize WizardPreviewSize(QSize card) {
    int w = int(card.width() * 0.8), h = int(card.height() * 0.8);
    if (w > 250) {
        h = h * 250 / w;
        w = 250;
    }
    if (h > 250) {
        w = w * 250 / h;
        h = 250;
    }
    return {w, h};
}

CNewCardWizard::CNewCardWizard(CSettingsStore& store, QWidget* parent) : QDialog(parent), m_store(store) {
    setWindowTitle(tr("Business Card Templates"));
    m_templates = new QListWidget(this);
    m_backgrounds = new QListWidget(this);
    m_previewBox = new CPreviewBox(m_preview, m_templateSize, this);
    m_sizeText = new QLabel(tr("Size ="), this);
    m_blank = new QCheckBox(tr("Blank Document"), this);

    auto* dimension = new QGroupBox(tr("Card Dimension && Orientation"), this);
    m_standard = new QRadioButton(tr("Standard Sizes:"), dimension);
    m_other = new QRadioButton(tr("Other:"), dimension);
    m_sizes = new QComboBox(dimension);
    m_width = new QLineEdit(dimension);
    m_height = new QLineEdit(dimension);
    m_unit = new QComboBox(dimension);
    m_sizes->setAccessibleName(tr("Standard size"));
    m_unitNote = new QLabel(tr("1 inch = 2.54 cm"), dimension);
    m_twoSided = new QCheckBox(tr("Create a 2-sided Card"), this);
    auto* hidden = new QPushButton(QStringLiteral("Templates->Image"), this);  // tr: not shown
    hidden->hide();

    auto* dimGrid = new QGridLayout(dimension);
    dimGrid->addWidget(m_standard, 0, 0);
    dimGrid->addWidget(m_sizes, 0, 1, 1, 4);
    dimGrid->addWidget(m_other, 1, 0);
    dimGrid->addWidget(m_width, 1, 1);
    dimGrid->addWidget(m_height, 1, 2);
    dimGrid->addWidget(m_unit, 1, 3);
    dimGrid->addWidget(m_unitNote, 1, 4);
    const std::pair<QString, QWidget*> typed[] = {{tr("(Width)"), m_width}, {tr("(Height)"), m_height},
                                                  {tr("(Unit)"), m_unit}};
    int column = 1;
    for (const auto& [title, control] : typed) {
        auto* label = new QLabel(title, dimension);
        label->setBuddy(control);
        dimGrid->addWidget(label, 2, column++);
    }
    // Column 4, which holds the unit note, takes any extra width.
    dimGrid->setColumnStretch(4, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNewCardWizard::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    // A list takes its screen-reader name from itself, not from a label.
    const QString templatesTitle = tr("Select a Card template"), backgroundsTitle = tr("Select a background");
    m_templates->setAccessibleName(templatesTitle);
    m_backgrounds->setAccessibleName(backgroundsTitle);
    grid->addWidget(new QLabel(templatesTitle, this), 0, 0);
    grid->addWidget(m_templates, 1, 0);
    grid->addWidget(new QLabel(backgroundsTitle, this), 2, 0);
    grid->addWidget(m_backgrounds, 3, 0);
    grid->addWidget(m_previewBox, 0, 1, 3, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_sizeText);
    right->addWidget(m_blank);
    right->addStretch();
    grid->addLayout(right, 3, 1);
    grid->addWidget(dimension, 4, 0, 1, 2);
    grid->addWidget(m_twoSided, 5, 0);
    grid->addWidget(buttons, 5, 1);
    grid->setColumnStretch(0, 1);

    // Tab reads the size choices row by row, after the lists and the preview column.
    setTabOrder(m_standard, m_sizes);
    setTabOrder(m_sizes, m_other);
    setTabOrder(m_other, m_width);
    // The template list has the focus when the dialog opens.
    m_templates->setFocus();

    // Opening: the lists, the typed-size controls, the size list, "Standard Sizes:".
    ListFolders();
    m_unit->addItems({tr("Inch"), tr("Cm")});
    m_width->setText(ShownNumberText(QStringLiteral("3.5")));
    m_height->setText(ShownNumberText(QStringLiteral("2")));
    // The size entries are added in table order, so a combo index is also an index into
    // StandardCardSizes, as SizeChosen and accept assume.
    for (const StandardCardSize& size : StandardCardSizes()) m_sizes->addItem(QString::fromLatin1(size.label));
    m_sizes->setCurrentIndex(0);
    SetOther(false);

    connect(m_templates, &QListWidget::currentRowChanged, this, &CNewCardWizard::SelectionChanged);
    connect(m_backgrounds, &QListWidget::currentRowChanged, this, &CNewCardWizard::SelectionChanged);
    // activated fires only on the user's own choice, not on setCurrentIndex, so SelectionChanged
    // can select an entry without overwriting the width and height boxes.
    connect(m_sizes, &QComboBox::activated, this, &CNewCardWizard::SizeChosen);
    connect(m_standard, &QRadioButton::clicked, this, [this] { SetOther(false); });
    connect(m_other, &QRadioButton::clicked, this, [this] { SetOther(true); });

    // Background row 0 is " -None-". Setting it runs SelectionChanged; a template row of -1 at
    // that point reads as row 0.
    m_backgrounds->setCurrentRow(0);
    // Row 1 is the first template file, because row 0 is " -None-". A count of 1 or less means no
    // template file was found.
    if (m_templates->count() > 1) m_templates->setCurrentRow(1);
    else {
        m_templates->setCurrentRow(0);
        m_reportMissing = true;
    }
}

void CNewCardWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_reportMissing) return;
    m_reportMissing = false;
    // The message is deferred to the event loop so that it appears over the shown dialog. The flag
    // is cleared first, so it appears on the first show only.
    QTimer::singleShot(0, this, [this] {
        ShowMessage(this, tr("No supported templates are found in this folder or this folder does not "
                             "exists:\n%1").arg(QDir::toNativeSeparators(ProgramFolders::Templates())));
    });
}

void CNewCardWizard::ListFolders() {
    // Each list starts with " -None-" and an empty path, then takes the accepted files of each
    // folder in turn, sorted by name without regard to case. The paths list stays parallel to the
    // rows, so a row index picks its path. Templates show the name without its last suffix
    // ("Blue.qtp" shows "Blue"); backgrounds show the whole file name.
    auto fill = [](QListWidget* list, QStringList& paths, const QStringList& folders, auto accepts,
                   bool stripExtension) {
        list->addItem(tr(kNone));
        paths << QString();
        for (const QString& folder : folders) {
            for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
                // suffix() is the text after the last dot, lowered, so "Card.QTP" counts as "qtp".
                if (!accepts(info.suffix().toLower())) continue;
                list->addItem(stripExtension ? info.completeBaseName() : info.fileName());
                paths << info.absoluteFilePath();
            }
        }
    };
    fill(m_templates, m_templatePaths, ProgramFolders::TemplateFolders(),
         [](const QString& ext) { return ext == "qtp"; }, true);
    fill(m_backgrounds, m_backgroundPaths, {ProgramFolders::Backgrounds()},
         [](const QString& ext) { return kBackgroundExtensions.contains(ext); }, false);
}

void CNewCardWizard::SelectionChanged() {
    // max(0) maps a missing current row (-1) to " -None-". value() gives an empty path for any
    // index out of range.
    const int t = std::max(0, m_templates->currentRow()), b = std::max(0, m_backgrounds->currentRow());
    m_choice.templatePath = m_templatePaths.value(t);
    m_choice.backgroundPath = m_backgroundPaths.value(b);

    const TemplatePreview preview = RenderTemplatePreview(m_choice.templatePath, m_choice.backgroundPath,
                                                          CUserProfile::Load(m_store), DrawPreviewElement);
    m_preview = preview.picture;
    // An invalid or empty card size falls back to 350 by 200, the member's default.
    m_templateSize = preview.cardSize.isValid() && !preview.cardSize.isEmpty() ? preview.cardSize : QSize(350, 200);
    static_cast<CPreviewBox*>(m_previewBox)->Describe(tr("Template: %1, background: %2")
                               .arg(m_templates->item(t) ? m_templates->item(t)->text().trimmed() : QString(),
                                    m_backgrounds->item(b) ? m_backgrounds->item(b)->text().trimmed() : QString()));

    const int w = m_templateSize.width(), h = m_templateSize.height();
    // Sizes are in hundredths of an inch, so 350 by 200 shows as 3.5 X 2.0 with the locale's
    // decimal separator.
    m_sizeText->setText(tr("Size: %1 X %2 Inch")
                            .arg(QLocale().toString(w / 100.0, 'f', 1), QLocale().toString(h / 100.0, 'f', 1)));
    // A negative index means no standard size matches. A match selects its entry and Standard
    // Sizes; otherwise Other is chosen and the boxes take the template's own size.
    const int entry = StandardSizeIndexFor(w, h);
    if (entry >= 0) {
        m_sizes->setCurrentIndex(entry);
        m_standard->setChecked(true);
        SetOther(false);
    } else {
        SetOther(true);
        m_width->setText(ShownNumberText(FormatOtherSize(w)));
        m_height->setText(ShownNumberText(FormatOtherSize(h)));
    }
}

void CNewCardWizard::SizeChosen(int index) {
    // Also rejects -1, which an empty combo reports.
    if (index < 0 || index >= int(kStandardCardSizeCount)) return;
    m_width->setText(ShownNumberText(QString::fromLatin1(StandardCardSizes()[index].width)));
    m_height->setText(ShownNumberText(QString::fromLatin1(StandardCardSizes()[index].height)));
    // Unit index 0 is Inch, the unit in which accept then reads the table's width and height
    // texts.
    m_unit->setCurrentIndex(0);
}

void CNewCardWizard::SetOther(bool other) {
    (other ? m_other : m_standard)->setChecked(true);
    m_width->setEnabled(other);
    m_height->setEnabled(other);
    m_unit->setEnabled(other);
    m_unitNote->setText(other ? tr("[1 inch=2.54 cm]") : tr("1 inch = 2.54 cm"));
}

QString CNewCardWizard::SizeText() const { return m_sizeText->text(); }

void CNewCardWizard::accept() {
    const bool standard = m_standard->isChecked();
    // With Standard Sizes chosen, the boxes are refilled from the selected entry first, because
    // SelectionChanged may have selected it without updating them. The size is then parsed from
    // the boxes either way.
    if (standard) SizeChosen(m_sizes->currentIndex());
    const DisplayUnit typedUnit = m_unit->currentIndex() == 1 ? DisplayUnit::Centimetre : DisplayUnit::Inch;
    const CardSizeInches size =
        TypedCardSize(TypedNumberText(m_width->text()), TypedNumberText(m_height->text()), typedUnit);
    if (!IsCardSizeInRange(size)) {
        // A size out of range shows the message and leaves the dialog open.
        ShowMessage(this, kCardSizeRangeMessage);
        return;
    }
    m_choice.widthInches = size.width;
    m_choice.heightInches = size.height;
    m_choice.twoSided = m_twoSided->isChecked();
    m_choice.blank = m_blank->isChecked();
    m_choice.templateWidth = m_templateSize.width();
    m_choice.templateHeight = m_templateSize.height();
    // A standard size stores the unit of its own entry, even though its numbers were read in
    // inches; a typed size stores the unit chosen in the combo.
    const DisplayUnit unit = standard ? DisplayUnitOf(StandardCardSizes()[m_sizes->currentIndex()]) : typedUnit;
    m_store.WriteInt("UnitType", StoredUnitType(unit));
    // The unit is written and synced before the dialog closes.
    m_store.Sync();
    SetCurrentDisplayUnit(unit);
    QDialog::accept();
}

}  // namespace quillon
