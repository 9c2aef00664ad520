#pragma once

#include "core/text/KXString.h"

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

// An owner's birth or company number without "/" and "\"; in group 1 a six-character number
// takes "9999" after it.
TKXString ExportedOwnerNumber(TKXString number, bool groupOne);
