#pragma once
#include <QString>

#include "app/UserProfile.h"

namespace quillon {

// A vCard 3.0 of the profile values for a phone's contacts: N, FN, ORG, TITLE, TEL (work, cell,
// fax), EMAIL, URL and ADR, each value trimmed and escaped (backslash, comma, semicolon, line
// break); empty values are left out. Lines end in CRLF.
QString ContactVCard(const ProfileValues& values);

// Escapes one vCard text value.
QString EscapeVCardText(const QString& text);

}  // namespace quillon
