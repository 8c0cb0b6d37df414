#pragma once
#include <QString>

#include "app/UserProfile.h"

namespace quillon {

// Fills every merge field of a text with its value in one pass: a value is printed as given and
// never read for merge fields again, so the work follows the length of the result.
//
// A field whose value is empty takes with it what only it needs: a label right before it ("Tel ",
// "Fax: "), the separator between it and the text before it (", ", " · ", a space), or the one
// after it when nothing is printed before it on its line, and its line when nothing of the line's
// fields is printed. Lines without merge fields stay as typed.
QString FillMergeFields(const QString& text, const ProfileValues& values);

// True when the text holds any merge field.
bool HoldsMergeField(const QString& text);

}  // namespace quillon
