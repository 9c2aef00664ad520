/*
 * Words the labels of flats and of building rights. A unit is named by its helper text or its
 * numbers, and the deed found for its index, in the identification or in a given list, then
 * supplies the suffix. A building right is named by its purpose and the numbers of the parcels it
 * burdens.
 */
#include "appraisal/identification/texts/ItemLabels.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabelParts.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstddef>
#include <vector>

using namespace itemlabels;

namespace {

AnsiString UnitIdentText(TKXDataObject& unit) {
  return IsNamedByHelperText(unit) ? Text(unit, "PomocnaIdent") : UnitNumberText(unit);
}

// Both public unit labels end here and differ just in where they look for the deed.
AnsiString UnitLabelOn(TKXDataObject& unit, TKXDataObject* lv, bool withLv, bool withKu) {
  AnsiString text = UnitIdentText(unit);
  AppendLvSuffix(text, lv, withLv, withKu, [](TKXDataObject& deed) { return UnitLvNumber(deed); });
  return text;
}

// The numbers ("ParcelniCislo") of the burdened parcels of a building right, led by the word
// for one parcel or for several; nothing without parcels.
AnsiString BurdenedParcels(TKXDataObject& right, const char* one, const char* several) {
  const std::vector<TKXDataObject*> parcels = titledeed::RecordsOf(right.GetList("Pozemky"));
  if (parcels.empty()) return AnsiString();
  // The caller's words carry their own leading separator and trailing space, so they vanish
  // together with the parcels. Two parcels 12 and 15/2 give " na pozemcích 12, 15/2".
  AnsiString text = parcels.size() == 1 ? one : several;
  for (std::size_t i = 0; i < parcels.size(); ++i) {
    if (i > 0) text += ", ";
    text += Text(*parcels[i], "ParcelniCislo");
  }
  return text;
}

bool IsBuildingRightRecord(TKXDataObject& right) {
  auto* record = dynamic_cast<TKXDataClassObject*>(&right);
  // Data classes are told apart by the address of their descriptor. A record that is no
  // TKXDataClassObject fails the cast and counts as no building right.
  return record && record->GetDataClass() == &DC_LV_PRAVO_STAVBY;
}

}  // namespace

AnsiString UnitLabel(TKXDataObject* identification, TKXDataObject& unit, bool withLv, bool withKu) {
  return UnitLabelOn(unit, FindLvOfItem(identification, unit.GetDword("Index")), withLv, withKu);
}

AnsiString UnitLabelFc(TKXList* lvs, TKXDataObject& unit, bool withLv, bool withKu) {
  return UnitLabelOn(unit, FindLvOfItemInList(lvs, unit.GetDword("Index")), withLv, withKu);
}

// The slash stands only between two numbers: a unit whose building number nobody typed is named
// by its own number alone.
AnsiString UnitNumberText(TKXDataObject& unit) {
  AnsiString text = Text(unit, "CisloStavby");
  const AnsiString number = Text(unit, "CisloJednotky");
  // At least one of the two is empty here, so joining them yields the other: "123" and "4" give
  // "123/4", "4" alone stays "4".
  if (text.empty() || number.empty()) return text + number;
  return text + "/" + number;
}

AnsiString BuildingRightShortText(TKXDataObject& right) {
  AnsiString text = IsBuildingRightRecord(right) ? Text(right, "Ucely prava stavby") + "," : AnsiString();
  return text + BurdenedParcels(right, " na pozemku ", " na pozemcích "_cp);
}

// The comma belongs to the parcel words, so a right without parcels ends cleanly after its
// purpose.
AnsiString BuildingRightLabel(TKXDataObject& right) {
  return Text(right, "Ucely prava stavby") + BurdenedParcels(right, ", na pozemku ", ", na pozemcích "_cp);
}
