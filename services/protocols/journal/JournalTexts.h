#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// The display texts of the expert's journal and the tests of its filter.

// A client on one line: "Osloveni", titles, name, company, street and numbers, postal code and
// town, each part only when filled, trimmed: "Jan Novák, , 60200 Brno".
AnsiString FormatClientLine(TKXDataObject* person);
// The property's address on one line: street, house numbers, ", ", postal code and town, not
// trimmed (", Brno" for a town alone).
AnsiString FormatPropertyLine(TKXDataObject* address);
// The entry's state marks: "V " printed, "O " sent, "P " confirmed, "Z" backed up.
AnsiString EntryStateText(TKXDataObject& entry);

// The year of "Datum provedení": the number after its last point, 0 when there is none.
std::uint16_t EntryYear(TKXDataObject& entry);
// Whether "Datum provedení" lies neither before the start nor after the end (texts of dates).
bool IsEntryInDateRange(TKXDataObject& entry, const AnsiString& from, const AnsiString& to);
