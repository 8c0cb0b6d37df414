#pragma once
#include <QWidget>

#include <functional>
#include <map>

#include "properties/ModelessPropSheet.h"

class QStackedWidget;
class QTabWidget;

namespace quillon {

class CDesignEditor;
class CElement;
class CPropertyPageWidget;

// The content of the "Properties" dock: the tips page, or the tabbed pages of the
// element shown. It owns the sheet's logic; each page widget is made once, when its
// page is first shown, and kept. Applies go into the active design's editor.
class CPropertySheetWidget : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<CPropertyPageWidget*(CPropertySheetWidget& sheet, QWidget* parent)>;

    explicit CPropertySheetWidget(QWidget* parent = nullptr);
    ~CPropertySheetWidget() override;

    CModelessPropSheet& Logic() { return m_logic; }
    // The design whose selection the pages edit; nullptr when no design is open.
    void SetActiveEditor(CDesignEditor* editor) { m_editor = editor; }
    CDesignEditor* ActiveEditor() const { return m_editor; }

    void RegisterPage(PropertyPage page, PageFactory factory);

    // Shows the pages of `element` (nullptr: the tips page), the first one active, and
    // gives the keyboard focus back to the design view.
    void ShowProperties(const CElement* element, bool makeVisible);
    // After an in-place text edit: the Text and Font pages show the element again.
    void ReloadTextPages(const CElement& text);
    // Carries out a page's reaction on the active design and refreshes the pages shown.
    void React(PageReaction reaction);
    // A field typed into lost the focus: its next keystroke starts a new undo step.
    void EndTyping();

    QTabWidget* Tabs() const { return m_tabs; }
    CPropertyPageWidget* PageWidget(PropertyPage page) const;

    std::function<void()> showWindow;    // the main window shows the dock
    std::function<void()> returnFocus;   // back to the active design view

private:
    CPropertyPageWidget* EnsurePage(PropertyPage page);
    void RefreshShownPages();

    CModelessPropSheet m_logic;
    CDesignEditor* m_editor = nullptr;
    std::map<PropertyPage, PageFactory> m_factories;
    std::map<PropertyPage, CPropertyPageWidget*> m_widgets;
    QStackedWidget* m_stack;
    QWidget* m_tips;
    QTabWidget* m_tabs;
};

// The tips page shown when no single element is selected.
QWidget* MakeTipsPage(QWidget* parent);

}  // namespace quillon
