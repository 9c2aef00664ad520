#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;
struct AppraisalExportContext;

// The exported copies of the title deeds rewritten for the appraisal XML: the cadastre's codes
// in place of the program's own, shares and flags of the functional-unit editing dropped, and
// every building linked to the parcels it stands on. Only the export object's copies are
// touched; identMode says whether the appraisal uses the functional-unit identification.

// A title deed of the current state; it takes the identification's street and postcode.
void ConvertCurrentTitleDeed(const AppraisalExportContext& context, bool identMode, TKXDataObject& deed,
                             const TKXString& street, const TKXString& postcode);
// A title deed of the future state, after RemoveDeletedTitleDeedItems has run on every deed of
// the future list; a deed without number takes the identification's unregistered future items.
void ConvertFutureTitleDeed(const AppraisalExportContext& context, TKXDataObject& ident, TKXDataObject& deed);

// Drops the buildings, parcels and units that the functional-unit editing marked as removed
// ("FCDelItem"), so that no building of the future state is linked to a parcel the document no
// longer holds.
void RemoveDeletedTitleDeedItems(TKXDataObject& deed);

// Appends to the building's "Pozemky" a reference to every parcel of the deeds that stands
// under it ("StavbaIdx" equal to its "Index"); with skipDuplicates a parcel already referenced
// is not referenced again. Whether any parcel stands under it.
bool LinkBuildingParcels(TKXDataObject& building, TKXList* deeds, bool skipDuplicates);

// Joint property of spouses keeps its "NazevSJM"; spouses typed by hand without one are named as
// the cadastre's extract names them.
void NameSpousesJointly(TKXDataObject& owner);

// An owner's birth or company number without "/" and "\"; completed, a six-character number
// takes "9999" after it (TBankTrait::CompletedOwnerNumbers).
TKXString ExportedOwnerNumber(TKXString number, bool completed);

// The conversions that the protocol XML shares with the appraisal XML, on a copied deed's items:
// the cadastre's codes in place of the program's own through the code lists.

// The extended building codes ("TypStavbyCodeEx", "ZpusobVyuzitiCodeEx") from the internal
// ones, then the basic ones in place; a building without house number (basic type 3) loses its
// part of the municipality.
void ConvertTitleDeedBuildingCodes(TKXDataObject& building);
// The five parcel codes; an empty area becomes 0.
void ConvertTitleDeedParcelCodes(TKXDataObject& parcel);
// The unit's type and use.
void ConvertTitleDeedUnitCodes(TKXDataObject& unit);
// Whether the property type writes the deeds' units: flats, non-residential and other units
// (groups 2, 3, 7 and 9) and the sets of units 83 and 85.
bool TitleDeedUnitsAreExported(std::uint8_t propertyTypeGroup, std::uint16_t propertyType);
// "ParcelniCislo" of every parcel of a building right: the stem, and "/" with the subdivision
// when there is one.
void NumberBuildingRightParcels(TKXDataObject& right);
