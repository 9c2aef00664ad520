#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

// The ready-made lists by which selection boxes and dialogs pick a title deed, building,
// parcel or unit of a property's identification. They read the identification and change
// nothing in it.
//
// "identification" is the record DC_LISTY_VLASTNICTVI (a null one holds no deeds); "lvs" is
// any list of DC_LV records, walked whole. A choice table holds one row per item found, in
// the order of the deeds and of their item lists; then, when nothing was found or an extra
// text was given, the row 0xFFFFFFFF (-1) with the extra text, or "Není" without one; then the
// end row. A null extra text means none.

// Every deed in use: its "Id" and "LV 45, k.ú. Lhota".
ChoiceTable LvChoiceList(TKXDataObject* identification, const char* extraText);

// The usable items of the deeds in use ("IsUsed" and "IsValidated" or "IsManual"): their
// "Index" and their label with the deed, and with the cadastral area when "LV mode" is 2.
ChoiceTable BuildingChoiceList(TKXDataObject* identification, const char* extraText);
ChoiceTable ParcelChoiceList(TKXDataObject* identification, const char* extraText);
ChoiceTable UnitChoiceList(TKXDataObject* identification, const char* extraText);

// The buildings and the units an appraised object or a protocol may name as what it values
// ("IdxStavbaLV"): every used item of the deeds in use, verified or not, labelled as above. The
// other structures of the land valuation are the used items that no appraised object names, so
// an item typed by hand must be one to choose here too. The extra text's row takes a choice
// back.
ChoiceTable AppraisedBuildingChoiceList(TKXDataObject* identification, const char* extraText);
ChoiceTable AppraisedUnitChoiceList(TKXDataObject* identification, const char* extraText);

// The buildings of a functional unit held by lvs (not deleted from it, and added to it or in
// use): their "Index" and their helper text when added by hand, else their full label. With
// withParts, then the used parcels of which a building is part: the first such building's
// "Index" and "č.p. 12 na parcele č. 120", or, naming no building, the parcel's "Index" and an
// empty text.
ChoiceTable BuildingChoiceListFc(TKXDataObject* identification, TKXList* lvs, const char* extraText,
                                 bool withParts);
// The units of a functional unit held by lvs, with the deed and the cadastral area.
ChoiceTable UnitChoiceListFc(TKXList* lvs, const char* extraText);

// A row of the parcel lists of the building dialogs: the parcel's "Index" and the caption.
struct ParcelViewItem {
  std::uint32_t data;
  AnsiString caption;
};
using ParcelViewItems = std::vector<ParcelViewItem>;

// Replaces the rows by the parcels that links ("Vazby") tie to the building of that "Index",
// taken from the deeds in use, link by link: "p.č.: 120/3, LV 45".
void FillBuildingParcelsView(TKXDataObject* identification, ParcelViewItems& view, std::uint32_t buildingIndex);
// Replaces the rows by the parcels standing under the building ("StavbaIdx") in the future
// state ("Listy vlastnictvi BS") and then in the current state, every deed of each: "p.č.
// 120/3, LV 45". A parcel of both states is listed once, with its future-state deed.
void FillFcBuildingParcelsView(TKXDataObject* identification, ParcelViewItems& view, std::uint32_t buildingIndex);
// The first row carrying that value, or null.
const ParcelViewItem* FindListItemByData(const ParcelViewItems& items, std::uint32_t value);
