/*
 * Builds the Shadow Settings dialog over a CShadowDlg logic object and runs it for a property
 * page. Each control's signal goes to the logic first. The dialog then reads the logic's block
 * back into the depth boxes and repaints the preview, which draws from the same logic object by
 * reference. The logic must outlive the dialog, and EditShadow keeps both on its stack. Only OK
 * copies the check box into the logic; EditShadow then hands the block to the page and, if the box
 * is ticked, to GiveShadowToAll of the active editor's link.
 */
#include "gui/properties/ShadowDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/ColorRef.h"
#include "gui/properties/ColorButton.h"
#include "gui/properties/PropertyPageWidget.h"
#include "gui/properties/PropertySheetWidget.h"
#include "gui/properties/StepSpinBox.h"
#include "gui/properties/TransparencyRow.h"
#include "view/PropertyEditorLink.h"

namespace quillon {

namespace {

// The shadow square and the white square over it, centred in the widget.
class ShadowPreview : public QWidget {
public:
    ShadowPreview(const CShadowDlg& logic, QWidget* parent) : QWidget(parent), m_logic(logic) {
        // The side leaves room for the shadow to sit up to kMaxDepth away on either side, whatever
        // the sign of each depth, plus fixed extra pixels.
        const int side = 50 + 2 * CShadowDlg::kMaxDepth + 12;
        setMinimumSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The logic computes both rectangles for the widget's current size, so a resize or a
        // changed block shows on the next paint.
        const CShadowDlg::Preview preview = m_logic.PreviewIn(rect());
        painter.fillRect(preview.shadow, preview.shadowColor);
        painter.fillRect(preview.card, Qt::white);
        painter.setPen(Qt::black);
        // drawRect with a one-pixel pen covers one pixel more on the right and bottom, so
        // shrinking by one keeps the frame inside the card's rectangle.
        painter.drawRect(preview.card.adjusted(0, 0, -1, -1));
    }

private:
    // This is held by reference, so the dialog's logic object must outlive this widget.
    const CShadowDlg& m_logic;
};

}  // namespace

CShadowDialog::CShadowDialog(CShadowDlg& logic, QWidget* parent)
    : QDialog(parent),
      m_logic(logic),
      m_color(new CColorButton(0xFF000000, this)),
      m_transparency(new CTransparencyRow(CShadowDlg::kSliderMax, this)),
      m_dx(new CStepSpinBox(-CShadowDlg::kMaxDepth, CShadowDlg::kMaxDepth, this)),
      m_dy(new CStepSpinBox(-CShadowDlg::kMaxDepth, CShadowDlg::kMaxDepth, this)),
      m_applyToAll(new QCheckBox(tr("&Apply this to all objects"), this)) {
    setWindowTitle(tr("Shadow Settings"));

    auto* form = new QFormLayout;
    form->addRow(tr("Shadow &Color:"), m_color);
    form->addRow(m_transparency);
    // The depth boxes take no typed text. Their arrows only emit stepped, and the logic picks the
    // value.
    for (CStepSpinBox* depth : {m_dx, m_dy}) depth->SetTextReadOnly(true);
    form->addRow(tr("&Horizontal Depth"), m_dx);
    form->addRow(tr("&Vertical Depth"), m_dy);

    auto* previewBox = new QGroupBox(tr("Preview"), this);
    m_preview = new ShadowPreview(m_logic, previewBox);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(m_preview);

    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addWidget(previewBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_applyToAll);
    layout->addWidget(buttons);

    // The controls are filled before any signal is connected, so a signal these setters emit
    // reaches no handler yet.
    m_color->SetColor(ColorFromColorRef(m_logic.Block().color));
    m_transparency->SetPosition(m_logic.SliderPosition());
    ShowDepths();
    m_color->setFocus();

    connect(m_color, &CColorButton::colorChosen, this, [this](ColorChoice choice) {
        m_logic.OnColorChosen(choice);
        m_preview->update();
    });
    // Moving the slider only informs the logic. The preview repaints on release, so a drag does
    // not redraw it at every position.
    connect(m_transparency, &CTransparencyRow::moved, this, [this](int p) { m_logic.OnSliderMoved(p); });
    connect(m_transparency, &CTransparencyRow::released, this, [this](int p) {
        m_logic.OnSliderReleased(p);
        m_preview->update();
    });
    // Both depth boxes share one handler. ShowDepths rewrites both boxes from the logic's block,
    // because stepBy itself never changes a box's value.
    for (bool horizontal : {true, false}) {
        connect(Depth(horizontal), &CStepSpinBox::stepped, this, [this, horizontal](bool up) {
            m_logic.OnDepthSpin(horizontal, up);
            ShowDepths();
            m_preview->update();
        });
    }
}

void CShadowDialog::ShowDepths() {
    m_dx->setValue(m_logic.Block().dx);
    m_dy->setValue(m_logic.Block().dy);
}

// The check box is read only on OK. Cancel leaves the logic's apply-to-all state as it was.
void CShadowDialog::accept() {
    m_logic.OnApplyToAllChecked(m_applyToAll->isChecked());
    QDialog::accept();
}

void EditShadow(CPropertyPageWidget& page, CPropertySheetWidget& sheet, const ShadowBlock& block,
                const std::function<PageReaction(const ShadowBlock&)>& take) {
    CShadowDlg logic(block);
    CShadowDialog dialog(logic, &page);
    // Cancel or the close box returns without calling take or touching the editor.
    if (dialog.exec() != QDialog::Accepted) return;
    // The page's reaction goes out first. The pass over all objects follows only when the box was
    // ticked and an editor is active.
    Q_EMIT page.reacted(take(logic.Block()));
    if (logic.ApplyToAll()) {
        if (CDesignEditor* editor = sheet.ActiveEditor())
            CPropertyEditorLink(*editor).GiveShadowToAll(logic.Block());
    }
}

}  // namespace quillon
