#pragma once

class QWidget;

namespace quillon {

class CDesignEditor;
class CUserDictionary;
class ISpellChecker;

// Tools, Check Spelling: checks every text of the design with the system's spelling
// dictionary and the user dictionary, asking in the Spell Checker dialog, and ends
// with the completed or canceled message.
void CheckSpelling(QWidget* parent, CDesignEditor& editor);
// The same with a given engine and user dictionary.
void CheckSpelling(QWidget* parent, CDesignEditor& editor, ISpellChecker& checker,
                   const CUserDictionary& userDictionary);

}  // namespace quillon
