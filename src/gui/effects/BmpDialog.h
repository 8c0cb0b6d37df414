#pragma once
#include <QFileDialog>

class QCheckBox;
class QLabel;

namespace quillon {

class CPicturePreviewBox;
class CPicturePreviewLoader;
struct PicturePreview;

// The open-file dialog of pictures with a preview panel: the selected picture scaled to
// fit, its size in pixels, and a "Show Preview" box whose state lasts while the program
// runs. Pictures are decoded away from the user interface thread.
class CBmpDialog : public QFileDialog {
    Q_OBJECT
public:
    // `filter` is a "description|patterns|...||" list; `startPath` a folder or a file, whose
    // folder (or the nearest existing one above it) the dialog opens in.
    CBmpDialog(QWidget* parent, const QString& filter, const QString& startPath);
    ~CBmpDialog() override;

    // The path chosen with OK.
    QString ChosenPath() const;

    QCheckBox* ShowPreviewBox() const { return m_showPreview; }
    CPicturePreviewBox* PreviewBox() const { return m_box; }
    QLabel* Line(int index) const { return m_lines[index]; }  // file size, width, height

    void done(int result) override;

private:
    void SelectionChanged(const QString& path);
    void ShowPreviewToggled(bool shown);
    void Loaded(const PicturePreview& preview);
    void ClearPreview();

    CPicturePreviewLoader* m_loader;
    CPicturePreviewBox* m_box;
    QCheckBox* m_showPreview;
    QLabel* m_lines[3];
    QString m_current;
};

}  // namespace quillon
