/*
 * Implements the properties dock: a stack that switches between the tips page and a tab widget of
 * page widgets. Pages are made lazily from registered factories and cached. ShowProperties asks
 * the logic which pages an element has, refills the tabs and refreshes them; page reactions come
 * back through React, which applies them to the active editor's document and refreshes every shown
 * page.
 */
#include "gui/properties/PropertySheetWidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/EngineText.h"
#include "gui/properties/PropertyPageWidget.h"
#include "view/PropertyEditorLink.h"
#include "view/DesignEditor.h"

namespace quillon {

QWidget* MakeTipsPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(CPropertySheetWidget::tr("Tips"), page);
    auto* inner = new QVBoxLayout(group);
    auto* heading = new QLabel(CPropertySheetWidget::tr(" What you can do: "), group);
    QFont bold = heading->font();
    // The heading is set at 10 points and the body at 9, whatever the label's default size.
    bold.setPointSize(10);
    bold.setBold(true);
    heading->setFont(bold);
    // Colours of the desktop's palette, so that the panel follows a dark or high-contrast one.
    heading->setStyleSheet(QStringLiteral("color: palette(link-visited); background: palette(base);"));
    auto* text = new QLabel(CPropertySheetWidget::tr(
        "\n 1. To change a text - double click on it\n\n 2. To delete an item - click on it and hit delete key\n\n"
        " 3. To resize an item - click and drag the black dots\n\n 4. To add more text or objects - Go to Insert "
        "menu\n\n 5. For detailed help - Go to HELP menu"), group);
    QFont body = text->font();
    body.setPointSize(9);
    text->setFont(body);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setStyleSheet(QStringLiteral("color: palette(link); background: palette(base);"));
    inner->addWidget(heading);
    inner->addWidget(text, 1);
    layout->addWidget(group);
    return page;
}

CPropertySheetWidget::CPropertySheetWidget(QWidget* parent) : QWidget(parent) {
    m_stack = new QStackedWidget(this);
    m_tips = MakeTipsPage(m_stack);
    m_tabs = new QTabWidget(m_stack);
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setAccessibleName(tr("Property pages"));
    m_stack->addWidget(m_tips);
    m_stack->addWidget(m_tabs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    // The logic's hook forwards to the public showWindow callback, checked at call time so the
    // main window may set it after construction.
    m_logic.showWindow = [this] {
        if (showWindow) showWindow();
    };
}

CPropertySheetWidget::~CPropertySheetWidget() = default;

void CPropertySheetWidget::RegisterPage(PropertyPage page, PageFactory factory) {
    m_factories[page] = std::move(factory);
}

CPropertyPageWidget* CPropertySheetWidget::PageWidget(PropertyPage page) const {
    const auto it = m_widgets.find(page);
    return it == m_widgets.end() ? nullptr : it->second;
}

CPropertyPageWidget* CPropertySheetWidget::EnsurePage(PropertyPage page) {
    // A page widget already made is reused; without a registered factory there is no widget and
    // the page gets no tab.
    if (CPropertyPageWidget* widget = PageWidget(page)) return widget;
    const auto factory = m_factories.find(page);
    if (factory == m_factories.end()) return nullptr;
    // Parented to the tab widget, so the widget survives being removed from the tabs.
    CPropertyPageWidget* widget = factory->second(*this, m_tabs);
    // Connected once, when the widget is made, so reactions are not delivered twice across
    // repeated shows.
    connect(widget, &CPropertyPageWidget::reacted, this, &CPropertySheetWidget::React);
    m_widgets[page] = widget;
    return widget;
}

void CPropertySheetWidget::ShowProperties(const CElement* element, bool makeVisible) {
    m_logic.ShowProperties(element, makeVisible);
    while (m_tabs->count() > 0) m_tabs->removeTab(0);
    bool anyTab = false;
    for (PropertyPage page : m_logic.Pages()) {
        // Blank entries and pages without a factory are both skipped.
        if (page == PropertyPage::Blank) continue;
        if (CPropertyPageWidget* widget = EnsurePage(page)) {
            m_tabs->addTab(widget, EngineText(PropertyPageCaption(page)));
            anyTab = true;
        }
    }
    // With no tab added, for example when every page is Blank, the tips page is shown instead.
    m_stack->setCurrentWidget(anyTab ? static_cast<QWidget*>(m_tabs) : m_tips);
    if (anyTab) m_tabs->setCurrentIndex(0);
    RefreshShownPages();
    if (returnFocus) returnFocus();
}

void CPropertySheetWidget::ReloadTextPages(const CElement& text) {
    m_logic.ReloadTextPages(text);
    RefreshShownPages();
}

void CPropertySheetWidget::React(PageReaction reaction) {
    // A None reaction or a missing editor skips the logic, but the shown pages are still
    // refreshed.
    if (reaction != PageReaction::None && m_editor) {
        // A link over the active editor is made for each reaction and handed to the logic with the
        // editor's document.
        CPropertyEditorLink link(*m_editor);
        m_logic.React(reaction, &m_editor->Document(), link);
    }
    RefreshShownPages();
}

void CPropertySheetWidget::EndTyping() {
    if (m_editor) m_editor->EndTyping();
}

void CPropertySheetWidget::RefreshShownPages() {
    // Only widgets that are page widgets are refreshed.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto* page = qobject_cast<CPropertyPageWidget*>(m_tabs->widget(i))) page->Refresh();
}

}  // namespace quillon
