/*
 * Reads the appraisal and fills the extra record with the keys that the SPZ texts need beside the
 * appraisal's own data. A subject built from the appraisal fixes the property type, its group, the
 * state class and the first land and building methods, and the filling functions branch on these.
 * Keys whose source is absent are in many cases left untouched, so what the record held before can
 * remain. The development summary also selects the shared unit overview, which makes it a step
 * that must come before anything that reads the overview's path or columns.
 */
#include "services/banks/hs/spz/SpzExportKeys.h"

#include "services/banks/hs/spz/SpzObjects.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/hs/spz/SpzWriter.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/OwnerLines.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr std::size_t kSpzBuildingsTextLimit = 62;

// Only the exact text "Hl.m. Praha" is replaced; other region and district names pass through
// unchanged.
AnsiString SpzRegionText(const AnsiString& text) {
  return text == "Hl.m. Praha" ? AnsiString("HLAVNÍ MĚSTO PRAHA"_cp) : text;
}

// The separator goes in only when there is text before it, so the result neither starts nor ends
// with one: "12" and then "15" with ", " give "12, 15".
void AppendSpzEntry(AnsiString& text, const AnsiString& entry, const char* separator) {
  if (!text.empty()) text += separator;
  text += entry;
}

// A missing item, or one that is not a list, yields no visits, and rows of another type are passed
// over. The visitor can therefore take its row by reference without a null check.
template <typename Visit>
void ForEachSpzListRow(TKXDataObject& owner, const char* list, Visit&& visit) {
  TKXList* rows = owner.TestData(list) == dtList ? owner.GetList(list) : nullptr;
  for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i)
    if (auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i))) visit(*row);
}

// Works like the row walk above, but for bundles: dtBundle is tested before GetBundle is called,
// and entries that are not TKXObject are passed over.
template <typename Visit>
void ForEachSpzObject(TKXDataObject& root, const char* bundle, Visit&& visit) {
  TKXList* objects = root.TestData(bundle) == dtBundle ? root.GetBundle(bundle) : nullptr;
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i)
    if (auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i))) visit(*object);
}

// One matching code out of the seven is enough; any_of stops at the first hit.
bool IsSpzAgriculturalSection(TKXObject& object) {
  static const char* const codes[] = {"SG_ORNA_PUDA", "SG_TRAVNI_POROST", "SG_VINICE",    "SG_CHMELNICE",
                                      "SG_SADY",      "SG_LESY",          "SG_OSTATNI_ZP"};
  return std::any_of(std::begin(codes), std::end(codes),
                     [&](const char* code) { return HasSpzSectionCode(object, code); });
}

// Collects parcels over all agricultural objects into one text, taking only the first method of
// each object. An object without a method adds nothing.
AnsiString SpzAgriculturalParcels(TKXDataObject& root) {
  AnsiString parcels;
  ForEachSpzObject(root, "Objects", [&](TKXObject& object) {
    TKXMethod* first = IsSpzAgriculturalSection(object) ? SpzFirstMethod(object) : nullptr;
    if (!first) return;
    ForEachSpzListRow(first->GetData(), "Pozemky", [&](TKXDataObject& row) {
      AnsiString entry = row.GetString("PCKmen");
      // The subdivision is joined only when it is filled: 120 with 3 gives "120/3", while 121
      // without one stays "121".
      if (const AnsiString part = row.GetString("PCPoddeleni"); !part.empty()) entry += "/" + part;
      AppendSpzEntry(parcels, entry, ", ");
    });
  });
  return parcels;
}

// Appends to the caller's strings, which therefore have to start empty if only this land method's
// entries are wanted.
void FillSpzLandMethodKeys(TKXDataObject& land, AnsiString& free, AnsiString& builtUp, AnsiString& buildings) {
  ForEachSpzListRow(land, "Pozemky", [&](TKXDataObject& row) {
    const AnsiString number = row.GetString("Parcelni cislo.PC");
    // The built-up flag decides which of the two texts gets the parcel, so a number never lands in
    // both from one row. Rows without a number are left out, which avoids empty places between
    // commas.
    if (!number.empty()) AppendSpzEntry(row.GetBool("Zastaveno") ? builtUp : free, number, ", ");
  });
  ForEachSpzListRow(land, "Ostatni stavby", [&](TKXDataObject& row) {
    const AnsiString entry = AnsiString(row.GetString("Nazev")) + ", " + AnsiString(row.GetString("PC"));
    // The bank's field holds 61 characters; what does not fit is left out, a shorter one may.
    if (buildings.size() + entry.size() < kSpzBuildingsTextLimit) AppendSpzEntry(buildings, entry, "; ");
  });
}

// Without a building method both counts are still written, as 0, while "KONSTRUKCE" is not set at
// all.
void FillSpzFloorCounts(const TSpzExportSubject& subject, TKXDataObject& extra) {
  std::uint16_t above = 0;
  std::uint16_t under = 0;
  if (subject.buildingMethod) {
    TKXDataObject& data = subject.buildingMethod->GetData();
    extra.SetDword("KONSTRUKCE", data.GetDword("Konstrukcni charakteristika"));
    ForEachSpzListRow(data, "Podlazi", [&](TKXDataObject& floor) {
      // Only types 0 and 2 are counted. Floors of types 0, 0, 1 and 2 give two above ground and
      // one under it; the type 1 floor enters neither count.
      if (floor.GetByte("Typ") == 0) ++above;
      if (floor.GetByte("Typ") == 2) ++under;
    });
  }
  extra.SetWord("POCET_PP", under);
  extra.SetWord("POCET_NP", above);
}

// The building and land parts are independent, so a house with only one of the two methods still
// gets the keys of that one.
void FillSpzHouseSummary(const TSpzExportSubject& subject, TKXDataObject& extra) {
  if (subject.buildingMethod) {
    TKXDataObject& data = subject.buildingMethod->GetData();
    extra.SetString("SOUHRN_DUM_TYP", subject.buildingMethod->GetResultData().GetString("Typ domku"));
    extra.SetDouble("SOUHRN_DUM_PP", data.GetDouble("PP obytna"));
    extra.SetWord("SOUHRN_DUM_GARAZ", data.GetWord("Pocet stani"));
    extra.SetDouble("SOUHRN_DUM_OP", data.GetDouble("Obestaveny prostor"));
    extra.SetDouble("SOUHRN_DUM_ZP", data.GetDouble("Zastavena plocha"));
    // The budget is passed on only when its flag is set; an amount that remains in the data with
    // the flag off is not exported.
    if (data.GetBool("IsRozpocet")) extra.SetDouble("Rozpocet", data.GetDouble("Rozpocet"));
  }
  if (subject.landMethod)
    extra.SetDouble("SOUHRN_DUM_ZAHRADA", subject.landMethod->GetData().GetDouble("Plocha celkem"));
}

// A flat's ("SOUHRN_BYT_") or a non-residential unit's ("SOUHRN_NEBYT_") summary from the
// building method; the flat names its entrance first, the non-residential unit its floor.
void FillSpzUnitSummary(const TSpzExportSubject& subject, TKXDataObject& extra, const AnsiString& prefix, bool flat) {
  // Without a building method no summary key is written for the unit, not even an empty one.
  if (!subject.buildingMethod) return;
  TKXDataObject& data = subject.buildingMethod->GetData();
  TKXDataObject& result = subject.buildingMethod->GetResultData();
  // Builds a full key from the caller's prefix, for example "SOUHRN_BYT_" and "PP" give
  // "SOUHRN_BYT_PP". The result is a temporary string, so its c_str() may be used only within the
  // same statement, as in the calls below.
  const auto item = [&prefix](const char* suffix) { return (prefix + suffix); };
  extra.SetString(item("DUM").c_str(), result.GetString(flat ? "CpCj" : "Podlazi txt"));
  extra.SetString(item("CISLO").c_str(), result.GetString(flat ? "Podlazi txt" : "CpCj"));
  extra.SetString(item("TYP").c_str(), result.GetString("Typ txt"));
  // Each pair holds the key's suffix and the item of the method's result that supplies it; a
  // further area needs only another pair here.
  const std::pair<const char*, const char*> areas[] = {{"PP", "PPB"},      {"BALKON", "PPL"}, {"TERASA", "PPT"},
                                                       {"SKLAD", "PPS"},   {"GARAZ", "PPG"},  {"ZAHRADA", "PPZ"},
                                                       {"PPCELKEM", "PPC"}};
  for (auto [suffix, source] : areas) extra.SetDouble(item(suffix).c_str(), result.GetDouble(source));
  extra.SetWord(item("POCET_GAR").c_str(), data.GetWord("Pocet stani"));
  extra.SetDouble(item("OC").c_str(), subject.root.GetDouble("Rekapitulace.Obvykla cena SS"));
}

// A summary over several units has no single building, number or type, so these texts are set to
// empty and do not keep what the shared record held before.
void SetSpzSummaryTexts(TKXDataObject& extra, const AnsiString& prefix) {
  for (const char* suffix : {"DUM", "CISLO", "TYP"}) extra.SetString((prefix + suffix).c_str(), "");
}

// An unfilled value counts as nothing instead of spoiling the sum: 50 plus unfilled stays 50, and
// 50 plus 20 gives 70.
double SpzAddFilled(double sum, double value) { return is_NaN(value) ? sum : sum + value; }

// Adds up the first methods of all unit objects and returns how many units contributed. The
// non-residential block is written as zeros, since all units of the set are counted as flats.
int FillSpzSetOfUnitsSummary(const TSpzExportSubject& subject, TKXDataObject& extra) {
  double floorArea = 0.0;
  double garden = 0.0;
  unsigned parking = 0;
  int flats = 0;
  ForEachSpzObject(subject.root, SpzUnitObjectBundle(subject), [&](TKXObject& object) {
    TKXMethod* first = IsSpzUnitObject(object) ? SpzFirstMethod(object) : nullptr;
    // A unit object without a method is neither summed nor counted.
    if (!first) return;
    TKXDataObject& data = first->GetData();
    floorArea = SpzAddFilled(floorArea, data.GetDouble("Podlahova plocha"));
    // Front garden and countable area both go into the garden sum, each on its own, so one of them
    // may be unfilled without losing the other.
    garden = SpzAddFilled(SpzAddFilled(garden, data.GetDouble("Predzahradka vymera")),
                          data.GetDouble("Zapocitatelna plocha"));
    // The unfilled word is a marker stored as an ordinary number, so it has to be tested before
    // the addition. Units with 1, unfilled and 2 places give 3.
    if (const std::uint16_t places = data.GetWord("Pocet stani"); !is_NaN(places)) parking += places;
    ++flats;
  });
  SetSpzSummaryTexts(extra, "SOUHRN_BYT_");
  extra.SetDouble("SOUHRN_BYT_PP", floorArea);
  for (const char* zero : {"SOUHRN_BYT_BALKON", "SOUHRN_BYT_TERASA", "SOUHRN_BYT_SKLAD", "SOUHRN_BYT_PPCELKEM"})
    extra.SetDouble(zero, 0.0);
  extra.SetDouble("SOUHRN_BYT_GARAZ", parking);
  // The bank reads the parking places from the count, which the area alone never reached.
  extra.SetWord("SOUHRN_BYT_POCET_GAR", std::uint16_t(parking));
  extra.SetDouble("SOUHRN_BYT_ZAHRADA", garden);
  extra.SetDouble("SOUHRN_BYT_OC", subject.root.GetDouble("Rekapitulace.Obvykla cena SS"));
  SetSpzSummaryTexts(extra, "SOUHRN_NEBYT_");
  for (const char* zero : {"SOUHRN_NEBYT_PP", "SOUHRN_NEBYT_BALKON", "SOUHRN_NEBYT_TERASA", "SOUHRN_NEBYT_SKLAD",
                           "SOUHRN_NEBYT_GARAZ", "SOUHRN_NEBYT_ZAHRADA", "SOUHRN_NEBYT_PPCELKEM", "SOUHRN_NEBYT_OC"})
    extra.SetDouble(zero, 0.0);
  return flats;
}

// Running sums for one summary block. They start at zero, so a block without rows is exported as
// zeros.
struct TSpzOverviewSums {
  double floorArea = 0.0;
  double balcony = 0.0;
  double cellar = 0.0;
  double garden = 0.0;
  double adjusted = 0.0;
  double usualPrice = 0.0;
};

// A garage contributes only its floor area and price; the return before the remaining columns
// keeps balcony, cellar, garden and adjusted area out of its sums.
void AddSpzOverviewRow(TSpzOverviewSums& sums, TKXDataObject& row, const char* priceColumn, bool garage) {
  sums.floorArea += row.GetDouble("Plocha");
  sums.usualPrice = SpzAddFilled(sums.usualPrice, row.GetDouble(priceColumn));
  if (garage) return;
  sums.balcony += row.GetDouble("Plocha balkon");
  sums.cellar += row.GetDouble("Plocha sklep");
  sums.garden += row.GetDouble("Plocha zahrada");
  sums.adjusted += row.GetDouble("Upravena plocha");
}

// Writes a whole block under one prefix. Terrace and garage areas are fixed at zero because no sum
// is kept for them.
void SetSpzOverviewSums(TKXDataObject& extra, const AnsiString& prefix, const TSpzOverviewSums& sums) {
  SetSpzSummaryTexts(extra, prefix);
  const std::pair<const char*, double> values[] = {
      {"PP", sums.floorArea},      {"BALKON", sums.balcony}, {"TERASA", 0.0},
      {"SKLAD", sums.cellar},      {"GARAZ", 0.0},           {"ZAHRADA", sums.garden},
      {"PPCELKEM", sums.adjusted}, {"OC", sums.usualPrice}};
  for (auto [suffix, value] : values) extra.SetDouble((prefix + suffix).c_str(), value);
}

// Sets the shared overview that later steps read. Class 3 takes its rows from "Prehled jednotek
// BS" and the other classes from "Prehled jednotek"; class 2 alone uses the columns "OCB" and
// "VHB". For class 1 that means "Prehled jednotek" with "OCS" and "VHS".
void SelectSpzUnitOverview(std::uint8_t stateClass) {
  TSpzUnitOverview& overview = SpzUnitOverview();
  overview.path = stateClass == 3 ? "Prehled jednotek BS" : "Prehled jednotek";
  overview.usualPriceColumn = stateClass == 2 ? "OCB" : "OCS";
  overview.costValueColumn = stateClass == 2 ? "VHB" : "VHS";
}

// Returns the counts of flats and of non-residential units with garages.
std::pair<int, int> FillSpzDevelopmentSummary(const TSpzExportSubject& subject, TKXDataObject& extra) {
  // Has to come first, because both the path and the price column below are read from the shared
  // overview.
  SelectSpzUnitOverview(subject.stateClass);
  TKXDataObject* overview = subject.root.GetDataObject(SpzUnitOverview().path.c_str());
  // Points into the string held by the shared overview, so the overview must not be selected again
  // while the rows are being added.
  const char* price = SpzUnitOverview().usualPriceColumn.c_str();
  TSpzOverviewSums flats;
  TSpzOverviewSums others;
  int flatCount = 0;
  int otherCount = 0;
  if (overview) {
    // Makes a row visitor bound to one block's sums and counter. Both are captured by reference,
    // so the visitor may not outlive the variables of this function.
    const auto add = [price](TSpzOverviewSums& sums, int& count, bool garage) {
      return [&sums, &count, price, garage](TKXDataObject& row) {
        AddSpzOverviewRow(sums, row, price, garage);
        ++count;
      };
    };
    ForEachSpzListRow(*overview, "Byty", add(flats, flatCount, false));
    ForEachSpzListRow(*overview, "Nebyty", add(others, otherCount, false));
    // Garages share the sums and the counter of the non-residential units: 2 units and 3 garages
    // are returned as 5.
    ForEachSpzListRow(*overview, "Garaze", add(others, otherCount, true));
  }
  SetSpzOverviewSums(extra, "SOUHRN_BYT_", flats);
  SetSpzOverviewSums(extra, "SOUHRN_NEBYT_", others);
  return {flatCount, otherCount};
}

}  // namespace

// Members are initialised in the order of their declaration. The group is derived from
// propertyType, and that in turn from root, so the declarations in the struct must keep this
// order. Either method pointer can be null, which the users of the subject test before reading.
TSpzExportSubject::TSpzExportSubject(TKXReview& review)
    : appraisal(review),
      root(review.GetRootData()),
      propertyType(root.GetWord("Titulni strana.Typ nemovitosti")),
      group(PropertyTypeGroup(std::int16_t(propertyType))),
      stateClass(BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"))),
      landMethod(FindFirstMethodOfObject(&review, "Objects", "SG_POZEMKY")),
      buildingMethod(FindFirstMethodOfObject(&review, "Objects", "SG_OBJEKTY")) {}

void FillSpzAppraiserAndLocation(const TSpzExportSubject& subject, TKXDataObject& extra) {
  // Without active user options none of the appraiser's keys is touched; the rest of the function
  // still runs.
  if (TKXDataObject* user = ActiveUserOptions(&subject.root)) {
    const std::pair<const char*, const char*> items[] = {{"TITUL_PRED", "Znalec.Titul pred"},
                                                         {"JMENO", "Znalec.Jmeno"},
                                                         {"PRIJMENI", "Znalec.Prijmeni"},
                                                         {"SPOLECNOST", "Znalec.Spolecnost"},
                                                         {"ULICE", "Znalec.Ulice"},
                                                         {"MESTO", "Znalec.Mesto"},
                                                         {"PSC", "Znalec.PSC"},
                                                         {"MESTO_V_6P", "Město v 6 pádě"_cp},
                                                         {"IC", "IC"},
                                                         {"DIC", "DIC"},
                                                         {"TELEFON", "Telefon"},
                                                         {"FAX", "Fax"},
                                                         {"EMAIL", "e-mail"}};
    for (auto [key, item] : items) extra.SetString(key, user->GetString(item));
  }
  if (TKXDataObject* banks = OptionGroup(ogBanky)) extra.SetString("OS_CISLO", banks->GetString("HS.Osobni cislo"));
  TKXDataObject* deeds = subject.root.GetDataObject("Listy vlastnictvi");
  if (deeds) {
    // The place is determined once from the deeds record, and region, district, municipality and
    // cadastral area are all read from it, so they describe the same place.
    TKXDataObject* place = PropertyPlaceRecord(deeds);
    extra.SetString("KRAJ_TXT", SpzRegionText(PlaceText(place, "Kraj TXT")));
    extra.SetString("OKRES_TXT", SpzRegionText(PlaceText(place, "Okres TXT")));
    extra.SetString("OBEC_TXT", PlaceText(place, "Obec TXT"));
    extra.SetString("KU_TXT", PlaceText(place, "KU TXT"));
    extra.SetDword("KOD_KU", PlaceNumber(place, "KU code"));
    extra.SetString("ULICE_TXT",
                    AnsiString(deeds->GetString("Ulice")) + " " + AnsiString(deeds->GetString("Cislo orientacni")));
    extra.SetString("PSC_TXT", deeds->GetString("PSC"));
  }
  // The building data are optional here: null is passed on when the appraisal has no building
  // method.
  TKXDataObject* buildingData = subject.buildingMethod ? &subject.buildingMethod->GetData() : nullptr;
  if (TKXDataObject* title = subject.root.GetDataObject("Titulni strana"))
    extra.SetString("CAST_OBCE", AppraisedBuildingTownPart(deeds, *title, buildingData));
  extra.SetString("LV_ALL", LvNumbersText(deeds));
  // The owners are collected only into an existing "Vlastnici" list; a missing list is not created
  // here.
  if (subject.root.TestData("Vlastnici") == dtList && subject.root.GetList("Vlastnici"))
    CollectLvOwners(deeds, *subject.root.GetList("Vlastnici"));
}

void FillSpzLandKeys(const TSpzExportSubject& subject, TKXDataObject& extra, bool fromLandObjects) {
  AnsiString free;
  AnsiString builtUp;
  AnsiString buildings;
  // Type 161 with the flag set fills only the free parcels and ignores the land method. The other
  // two texts then stay empty.
  if (fromLandObjects && subject.propertyType == 161)
    free = SpzAgriculturalParcels(subject.root);
  else if (subject.landMethod)
    FillSpzLandMethodKeys(subject.landMethod->GetData(), free, builtUp, buildings);
  // All three keys are written whatever the source, so texts from an earlier fill of the same
  // record are replaced, if need be by empty ones.
  extra.SetString("PARCELY", free);
  extra.SetString("ZASTAVENO", builtUp);
  extra.SetString("STAVBY", buildings);
}

// Class 3 keeps its unit objects in a bundle of its own. The summary and the per-unit files both
// ask here, so they work on the same objects.
const char* SpzUnitObjectBundle(const TSpzExportSubject& subject) {
  return subject.stateClass == 3 ? "ObjectsF" : "Objects";
}

void FillSpzBuildingKeys(const TSpzExportSubject& subject, TKXDataObject& extra, bool unitSets) {
  if (!subject.HasBuildingKeys()) return;
  FillSpzFloorCounts(subject, extra);
  int flats = 0;
  int others = 0;
  // The branches exclude each other, and the group is tested before the property type. Sets of
  // units and development projects are reached only when no earlier group matched and the caller
  // asked for them.
  if (subject.group == 1 || subject.group == 4 || subject.group == 5) {
    FillSpzHouseSummary(subject, extra);
  } else if (subject.group == 2) {
    flats = 1;
    FillSpzUnitSummary(subject, extra, "SOUHRN_BYT_", true);
  } else if (subject.group == 3) {
    others = 1;
    FillSpzUnitSummary(subject, extra, "SOUHRN_NEBYT_", false);
  } else if (unitSets && subject.IsSetOfUnits()) {
    flats = FillSpzSetOfUnitsSummary(subject, extra);
  } else if (unitSets && subject.IsDevelopment()) {
    std::tie(flats, others) = FillSpzDevelopmentSummary(subject, extra);
  }
  // The exported counts are at least 5: a single flat gives 5, no flats also give 5, and 12 flats
  // give 12.
  extra.SetWord("POCET_BJ", std::uint16_t(std::max(flats, 5)));
  extra.SetWord("POCET_NBJ", std::uint16_t(std::max(others, 5)));
  extra.SetWord("POCET_STRAN", 0);
}
