#include "gui/InPlaceTextBox.h"

#include "core/Text.h"
#include "elements/graphics/FontHeight.h"
#include "view/PropertyEditorLink.h"
#include "view/DesignEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

QFont BoxFont(const LogFont& font) {
    QFont qfont(FromText(font.faceName));
    qfont.setBold(font.weight >= 600);
    qfont.setItalic(font.italic != 0);
    qfont.setUnderline(font.underline != 0);
    qfont.setStrikeOut(font.strikeOut != 0);
    // A positive height is the cell height (ascent plus descent), as for Windows fonts.
    qfont.setPixelSize(std::max(1, qRound(EmPixelsForFontHeight(qfont, font.height))));
    return qfont;
}

}  // namespace

CInPlaceTextBox::CInPlaceTextBox(CDesignEditor& editor, QWidget* parent) : QTextEdit(parent), m_editor(editor) {
    setAcceptRichText(false);
    setFrameShape(QFrame::Box);
    setAccessibleName(tr("Text of the element"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box grows with its text, so that a new line stays in sight.
    connect(this, &QTextEdit::textChanged, this, &CInPlaceTextBox::GrowToText);
    hide();
}

void CInPlaceTextBox::GrowToText() {
    if (!m_edit.IsEditing()) return;
    const int wanted = int(std::ceil(document()->size().height())) + 2 * frameWidth();
    if (wanted > height()) resize(width(), wanted);
}

void CInPlaceTextBox::Start(CElement& text, const ViewMapping& mapping, float zoom) {
    const InPlaceEditorSetup setup = m_edit.Start(text, mapping, zoom);
    setGeometry(setup.rect);
    m_elementHeight = setup.rect.height();
    setFont(BoxFont(setup.font));
    setPlainText(TextForEditing(setup.text));
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    selectAll();
    setAlignment(kAlignments[std::clamp(setup.alignment, 0, 2)]);
    show();
    GrowToText();
    m_startHeight = height();  // with the lines the element already had
    setFocus();
}

void CInPlaceTextBox::Finish() {
    if (!m_edit.IsEditing()) return;
    hide();
    CElement* element = m_edit.Element();
    CPropertyEditorLink undo(m_editor);
    // Only the pixels added by typing grow the element, in the element's own pixels per unit.
    const double growth =
        m_elementHeight > 0 ? double(m_elementHeight + std::max(0, height() - m_startHeight)) / m_elementHeight : 1.0;
    const bool present = m_edit.End(TextFromEditor(toPlainText()), m_editor.Document(), undo, nullptr,
                                    [this](CElement& e) { m_editor.TrackOnly(e); }, growth);
    m_editor.Document().UpdateAllViews();
    if (present) Q_EMIT committed(element);
    Q_EMIT finished();
}

void CInPlaceTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QWidget* view = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        if (view) view->setFocus(Qt::OtherFocusReason);
        Finish();  // when the focus could not move
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void CInPlaceTextBox::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    Finish();
}

}  // namespace quillon
