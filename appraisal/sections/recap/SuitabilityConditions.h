#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;
class TWPRichText;

// What the recapitulation's sheet of collateral-suitability conditions and the form of one
// condition compute, without widgets. A condition is a DC_VHODNOST_ITEM record of the list
// "Rekapitulace.Vhodnost zastavy".

// The kinds as the sheet's kind column offers them, with the end row.
extern const SelItem SuitabilityKindItems[];
// What the kind cell of a condition without a kind reads.
extern const char* const kSuitabilityNoKindText;
// The heading of the form for the kind; the designed heading for a kind the program lacks.
const char* SuitabilityKindHeading(std::uint32_t kind);

// Whether the items the condition's kind requires are all filled.
bool SuitabilityConditionIsOk(TKXDataObject& condition);
// Numbers every condition of the list by its position, 1 to n.
void RenumberSuitabilityConditions(TKXList& conditions);

// The cadastral area of the title-deed data ("Listy vlastnictvi"), as a condition's default:
// a blank, the area's name, ", kód k.ú. " and its code. An identification without a title deed
// that still stands in the new record's placeholder area has chosen no place yet: it gives an
// empty text, as does no data.
AnsiString DefaultCadastralArea(TKXDataObject* deeds);
// The parcels of the findings' access list ("Pristupove pozemky"), each the prefix and its
// "Parcelni cislo", joined by ", "; empty without findings.
AnsiString AccessParcelsText(TKXDataObject* findings, const char* prefix);
// "p.č. " for the access of kind 0 and the partial properties, "parcela č. " for kind 4.
extern const char* const kAccessParcelPrefix;
extern const char* const kUtilityParcelPrefix;

// The lines of the partial properties a condition of the kind may name: from every title deed
// of the future state ("Listy vlastnictvi BS"), or of the current state when there is none,
// the buildings (unless the kind is 4) and the parcels (unless it is 3) that are not deleted
// and either added by hand or in use. Parcel lines start with "p.č. ".
std::vector<AnsiString> PartialPropertyLines(TKXDataObject* deeds, std::uint32_t kind);
// The building's details with the line appended, after ", " when it held text already.
AnsiString AppendedBuildingDetails(const AnsiString& details, const AnsiString& line);

// The value of a merge field of a condition's proposal: false for a name that is no field of
// the conditions (the text then stays as it is shown). Empty items give the field's default,
// the insurance amounts are written in Czech money form.
bool SuitabilityMergeValue(TKXDataObject& condition, const AnsiString& fieldName, AnsiString& value);

// Turns the proposal into the final wording: the marks of the merge fields are removed, the
// merged values stay as plain text.
void RemoveMergeFieldMarks(TWPRichText& text);
