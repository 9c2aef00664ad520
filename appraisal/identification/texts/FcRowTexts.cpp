/*
 * Builds the display strings for the functional-unit overview, turning one data record into a
 * vector of column texts or into a single line. The row functions read fields by key through
 * FcRowText and send numbers through helpers that turn the empty-value markers into empty text.
 * Vector positions are the columns, so the order inside each braced list must match what the
 * caller places.
 */
#include "appraisal/identification/texts/FcRowTexts.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/FcCaptions.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

AnsiString FcRowText(TKXDataObject& item, const char* key) { return item.GetString(key).c_str(); }

AnsiString FcDecimal(std::uint64_t value) { return std::to_string(value).c_str(); }

// A share's part that holds no value shows nothing rather than the marker of the empty value.
AnsiString FcSharePart(std::uint64_t value) { return value == kEmptyQword ? AnsiString() : FcDecimal(value); }

// The marker is tested at 32 bits, before the value widens for FcDecimal. An area of 0 is a value
// and shows "0".
AnsiString FcAreaText(std::uint32_t area) { return area == kEmptyDword ? AnsiString() : FcDecimal(area); }

}  // namespace

// The table carries no length, so the end row must stay last.
const SelItem UnregisteredPropertyKinds[] = {
    {1, "Jednotka", nullptr, 0},
    {2, "Budova", nullptr, 0},
    {3, "Parcela", nullptr, 0},
    {4, "Právo stavby"_cp, nullptr, 0},
    {5, "nebytový prostor"_cp, nullptr, 0},
    {kSelItemEnd, nullptr, nullptr, 0},
};

// Parts 1 and 2 give "1 / 2". With both parts empty the separator still stands alone.
AnsiString FcShareText(TKXDataObject& item) {
  return FcSharePart(item.GetQword("Podil 1")) + " / " + FcSharePart(item.GetQword("Podil 2"));
}

AnsiString FcUnitKindText(std::uint32_t unitTypeCode) {
  if (unitTypeCode == 3) return "byt.z.";
  if (unitTypeCode == 4) return "obč.z."_cp;
  return {};
}

std::vector<AnsiString> FcParcelRowValues(TKXDataObject& parcel) {
  return {FcRowText(parcel, "LV"),          FcRowText(parcel, "ParcelniCislo"), FcAreaText(parcel.GetDword("Vymera")),
          FcRowText(parcel, "DruhPozemku"), FcRowText(parcel, "ZpusobVyuziti"), FcShareText(parcel)};
}

// The building's "Index" is the key by which its parcels are looked up in lvs, so lvs has to be
// the list whose parcels refer to that index.
std::vector<AnsiString> FcBuildingRowValues(TKXList* lvs, TKXDataObject& building) {
  return {FcRowText(building, "LV"), BuildingNumberText(building), FcRowText(building, "ZpusobVyuziti"),
          ParcelsUnderBuildingTextFc(lvs, building.GetDword("Index")), FcShareText(building)};
}

// Two shares stand side by side: the "SPodil" pair is joined by a bare "/", the unit's own by
// FcShareText with spaces.
std::vector<AnsiString> FcUnitRowValues(TKXDataObject& unit) {
  return {FcRowText(unit, "LV"),
          UnitNumberText(unit),
          FcRowText(unit, "ZpusobVyuziti"),
          FcUnitKindText(unit.GetDword("TypJednotkyCode")),
          FcSharePart(unit.GetQword("SPodil 1")) + "/" + FcSharePart(unit.GetQword("SPodil 2")),
          FcShareText(unit)};
}

std::vector<AnsiString> FcBuildingRightRowValues(TKXDataObject& right) {
  return {FcRowText(right, "LV"), FcRowText(right, "Ucely prava stavby"), FcRowText(right, "ZpusobOchrany"),
          FcRowText(right, "Konec platnosti"), FcShareText(right)};
}

AnsiString FcRightParcelsText(TKXDataObject& right) {
  AnsiString text;
  for (TKXDataObject* entry : titledeed::RecordsOf(right.GetList("Pozemky"))) {
    // The separator goes in front of each entry but the first, so no trailing "; " needs cutting.
    if (!text.empty()) text += "; ";
    text += FcRowText(*entry, "ParcelniCislo") + ", LV " + FcRowText(*entry, "LV");
  }
  return text;
}

AnsiString FcUnitParcelText(TKXDataObject& parcel) {
  AnsiString text = FcParcelCaption(parcel);
  const AnsiString kind = FcRowText(parcel, "DruhPozemku");
  if (!kind.empty()) text += ", " + kind;
  const std::uint32_t area = parcel.GetDword("Vymera");
  // Only the empty marker drops the area; 350 appends ", 350 m2".
  if (area != kEmptyDword) text += ", " + FcDecimal(area) + " m2";
  return text;
}
