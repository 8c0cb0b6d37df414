#pragma once
#include <functional>

class QWidget;

namespace quillon {

class CChildFrame;
class CDesignEditor;
class CElement;
class CUserDictionary;
class ISpellChecker;

// Tools, Check Spelling on a design window: checks every text of the design with the
// system's spelling dictionary and the user dictionary, asking in the Spell Checker
// dialog, and ends with the completed or canceled message.
void CheckSpelling(QWidget* parent, CChildFrame& design);
// The same with a given engine and user dictionary. textChanged hears of the element
// the property window shows (the first selected) when the check changed its text.
void CheckSpelling(QWidget* parent, CDesignEditor& editor, ISpellChecker& checker,
                   const CUserDictionary& userDictionary,
                   const std::function<void(CElement&)>& textChanged = {});

}  // namespace quillon
