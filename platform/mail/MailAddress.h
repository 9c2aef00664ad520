#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// The composer's check of an address field. A field may hold several addresses joined by
// ";"; each must pass on its own: at least six characters, one character at least before the
// first "@", a "." after at least one character of the domain, and the domain neither ending
// with "." nor with "." and one character. A field holding a control character (a line break
// above all) never passes, so that no header can be added through it.
bool MailAddressValid(const AnsiString& address);

// The bare mailboxes of a field for the SMTP envelope: each part between ";" or "," trimmed of
// blanks, and of a part written as "Name <box>" the box in the brackets. Empty parts are
// left out.
std::vector<AnsiString> MailAddressList(const AnsiString& field);

// The text without leading and trailing blanks and control characters.
AnsiString TrimMailText(const AnsiString& text);
