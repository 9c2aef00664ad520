#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// The program's codes as Max banka's ZAZI format and file names spell them. A value that
// the bank's code cannot be made of comes back as the empty value of its type, so that the
// exporter reports a required element as missing instead of writing a number nobody chose.

// The bank's property type; a program code not in the bank's table passes unchanged.
std::uint16_t ZaziPropertyTypeCode(std::uint16_t programCode);

// The bank's valuation type of the low byte of "Typ stavby": 1 and 3 give 0, 2 gives 1, 4 and 5
// give 2, any other value passes unchanged.
std::uint16_t ZaziValuationTypeCode(std::uint8_t buildingState);

// "Okoli nemovitosti" of the findings' "Druh polohy": the first of the bits 0x04 to 0x20 that
// is set gives 1 to 4; none of them gives the empty dword.
std::uint32_t ZaziVicinityCode(std::uint8_t situation);

// "Pozemky Napojeni na site" of the low 16 bits of "Druh pripojky" (or "Druh pripojky BS").
std::uint32_t ZaziConnectionCode(std::uint32_t connections);

// The code of the findings' reconstruction flags ("Rekonstrukce" and the unit's
// "Rekonstrukce J" alike): twice the flags when bit 0x1 is set, with bit 0x1 added when bit 0x2
// is set; unset flags give the empty dword.
std::uint32_t ZaziReconstructionCode(std::uint32_t flags);
inline std::uint32_t ZaziUnitReconstructionCode(std::uint32_t flags) { return ZaziReconstructionCode(flags); }

// A one-based code of a program code counted from 0: the code plus 1, or the empty dword for
// an unset code (which would otherwise wrap round to 0 or run past the code's own range).
std::uint32_t ZaziCountedFromOne(std::uint32_t code, std::uint32_t emptyCode);

// The text of the unit-layout table for "Typ bytu" (code page 1250); null for a code outside it.
const char* ZaziUnitLayoutText(std::uint32_t code);

// The property-type code of the LB file names, by the type's group: "RD", "BYT" ... "OST";
// the empty text for a group without a code (0, 10, 20 and above).
const char* LbPropertyTypeCode(std::uint16_t propertyType);

// The appraisal's code at the bank: the personal number "ZAZI.Osobni cislo" of the bank
// settings, the separator, the year of the title page's "Datum vyhotoveni" modulo 100 as two
// digits (nothing when the date cannot be read), the separator and the appraisal number.
AnsiString LbAppraisalCode(TKXDataObject& root, char separator);
// The same of the three texts themselves.
AnsiString LbAppraisalCode(const AnsiString& personalNumber, const AnsiString& date, const AnsiString& number,
                           char separator);
