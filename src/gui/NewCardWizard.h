#pragma once
#include <QDialog>
#include <QImage>
#include <QSize>
#include <QStringList>

#include "wizard/NewDesignChoice.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace quillon {

class CSettingsStore;

// Preview size of a template of (W, H) hundredths of an inch: 0.8 pixel per
// hundredth, shrunk to fit 250 pixels wide and then 250 high.
QSize WizardPreviewSize(QSize card);

// The new design wizard: template, background, card size and sides.
class CNewCardWizard : public QDialog {
    Q_OBJECT
public:
    CNewCardWizard(CSettingsStore& store, QWidget* parent = nullptr);

    const NewDesignChoice& Choice() const { return m_choice; }
    QListWidget* TemplateList() const { return m_templates; }
    QListWidget* BackgroundList() const { return m_backgrounds; }
    QComboBox* SizeList() const { return m_sizes; }
    QComboBox* UnitList() const { return m_unit; }
    QRadioButton* StandardSizes() const { return m_standard; }
    QRadioButton* OtherSize() const { return m_other; }
    QLineEdit* WidthBox() const { return m_width; }
    QLineEdit* HeightBox() const { return m_height; }
    QCheckBox* TwoSided() const { return m_twoSided; }
    QCheckBox* Blank() const { return m_blank; }
    QString SizeText() const;
    QSize TemplateCardSize() const { return m_templateSize; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListFolders();
    void SelectionChanged();
    void SizeChosen(int index);
    void SetOther(bool other);

    CSettingsStore& m_store;
    NewDesignChoice m_choice;
    QStringList m_templatePaths;    // parallel to the template list; empty for " -None-"
    QStringList m_backgroundPaths;  // parallel to the background list
    QSize m_templateSize{350, 200};
    QImage m_preview;
    bool m_reportMissing = false;

    QListWidget* m_templates;
    QListWidget* m_backgrounds;
    QWidget* m_previewBox;
    QLabel* m_sizeText;
    QCheckBox* m_blank;
    QRadioButton* m_standard;
    QRadioButton* m_other;
    QComboBox* m_sizes;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QComboBox* m_unit;
    QLabel* m_unitNote;
    QCheckBox* m_twoSided;
};

}  // namespace quillon
