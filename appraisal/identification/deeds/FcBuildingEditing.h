#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

// The rules of the functional unit's building dialog over a building (DC_LV_STAVBA) of the
// identification's future state ("Listy vlastnictvi BS"), without its window. Mode 0 and 2
// open a building of the cadastre, 1 and 3 one entered for the future state; 2 and 3 come from
// a unit's building.

// What OK writes before the checks: "CPTxt" after the kind ("č.p. ", "č.e. " and "CPAll", "bez
// čp/če", "rozest. st.", else empty), "NaPozemkuPC" and "JeSoucastiAnoNe".
void FcBuildingOkTexts(TKXDataObject& identification, TKXDataObject& building);

// The "Index" when a parcel of the deeds (removed ones too) stands under the building, else the
// empty value.
std::uint32_t BuildingHasParcel(TKXList* lvs, std::uint32_t index);

// The close checks of the mode; empty when the building passes, and then its "CPAll" and
// "NaPozemkuPC" are written.
AnsiString FcBuildingCloseCheck(TKXDataObject& identification, TKXDataObject& building, std::uint8_t mode);

// The future parcels under the building that are not removed: as the choice of the parcel the
// building is part of, and marked as carrying it ("StavbaJeSoucasti") when checked and chosen.
ChoiceTable FcBuildingPartParcelChoices(TKXDataObject& identification, TKXDataObject& building);
void FcBuildingPartOfParcelChanged(TKXDataObject& identification, TKXDataObject& building, bool checked);
void FcBuildingPartParcelChosen(TKXDataObject& identification, TKXDataObject& building, std::uint32_t parcel);

// The future state's building rights that are not removed, and the one chosen to carry the
// building.
ChoiceTable FcBuildingRightChoices(TKXDataObject& identification);
void FcBuildingRightChosen(TKXDataObject& identification, TKXDataObject& building, std::uint32_t right);

// Puts the building on the parcel of that "Index": a future parcel is linked and named among
// the building's "NaPozemcich" by a copy of its reference; a current one is copied into the
// future state, unused. Answers whether a copy was made (the dialog's own, to be taken out
// again on Cancel).
bool AddFcBuildingParcel(TKXDataObject& identification, TKXDataObject& building, std::uint32_t parcel);
// Takes the building off the parcel.
void DeleteFcBuildingParcel(TKXDataObject& identification, TKXDataObject& building, std::uint32_t parcel);
// Cancel: deletes the future parcels of these "Index"es that still stand under the building
// unused and not added by hand, the copies the dialog made; the parcels composed before stay.
void DropFcBuildingParcelCopies(TKXDataObject& identification, TKXDataObject& building,
                                const std::vector<std::uint32_t>& copies);
