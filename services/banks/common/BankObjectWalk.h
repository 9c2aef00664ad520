#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <limits>

struct AppraisalCodes;
class TKXDataObject;
class TKXReview;

// What a bank's title page gathers from the current state's valued objects: the first
// building (every building for the groups 12 and the sets 81 to 83), its unit, house number and
// parcels, and the first land object (every one for the groups 8 and 12) with its parcels,
// other structures and unit land prices. Texts are joined by ", ".
struct TBankObjectWalk {
  AnsiString houseNumbers;    // "CPAll" of the buildings (of the first only for a set of units)
  AnsiString unitNumbers;     // "CisloStavby/CisloJednotky" or a manual unit's "PomocnaIdent"
  AnsiString builtParcels;    // the parcels under the buildings
  AnsiString landParcels;     // the land objects' parcel numbers
  AnsiString otherStructures; // the land objects' other structures
  AnsiString onParcelText;    // "součást pozemku p.č." or "na pozemku parc. č."; empty without a building
  bool hasUnitShare = false;  // the first building is a unit: its shares below
  std::uint64_t unitShare[2] = {0, 0};
  std::uint64_t landShare[2] = {0, 0};
  // "Celkova cena" and "Celkova cena B" per m² of the last land object over 0.5 m²; NaN otherwise.
  double landPrice = std::numeric_limits<double>::quiet_NaN();
  double futureLandPrice = std::numeric_limits<double>::quiet_NaN();
  // The last building taken: its item's index on the title deeds and the index of its building
  // (a unit's building); valid only with anyBuilding.
  bool anyBuilding = false;
  std::uint32_t lastItemIndex = 0;
  std::uint32_t lastBuildingIndex = 0;
};

TBankObjectWalk WalkBankTitleObjects(TKXReview& review, const AppraisalCodes& codes);

// The unit prices of land, "Celkova cena" and "Celkova cena B" over "Plocha celkem", each set
// only when its price is a number and the area is over 0.5 m².
void SetLandUnitPrices(TKXDataObject& land, double& price, double& futurePrice);
