#pragma once
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/SettingsStore.h"

class QGridLayout;

namespace quillon {

class CDesignEditor;
class CGuiEditorHost;
class CQuillonDoc;
class CSystemClipboard;
class CQuillonView;
class CRulerView;
class CSideLabelView;
class CTabView;

// The window of one open design: the side label, the corner box, two rulers, the
// card-side tabs and the design view, in a fixed 2 x 3 grid.
class CChildFrame : public QWidget {
    Q_OBJECT
public:
    CChildFrame(std::unique_ptr<CQuillonDoc> doc, const ViewSettings& settings, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CQuillonDoc& Document() { return *m_doc; }
    CDesignEditor& Editor() { return *m_editor; }
    CGuiEditorHost& EditorHost() { return *m_host; }
    CQuillonView& View() { return *m_view; }
    CTabView& Tabs() { return *m_tabs; }
    CSideLabelView& SideLabel() { return *m_sideLabel; }
    CRulerView& Ruler(Qt::Orientation o) { return o == Qt::Horizontal ? *m_hRuler : *m_vRuler; }

    // Shows lengths in the program-wide unit (0 inch, 1 cm): rulers and status texts.
    void SetUnit(int unitType);

    QString Title() const { return m_title; }
    void SetTitle(const QString& title);
    // The card-side tabs and common tasks left of the design; hidden, the view gets the room.
    void ShowSidePanel(bool shown);

    // Asked before the window closes; false keeps it open.
    void SetCloseCheck(std::function<bool()> check) { m_closeCheck = std::move(check); }

    // Runs a command that belongs to the design window; false when it is not one.
    bool OnCommand(int id);
    // Whether the design window enables and checks the command; false for unknown ones.
    bool CommandState(int id, bool& enabled, bool& checked) const;
    // The item's text where the design changes it.
    std::optional<QString> CommandText(int id) const;

Q_SIGNALS:
    void statusText(int pane, const QString& text);
    void commandRequested(int id);  // links and commands handled by the main window
    void popupMenuRequested(int menuId, QPoint globalPos);
    void stateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ChooseSide(int side);
    void ShowSideName();
    void ResizeCard();

    std::unique_ptr<CQuillonDoc> m_doc;
    std::unique_ptr<CGuiEditorHost> m_host;
    std::unique_ptr<CSystemClipboard> m_clipboard;
    std::unique_ptr<CDesignEditor> m_editor;
    QString m_title;
    CSideLabelView* m_sideLabel;
    CTabView* m_tabs;
    QGridLayout* m_grid = nullptr;
    CRulerView* m_hRuler;
    CRulerView* m_vRuler;
    CQuillonView* m_view;
    std::function<bool()> m_closeCheck;
};

}  // namespace quillon
