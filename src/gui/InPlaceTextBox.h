#pragma once
#include <QTextEdit>

#include "view/InPlaceTextEdit.h"

namespace quillon {

class CDesignEditor;
class ViewMapping;

// The text box that opens over a text element of the design view on a double-click.
// The element takes the box's text when the box loses the focus.
class CInPlaceTextBox : public QTextEdit {
    Q_OBJECT
public:
    CInPlaceTextBox(CDesignEditor& editor, QWidget* parent);

    void Start(CElement& text, const ViewMapping& mapping, float zoom);
    bool IsEditing() const { return m_edit.IsEditing(); }
    // Hands the text to the element and hides the box.
    void Finish();

Q_SIGNALS:
    void finished();
    // The element took the box's text (it was still in the design).
    void committed(quillon::CElement* text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Escape and Tab give the focus back to the design view, which ends the editing;
    // the typed text is kept.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void GrowToText();

    CDesignEditor& m_editor;
    CInPlaceTextEdit m_edit;
    int m_elementHeight = 0;  // window pixels: the element's rectangle
    int m_startHeight = 0;    // window pixels: the box as it opened, before anything was typed
};

}  // namespace quillon
