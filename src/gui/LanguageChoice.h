#pragma once
#include <QString>

class QBoxLayout;
class QComboBox;
class QWidget;

namespace quillon {

// The "Language" row of the Options dialog, added to `layout`: a list labelled "Language:" with the
// system's language first, then the offered languages by their own names, and a note that the
// choice shows from the next start. `code` holds the choice ("" for the system's) and follows the
// list. Returns the list.
QComboBox* AddLanguageChoice(QBoxLayout& layout, QString& code, QWidget* parent);

}  // namespace quillon
