#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;

// The title deeds of a functional unit, composed afresh from the identification's current
// state ("Listy vlastnictvi"): the used items (or those a reference list holds, or all), each
// building completed with the parcels it stands on, each parcel with the buildings that are
// its part, each unit with its buildings and land and each building right with its buildings.
// Items that lie on no current deed are taken from the result when it holds them, else held
// against the cadastre through CadastreServices() (no window, nothing told). At the end every
// link between items names the "Index" valid in the result. The identification's counters
// "Last LV ID" (item Indexes) and "Last LV Index" (deed Ids) advance for every number handed
// out.

struct TFunctionalUnitComposition {
  // The deeds whose items count as held, lending their shares and FC flags by "Index"; only
  // read. None: nothing is held.
  TKXList* reference = nullptr;
  // One step of the caller's progress, for every visited item and reference; empty: none.
  std::function<void()> progressStep;
  // Everything into one deed, which enters the result last.
  bool mergeIntoOneLv = false;
  bool copyOwners = false;
  // Every item of the current deeds, used or not.
  bool takeAll = false;
};

// Empties result (deleting its deeds) and fills it; the count of placed buildings, parcels,
// units and building rights (0: none).
int BuildFunctionalUnitLvs(TKXDataObject& identification, TKXList& result, const TFunctionalUnitComposition& how);

// Whether a deed of the list holds a building, parcel, unit or building right of the item's
// "Index". An item without an Index is held by none; no list holds nothing.
bool LvListHoldsIndex(TKXList* lvs, TKXDataObject& item);
// The "Index" of the list's parcel (building) of the item's "Id"; the empty value when there is
// none or no list.
std::uint32_t ParcelIndexById(TKXList* lvs, TKXDataObject& item);
std::uint32_t BuildingIndexById(TKXList* lvs, TKXDataObject& item);

// The result's building of the same "Id" lends the new one all its values; without one the
// building is held against the cadastre.
void TakeOrVerifyBuilding(TKXList& result, TKXDataObject& building);
// The same for a parcel, verified on the source deed's cadastral area; among several hits the
// one on the parcel's "IdLV".
void TakeOrVerifyParcel(TKXDataObject& sourceLv, TKXList& result, TKXDataObject& parcel);

// The first deed of that number ("Nazev") and, when areaText is not empty, cadastral area ("KU
// TXT"). When there is none and create is set: a new deed appended to lvs with the next deed Id,
// the number, the identification's location and street, and areaText as its area when given.
TKXDataObject* FindOrCreateLvInList(TKXDataObject& identification, TKXList& lvs, const AnsiString& number,
                                    const AnsiString& areaText, bool create);

// Places a building into lv (none: the deed of that number and area in result, made when
// missing). A building of the same "Id" there takes the sum of both shares, at most 1/1, and
// the new one is dropped; otherwise the new one is appended, numbered from "Last LV ID" when it
// has no "Index". Returns the Index of the building that stands for it.
std::uint32_t MergeBuildingIntoLv(TKXDataObject& identification, TKXList& result,
                                  std::unique_ptr<TKXDataClassObject> building, const AnsiString& number,
                                  const AnsiString& areaText, TKXDataObject* lv);
std::uint32_t MergeParcelIntoLv(TKXDataObject& identification, TKXList& result,
                                std::unique_ptr<TKXDataClassObject> parcel, const AnsiString& number,
                                const AnsiString& areaText, TKXDataObject* lv);

// A reference without its deed's number ("LV") but with the deed's identifier ("IdLV") takes
// the number of the unit's first other reference on that deed: its buildings, each followed by
// the parcels it stands on, then its parcels, each followed by the buildings that are its part.
void FillLvNumberFromRelated(TKXDataObject& reference, TKXDataObject& unit);
