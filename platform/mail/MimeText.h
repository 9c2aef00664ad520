#pragma once

#include "platform/rtl/text/AnsiString.h"

// Czech text in mail headers and bodies: the messages go out in ISO 8859-2.

// Every byte of 0x80 and above of a code page 1250 text becomes the same character in
// ISO 8859-2, or a blank where ISO 8859-2 lacks it; bytes below 0x80 stay.
AnsiString ConvertToIso88592(const AnsiString& cp1250);

// "=?iso-8859-2?B?" + the Base64 of the converted text + "?=", whatever the text holds.
AnsiString EncodeMimeWord(const AnsiString& cp1250);

// A header address "Name <box>" with the name as an encoded word and the rest unchanged; a
// text without "<" is returned as it is.
AnsiString EncodeMimeAddress(const AnsiString& address);
