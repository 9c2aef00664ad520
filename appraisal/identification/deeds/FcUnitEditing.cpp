/*
 * Offers the buildings a unit can stand in, puts the unit into the chosen one and checks the
 * unit's data before its dialog closes. The choice rows carry an item's Index as their value;
 * FcUnitTakeBuilding looks that value up among the future deeds first and then has
 * FcUnitCarryBuilding bring the item over from the current deeds, with its parcels following
 * through FcUnitCarryParcels. An Index stands for the same item in both states, which is how a
 * future building hides its current counterpart in the choice. Links between records are plain
 * Index values, so a record needs its final Index before others can name it.
 */
#include "appraisal/identification/deeds/FcUnitEditing.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FcItemChecks.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/FutureStateItems.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kFcBlockOfFlats = 6;

std::string FcUnitText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// Codes 0 and 1 are followed by the building's CP, so code 0 with CP 12 reads "č.p. 12"; codes 2
// to 4 have a fixed text and ignore CP. A code outside 0 to 4 gives an empty text.
std::string FcUnitKindText(TKXDataObject& building) {
  switch (building.GetDword("TypStavbyCode")) {
    case 0:
      return "č.p. "_cp + FcUnitText(building, "CP");
    case 1:
      return "č.e. "_cp + FcUnitText(building, "CP");
    case 2:
      return "bez čísla"_cp;
    case 3:
      return "rozestavěná budova"_cp;
    case 4:
      return "budova s rozestavěnými jednotkami"_cp;
    default:
      return {};
  }
}

// Both parts are copied unchecked, so a share not yet entered reaches the target as empty too. The
// unit keeps this share under "SPodil", apart from its own "Podil"; the target receives it as its
// "Podil".
void FcUnitShareOfCommonParts(TKXDataObject& unit, TKXDataObject& target) {
  target.SetQword("Podil 1", unit.GetQword("SPodil 1"));
  target.SetQword("Podil 2", unit.GetQword("SPodil 2"));
}

TKXList* FcUnitFuture(TKXDataObject& identification) { return identification.GetList("Listy vlastnictvi BS"); }
TKXList* FcUnitCurrent(TKXDataObject& identification) { return identification.GetList("Listy vlastnictvi"); }

// The parcels the building stands on follow it into the future state.
void FcUnitCarryParcels(TKXDataObject& identification, TKXDataObject& unit, TKXDataObject& building,
                        TKXDataObject* sourceLv, const AnsiString& number, const AnsiString& area) {
  // Links are set in both directions: the parcel's StavbaIdx names the building and the building's
  // IdxParcela names the parcel. IdxParcela holds one value, so with several parcels the last one
  // handled stays.
  TKXList* future = FcUnitFuture(identification);
  for (TKXDataObject* reference : titledeed::RecordsOf(building.GetList("NaPozemcich"))) {
    // A parcel the future state already holds is just linked, with no cadastre check and no new
    // copy.
    if (TKXDataObject* known = FindParcelById(future, reference->GetString("Id").c_str())) {
      known->SetDword("StavbaIdx", building.GetDword("Index"));
      building.SetDword("IdxParcela", known->GetDword("Index"));
      continue;
    }
    auto parcel = std::make_unique<TKXDataClassObject>(&DC_LV_POZEMEK);
    parcel->Assign(reference);
    AnsiString dropped;
    // The check needs the deed the building came from, and the order of the condition keeps a null
    // sourceLv from being dereferenced. A parcel that fails is passed over without stopping the
    // rest.
    if (!sourceLv ||
        !CadastreServices().VerifyParcelInCadastreEx(*parcel, *sourceLv, dropped, false, TParcelChoice::byDeed))
      continue;
    parcel->SetBool("IsUsed", false);
    parcel->SetBool("FCAddItem", false);
    parcel->SetBool("IsManual", true);
    parcel->SetBool("IsValidated", true);
    parcel->SetDword("StavbaIdx", building.GetDword("Index"));
    // The Index taken over from the reference is emptied; the building is linked by the one
    // MergeParcelIntoLv returns.
    parcel->SetDword("Index", kEmptyDword);
    FcUnitShareOfCommonParts(unit, *parcel);
    building.SetDword("IdxParcela",
                      MergeParcelIntoLv(identification, *future, std::move(parcel), number, area, nullptr));
  }
}

// A building of the current state, or the building that is part of a current parcel, taken
// into the future state; none when neither is there or the cadastre does not confirm it.
TKXDataObject* FcUnitCarryBuilding(TKXDataObject& identification, TKXDataObject& unit, std::uint32_t value) {
  TKXList* current = FcUnitCurrent(identification);
  // The value may be the Index of a building or of a parcel. When no deed holds it, number and
  // area stay empty and the null lv lets FcUnitCarryParcels link just the parcels already in the
  // future state.
  TKXDataObject* lv = FindLvOfItemInList(current, value);
  const AnsiString number = lv ? AnsiString(lv->GetString("Nazev").c_str()) : AnsiString();
  const AnsiString area = lv ? AnsiString(lv->GetString("KU TXT").c_str()) : AnsiString();
  AnsiString message;
  TKXDataObject* taken = nullptr;
  if (auto* known = dynamic_cast<TKXDataClassObject*>(FindBuildingByIndexInList(current, value, message))) {
    auto copy = std::make_unique<TKXDataClassObject>(*known);
    copy->SetBool("IsUsed", false);
    copy->SetBool("FCAddItem", false);
    taken = AddItemToFutureState(identification, std::move(copy));
  } else if (TKXDataObject* parcel = FindParcelByIndexInList(current, value, message);
             parcel && parcel->GetBool("StavbaJeSoucasti") && parcel->GetList("StavbySoucasti") &&
             parcel->GetList("StavbySoucasti")->GetCount() > 0) {
    // Here value is a parcel's Index. The building is made from the first entry of
    // "StavbySoucasti", and IdxParcela leads back to the parcel.
    auto building = std::make_unique<TKXDataClassObject>(&DC_LV_STAVBA);
    building->Assign(titledeed::RecordAt(parcel->GetList("StavbySoucasti"), 0));
    building->SetDword("IdxParcela", value);
    AnsiString dropped;
    // Nothing has been stored yet at this point, so a refusal leaves the deeds of both states as
    // they were.
    if (!CadastreServices().VerifyBuildingInCadastre(*building, dropped, false)) return nullptr;
    building->SetBool("IsUsed", false);
    building->SetBool("FCAddItem", false);
    building->SetBool("IsManual", true);
    building->SetBool("IsValidated", true);
    const std::uint32_t index =
        MergeBuildingIntoLv(identification, *FcUnitFuture(identification), std::move(building), number, area, nullptr);
    // The building's Index is known only after the merge, so the current parcel is linked now. The
    // merge also took over the unique_ptr, hence the new lookup of the stored building by that
    // Index.
    parcel->SetDword("StavbaIdx", index);
    taken = FindBuildingByIndexInList(FcUnitFuture(identification), index, message);
  }
  if (taken) FcUnitCarryParcels(identification, unit, *taken, lv, number, area);
  return taken;
}

// Returns the text of the first condition that fails, or an empty text: 1/4 passes, 3/2 gives
// tooLarge. Emptiness is tested first because kEmptyQword is an ordinary number to the comparison,
// and a half-entered share would be judged by its size.
AnsiString FcUnitShareCheck(TKXDataObject& unit, const char* numerator, const char* denominator,
                            const char* missing, const char* tooLarge) {
  const std::uint64_t top = unit.GetQword(numerator);
  const std::uint64_t bottom = unit.GetQword(denominator);
  if (top == kEmptyQword || bottom == kEmptyQword) return missing;
  if (top > bottom) return tooLarge;
  return {};
}

}  // namespace

// Code 0 with CP 12 in the "CastObce" Lhota gives "Lhota, č.p. 12"; without a "CastObce" the text
// starts at the kind, with no comma.
AnsiString FcUnitBuildingText(TKXDataObject& building) {
  std::string text = FcUnitText(building, "CastObce");
  if (!text.empty()) text += ", ";
  return text + FcUnitKindText(building);
}

// The future deeds must be walked first, since they fill rows and partParcels, which then keep out
// what was already carried over. A future building with Index 12 and IdxParcela 40 suppresses the
// current building 12 and the current parcel 40. The value of a parcel row is the parcel's Index;
// FcUnitCarryBuilding tells the two sorts apart by looking for a building before a parcel.
ChoiceTable FcUnitBuildingChoices(TKXDataObject& identification) {
  std::vector<ChoiceRow> rows;
  std::vector<std::uint32_t> partParcels;
  auto listed = [&rows](std::uint32_t index) {
    return std::any_of(rows.begin(), rows.end(), [index](const ChoiceRow& row) { return row.value == index; });
  };
  for (TKXDataObject* lv : titledeed::RecordsOf(FcUnitFuture(identification))) {
    const std::string number = FcUnitText(*lv, "Nazev");
    for (TKXDataObject* building : titledeed::RecordsOf(lv->GetList("Stavby"))) {
      // A removed building is skipped before either list is filled, so its current counterpart is
      // offered again.
      if (building->GetBool("FCDelItem")) continue;
      rows.push_back({building->GetDword("Index"), FcUnitBuildingText(*building) +
                                                       (number.empty() ? ", budoucí stavba"_cp : ", LV " + number)});
      partParcels.push_back(building->GetDword("IdxParcela"));
    }
  }
  for (TKXDataObject* lv : titledeed::RecordsOf(FcUnitCurrent(identification))) {
    const AnsiString number = BuildingLvNumber(&identification, *lv);
    for (TKXDataObject* building : titledeed::RecordsOf(lv->GetList("Stavby")))
      if (!listed(building->GetDword("Index")))
        rows.push_back({building->GetDword("Index"), FcUnitBuildingText(*building) + ", LV " + number});
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky"))) {
      const std::vector<TKXDataObject*> parts = titledeed::RecordsOf(parcel->GetList("StavbySoucasti"));
      const std::uint32_t index = parcel->GetDword("Index");
      if (!parcel->GetBool("StavbaJeSoucasti") || parts.empty() ||
          std::find(partParcels.begin(), partParcels.end(), index) != partParcels.end())
        continue;
      std::string text;
      // A parcel gets one row however many buildings are part of it; their texts are joined with
      // commas.
      for (TKXDataObject* part : parts) text += (text.empty() ? "" : ", ") + FcUnitBuildingText(*part);
      rows.push_back({index, text + ", LV " + number});
    }
  }
  // This value is no Index. FcUnitTakeBuilding looks up whatever it is given as an Index, so a
  // caller has to recognise this row beforehand.
  rows.push_back({kFcNewFutureBuilding, "Nová budoucí stavba"_cp});
  return ChoiceTable(std::move(rows));
}

// The building is handed over unplaced: it is in no deed yet, and the unit's StavbaIdx is not set
// here.
std::unique_ptr<TKXDataClassObject> NewFcUnitBuilding(TKXDataObject& identification, TKXDataObject& unit) {
  auto building = std::make_unique<TKXDataClassObject>(&DC_LV_STAVBA);
  building->SetBool("IsUsed", false);
  building->SetBool("IsManual", true);
  building->SetBool("FCAddItem", true);
  building->SetDword("Obec", titledeed::ChosenMunicipality(identification, "Obec"));
  building->SetString("CP", unit.GetString("CisloStavby"));
  building->SetDword("ZpusobVyuzitiCode", kFcBlockOfFlats);
  FcUnitShareOfCommonParts(unit, *building);
  building->SetDword("Index", TakeNextLvItemIndex(identification));
  return building;
}

// Searching the future state first reuses a building carried over earlier instead of copying it
// again. The unit is written only once a building is certain.
bool FcUnitTakeBuilding(TKXDataObject& identification, TKXDataObject& unit, std::uint32_t value) {
  AnsiString message;
  TKXDataObject* building = FindBuildingByIndexInList(FcUnitFuture(identification), value, message);
  if (!building) building = FcUnitCarryBuilding(identification, unit, value);
  if (!building) return false;
  FcUnitShareOfCommonParts(unit, *building);
  // The building's own Index is stored, not value: if parcel 40 was chosen and its building was
  // merged under Index 57, the unit gets 57.
  unit.SetDword("StavbaIdx", building->GetDword("Index"));
  return true;
}

// Mode 0 asks for nothing beyond FcShareCheck. Other modes continue with the unit's number, type
// and use and then the two shares, stopping at the first failure, so one text comes back at a
// time.
AnsiString FcUnitCloseCheck(TKXDataObject& unit, std::uint8_t mode) {
  const AnsiString share = FcShareCheck(unit);
  if (!share.empty() || mode == 0) return share;
  if (unit.GetString("CisloJednotky").IsEmpty()) return "Musí být zadáno číslo jednotky."_cp;
  if (unit.GetDword("TypJednotkyCode") == kEmptyDword) return "Musí být zadána položka Typ jednotky."_cp;
  if (unit.GetDword("ZpusobVyuzitiCode") == kEmptyDword) return "Musí být zadána položka Způsob využití."_cp;
  const AnsiString common =
      FcUnitShareCheck(unit, "SPodil 1", "SPodil 2", "Musí být zadán spoluvlastnický podíl na společných částech domu."_cp,
                       "Hodnota spoluvlastnického podílu na společných částech domu musí být menší než 1/1"_cp);
  if (!common.empty()) return common;
  return FcUnitShareCheck(unit, "SPodil P1", "SPodil P2", "Musí být zadán spoluvlastnický podíl na pozemku."_cp,
                          "Hodnota spoluvlastnického podílu na pozemku musí být menší než 1/1"_cp);
}

const char* FcUnitShareRefusal(std::int64_t value) {
  return value < 1 ? "Zadaná hodnota musí být větší než 1."_cp : nullptr;
}

// The row holds copies of the parcel's values and names the parcel by Index. A unit without the
// list is left alone.
void AddFcUnitParcelRow(TKXDataObject& unit, TKXDataObject& parcel) {
  TKXList* rows = unit.GetList("Ostatni pozemky");
  if (!rows) return;
  auto row = std::make_unique<TKXDataClassObject>(&DC_LV_PS_POZEMEK);
  row->SetDword("Index", parcel.GetDword("Index"));
  for (const char* item : {"PCKmen", "PCPoddeleni", "PCDil", "ParcelniCislo"}) row->SetString(item, parcel.GetString(item));
  row->SetQword("Podil 1", parcel.GetQword("Podil 1"));
  row->SetQword("Podil 2", parcel.GetQword("Podil 2"));
  rows->Insert(row.get());
  // Released only after Insert, so the row is still freed if Insert throws; from here on it
  // belongs to the list.
  row.release();
}

bool AddFcUnitOtherParcel(TKXDataObject& identification, TKXDataObject& unit, std::uint32_t index) {
  AnsiString message;
  TKXDataObject* parcel = FindParcelByIndexInList(FcUnitFuture(identification), index, message);
  if (!parcel) {
    // The parcel is copied over before the row is made, so that the row names a parcel of the
    // future state. Both refusals come before the unit is touched.
    auto* current = dynamic_cast<TKXDataClassObject*>(FindParcelByIndexInList(FcUnitCurrent(identification), index, message));
    if (!current) return false;
    auto copy = std::make_unique<TKXDataClassObject>(*current);
    copy->SetBool("IsUsed", false);
    copy->SetBool("IsManual", true);
    copy->SetBool("FCAddItem", false);
    parcel = AddItemToFutureState(identification, std::move(copy));
    if (!parcel) return false;
  }
  const std::string stem = FcUnitText(*parcel, "PCKmen");
  const std::string subdivision = FcUnitText(*parcel, "PCPoddeleni");
  AddFcUnitParcelRow(unit, *parcel);
  // The row just appended is the last one. Its number is composed anew, replacing the copied one:
  // "PCKmen" 123 with "PCPoddeleni" 4 gives 123/4, and without the latter plain 123.
  TKXDataObject* row = titledeed::RecordAt(unit.GetList("Ostatni pozemky"), unit.GetList("Ostatni pozemky")->GetCount() - 1);
  row->SetString("ParcelniCislo", (subdivision.empty() ? stem : stem + "/" + subdivision).c_str());
  return true;
}
