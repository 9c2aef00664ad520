#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;

// The HS bank's codes that the SPZ writer derives from the appraisal's values.

// The bank's kind of property ("RD", "B", "N", "IRCHATA", "GAR", "BD", "P", "JIN", "NONE").
const char* SpzPropertyTypeCode(std::uint16_t propertyType);
// The loan purpose of the low byte of "Ucel uveru": the highest of bits 0 to 6 decides.
std::uint8_t SpzLoanPurposeCode(std::uint32_t purposeBits);
// The usage of "Druh vyuziti": the first of bits 0 to 5 decides; none gives 1.
std::uint8_t SpzUsageCode(std::uint8_t usageBits);
// The location of "Druh polohy": the first of bits 0 to 5 plus 1; none gives 1.
std::uint8_t SpzLocationCode(std::uint8_t locationBits);
// The building's condition of "Technicky stav" (0 new, 1 and 2 good, 3 and 4 poor).
std::uint8_t SpzBuildingConditionCode(std::uint8_t condition);

// A year from the digits at the start or the end of a date text: two-digit years below 20
// are 20xx, the others 19xx; no digits, 0, or a run too long for a 32-bit number give the
// empty text.
AnsiString LeadingYear(const AnsiString& text);
AnsiString TrailingYear(const AnsiString& text);

// The codes and the names of the risks that apply ("2,3; zaplavova oblast, zánik stavby"),
// the empty text when none does. risks is the appraisal's "Rizika".
AnsiString SpzRiskText(TKXDataObject& risks);

// The address record of owner slot index of the appraisal's owner list ("Vlastnici"): names,
// company number without slashes and "Vlastnictvi" 1 (sole), 2 (share), 3 (spouses) or 255.
std::unique_ptr<TKXDataClassObject> BuildSpzOwnerRecord(TKXList* owners, std::uint16_t index);
