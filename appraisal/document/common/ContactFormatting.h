#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXString;

// One-line texts of people and addresses, which reports, exports and forms print instead of
// formatting on their own. The records are any data objects with the items read (a person or
// client record, or the appraiser's group); an item the record lacks, and a null record, read
// as empty. "Non-empty" means a length above zero: nothing is trimmed.

// Titles, first name and surname: "Ing. Jan Novák, CSc.".
AnsiString FormatPersonName(TKXDataObject* record);
// The company, then the person's name: "Stavby s.r.o., Ing. Jan Novák".
AnsiString FormatClientName(TKXDataObject* record);
// Street (or the town when there is none), house numbers, postal code and town:
// "Dlouhá 12/3, 110 00 Praha"; without a street "Praha 12/3, 110 00".
AnsiString FormatAddressLine(TKXDataObject* record);
// The same line from the separate texts of a title-deed address; the part of the municipality
// stands for a missing street and follows the municipality after " - " when it differs:
// "Dlouhá 12 / 3, 110 00 Praha - Staré Město".
AnsiString FormatAddressRecord(const AnsiString& street, const AnsiString& municipality, const AnsiString& part,
                               const AnsiString& descriptiveNumber, const AnsiString& orientationNumber,
                               const AnsiString& postalCode);
// The first line of a postal address: "Dlouhá 12 / 3" (the town when there is no street).
AnsiString FormatStreetLine(TKXDataObject* record);
// The second line of a postal address: "110 00 Praha".
AnsiString FormatPostalTownLine(TKXDataObject* record);
// "tel.: 123, fax: 456, e-mail: a@b.cz", each part only when given.
AnsiString FormatContactLine(TKXDataObject* record);

// A five-character postal code gets a blank after its third character (11000 becomes
// 110 00); any other length is left as it is.
void FormatPostalCode(AnsiString& text);
void FormatPostalCode(TKXString& text);
