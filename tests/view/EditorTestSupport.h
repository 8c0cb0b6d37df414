/*
 * Supplies the shared fixture for editor tests: a recording host that stands in for the desktop,
 * and a Design that owns one document, that host and an editor built on both. Helpers add elements
 * to a side and turn clicks, drags and multiple selection into the editor's press, move and
 * release calls, so tests work in document coordinates. EditorTest gives each test a fresh
 * clipboard and design, plus short references to the document, editor and host.
 */
#pragma once
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "document/QuillonDoc.h"
#include "elements/BasicShapes.h"
#include "elements/ElementRegistry.h"
#include "view/Clipboard.h"
#include "view/DesignEditor.h"

namespace quillon::test {

// Records what the engine asks of the desktop and answers questions from a queue.
class RecordingHost : public IEditorHost {
public:
    // One recorded message with its text, icon and buttons.
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    struct PropertiesRequest {
        CElement* element;
        bool makeVisible;
    };

    // Ok-only messages count as accepted without using an answer; other buttons take the next
    // queued answer, and an empty queue answers false.
    bool ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons) override {
        messages.push_back({text, icon, buttons});
        if (buttons == MessageButtons::Ok) return true;
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Records the filter and start path of each request and returns chosenFile, which is empty
    // unless a test sets it.
    std::optional<QString> ChoosePictureFile(const QString& filter, const QString& startPath) override {
        dialogFilters.push_back(filter);
        dialogStarts.push_back(startPath);
        return chosenFile;
    }
    void ShowProperties(CElement* element, bool makeVisible) override {
        properties.push_back({element, makeVisible});
    }
    void OpenOptions() override { ++optionsOpened; }
    void StartTextEntry(CText* text) override { textEntries.push_back(text); }

    std::vector<Message> messages;
    std::deque<bool> answers;
    std::optional<QString> chosenFile;
    std::vector<QString> dialogFilters;
    std::vector<QString> dialogStarts;
    std::vector<PropertiesRequest> properties;
    int optionsOpened = 0;
    std::vector<CText*> textEntries;
};

// One open design of 350 x 200 with its editor.
struct Design {
    // The editor is built from doc and host, which are declared above it and so are constructed
    // first.
    explicit Design(CMemoryClipboard& clipboard) : editor(doc, host, clipboard) {}

    // The side is set before the element is handed to the document.
    CElement* Add(std::unique_ptr<CElement> element, int side = 1) {
        element->m_side = side;
        return doc.AddElement(std::move(element));
    }
    template <class Kind = CRectangle>
    CElement* AddShape(ElementRect r, bool filled = true, int side = 1) {
        auto e = std::make_unique<Kind>(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
        // filled maps to m_noFill 0, and unfilled maps to 1.
        e->m_noFill = filled ? 0 : 1;
        return Add(std::move(e), side);
    }
    // A press and release without movement with the pointer tool.
    void Click(QPoint p, Qt::KeyboardModifiers m = {}) {
        editor.LeftPress(p, m);
        editor.LeftRelease(p, m);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}) {
        editor.LeftPress(from, m);
        // One intermediate move at the midpoint makes the gesture a drag rather than a click.
        editor.MouseMove((from + to) / 2, m);
        editor.MouseMove(to, m);
        editor.LeftRelease(to, m);
    }
    void SelectByClicks(std::initializer_list<CElement*> elements) {
        bool first = true;
        for (CElement* e : elements) {
            const ElementRect r = e->GetRect();
            // Each element is clicked at its rectangle's centre; only the first click has no
            // modifier, so it replaces the selection, and the rest are Ctrl-clicks that add to it.
            Click(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }
    // Starts again with an empty design.
    void Reset() {
        // The editor state is reset before the elements it may point to are destroyed.
        editor.ResetState();
        doc.Elements().clear();
    }
    const std::vector<CElement*>& Selection() { return doc.Selection(); }
    std::size_t Count() const { return doc.Elements().size(); }
    // at() throws for an index past the end rather than reading out of range.
    CElement* At(std::size_t i) { return doc.Elements().at(i).get(); }

    // Declaration order matters: editor comes last because its constructor is given doc and host.
    CQuillonDoc doc;
    RecordingHost host;
    CDesignEditor editor;
};

struct EditorTest : ::testing::Test {
    // Declared before design, which takes it by reference in its initializer.
    CMemoryClipboard clipboard;
    Design design{clipboard};
    CQuillonDoc& doc = design.doc;
    CDesignEditor& editor = design.editor;
    RecordingHost& host = design.host;
};

}  // namespace quillon::test
