/*
 * Extends Qt's own file dialog with a preview column placed to the right of its grid layout. Each
 * change of the current file is remembered and, when previewing is on and the name ends in a
 * picture extension, handed to an asynchronous loader whose loaded signal fills the box and the
 * three text lines. Turning the preview off, or closing the dialog, cancels pending loading and
 * clears the panel. The check box state is kept in a file-level flag, so later dialogs start with
 * the user's last choice.
 */
#include "gui/effects/BmpDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "app/FileChoice.h"
#include "gui/effects/PicturePreviewBox.h"
#include "gui/effects/PicturePreviewLoader.h"

namespace quillon {

namespace {

constexpr int kBoxSide = 160;
bool g_showPreview = true;  // kept while the program runs

bool IsPictureName(const QString& path) {
    static const char* const kEndings[] = {".bmp", ".jpg", ".jpeg", ".gif", ".wmf", ".png", ".tif", ".svg", ".svgz"};
    for (const char* ending : kEndings)
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

CBmpDialog::CBmpDialog(QWidget* parent, const QString& filter, const QString& startPath)
    : QFileDialog(parent, tr("Open"), StartFolder(startPath)) {
    // The preview panel is added to the dialog's widget layout, which only Qt's own dialog
    // provides.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(NameFilters(filter));

    // Previews are decoded at 320 by 320 pixels, twice the box's 160-pixel side.
    m_loader = new CPicturePreviewLoader(QSize(kBoxSide, kBoxSide) * 2, this);
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(tr("Preview"), panel));
    m_box = new CPicturePreviewBox(panel);
    m_box->setFixedSize(kBoxSide, kBoxSide);
    column->addWidget(m_box);
    m_showPreview = new QCheckBox(tr("Show Preview"), panel);
    m_showPreview->setChecked(g_showPreview);
    column->addWidget(m_showPreview);
    for (QLabel*& line : m_lines) {
        line = new QLabel(panel);
        column->addWidget(line);
    }
    column->addStretch(1);
    // The panel spans all existing rows in a new column after the last one. If the layout is not a
    // grid, no panel is added.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &CBmpDialog::SelectionChanged);
    connect(m_showPreview, &QCheckBox::toggled, this, &CBmpDialog::ShowPreviewToggled);
    connect(m_loader, &CPicturePreviewLoader::loaded, this, &CBmpDialog::Loaded);
}

CBmpDialog::~CBmpDialog() = default;

QString CBmpDialog::ChosenPath() const {
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

void CBmpDialog::done(int result) {
    m_loader->Cancel();
    ClearPreview();
    QFileDialog::done(result);
}

void CBmpDialog::SelectionChanged(const QString& path) {
    m_current = path;
    // The path is remembered even when previewing is off, so turning it on can preview the current
    // file.
    if (m_showPreview->isChecked() && IsPictureName(path)) m_loader->Request(path);
}

void CBmpDialog::ShowPreviewToggled(bool shown) {
    g_showPreview = shown;
    if (shown) {
        // Switching on re-requests the remembered current file instead of waiting for a new
        // selection.
        SelectionChanged(m_current);
        return;
    }
    m_loader->Cancel();
    ClearPreview();
}

void CBmpDialog::Loaded(const PicturePreview& preview) {
    switch (preview.state) {
    // An unreadable file leaves the shown preview in place, while an undecodable one clears it.
    case PicturePreview::State::Unreadable:
        return;
    case PicturePreview::State::Undecodable:
        ClearPreview();
        return;
    case PicturePreview::State::Decoded:
        m_box->SetPicture(preview.picture, preview.size);
        // The file size is read from disk when the preview arrives and formatted in the default
        // locale.
        m_lines[0]->setText(QLocale().formattedDataSize(QFileInfo(preview.path).size()));
        m_lines[1]->setText(tr("Width: %1 pixels").arg(preview.size.width()));
        m_lines[2]->setText(tr("Height: %1 pixels").arg(preview.size.height()));
        return;
    }
}

void CBmpDialog::ClearPreview() {
    m_box->Clear();
    for (QLabel* line : m_lines) line->clear();
}

}  // namespace quillon
