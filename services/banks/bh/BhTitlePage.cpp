/*
 * Gathers an appraisal's title page into one flat report record. The appraisal codes are read once
 * and steer the later steps; one walk over the valued objects supplies both the page's numbers and
 * the building by which the title deeds are sorted. The state class decides which data slot feeds
 * the plain fields and which the fields with the suffix " BS". The steps write into the same
 * record, so their order decides which value stays. The exported deeds are filtered copies, handed
 * over to the record's list.
 */
#include "services/banks/bh/BhTitlePage.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/AppraisalNumber.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The share and the parcel text are written only when the walk found them, so the record otherwise
// keeps what it had; the five lists of numbers are written even when empty.
void FillBhObjectWalk(const TBankObjectWalk& walk, TKXDataObject& record) {
  if (walk.hasUnitShare) {
    record.SetQword("VlastnicPodilCitatel", walk.unitShare[0]);
    record.SetQword("VlastnicPodilJmenovatel", walk.unitShare[1]);
  }
  if (!walk.onParcelText.empty()) record.SetString("Na pozemku txt", walk.onParcelText);
  record.SetString("Cislo bytove jednotky", walk.unitNumbers);
  record.SetString("Cislo popisne", walk.houseNumbers);
  record.SetString("CislaParcel zastavenych", walk.builtParcels);
  record.SetString("Pozemky", walk.landParcels);
  record.SetString("Stavby", walk.otherStructures);
}

// An empty count of the findings or the method stays unwritten; the flats' count carries the
// empty value of its own width, never its all-ones number.
void SetBhFlatCount(TKXDataObject& record, const char* item, std::uint32_t count, bool empty) {
  // The caller tests for emptiness in the width it read. An empty Word widened to 32 bits is
  // 65535, an ordinary number to a Dword field, so the test would come too late here.
  record.SetDword(item, empty ? kEmptyDword : count);
}

// "XPocet bytu", "XPocet nebytu" and "XPocet stani" (with the suffix) from the findings for a
// unit, else from the building's data; with flatsOfFlatHouse the flats are those of a block of
// flats ("Pocet bytovych jednotek"), otherwise those of a house.
void SetBhCounters(TKXDataObject& root, TKXDataObject& data, const AppraisalCodes& codes, bool flatsOfFlatHouse,
                   const AnsiString& suffix, TKXDataObject& record) {
  // The suffix is "" for the current state and " BS" for the future one, which gives "XPocet bytu"
  // or "XPocet bytu BS".
  const AnsiString flats = "XPocet bytu" + suffix;
  const AnsiString others = "XPocet nebytu" + suffix;
  const AnsiString places = "XPocet stani" + suffix;
  // The subject chooses the source of flats and other units only; the parking count below comes
  // from the building's data in both cases. The flat count is written even when empty, the other
  // two only when they hold a number.
  if (codes.subject == psUnit) {
    const std::uint16_t findingsFlats = root.GetWord("Nalez.Pocet bytu");
    SetBhFlatCount(record, flats.c_str(), findingsFlats, is_NaN(findingsFlats));
    if (const std::uint16_t count = root.GetWord("Nalez.Pocet nebytu"); !is_NaN(count))
      record.SetDword(others.c_str(), count);
  } else {
    const std::uint32_t count =
        data.GetDword(flatsOfFlatHouse ? "Pocet bytovych jednotek" : "Pocet bytovych jednotek RD");
    SetBhFlatCount(record, flats.c_str(), count, is_NaN(count));
    if (const std::uint32_t other = data.GetDword("Pocet nebytovych jednotek"); !is_NaN(other))
      record.SetDword(others.c_str(), other);
  }
  if (const std::uint16_t count = data.GetWord("Pocet stani"); !is_NaN(count)) record.SetWord(places.c_str(), count);
}

// A code without a text leaves its field alone, so a second call can replace an earlier text but
// cannot blank it.
void SetBhBuildingTexts(TKXDataObject& data, const AnsiString& suffix, TKXDataObject& record) {
  if (const AnsiString text = BankConstructionText(data.GetDword("Konstrukcni charakteristika")); !text.empty())
    record.SetString(("Konstrukce" + suffix + " txt").c_str(), text);
  if (const AnsiString text = BankHeatingText(data.GetDword("Vytapeni")); !text.empty())
    record.SetString(("Vytapeni" + suffix + " txt").c_str(), text);
}

void SetBhResultTexts(TKXDataObject& results, const AnsiString& suffix, TKXDataObject& record) {
  // This field carries no suffix. With state class 3 both states write it, and the future state's
  // results, filled second, are the ones that stay.
  record.SetString("Podlazi jednotky", results.GetString("Podlazi txt"));
  record.SetString(("Typy bytu" + suffix + " txt").c_str(), results.GetString("Typ domku"));
  record.SetString(("Dispozice" + suffix + " txt").c_str(), results.GetString("Typ txt"));
  record.SetString(("Orientace" + suffix + " txt").c_str(), results.GetString("Orientace txt"));
}

void FillBhCurrentState(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  // Classes 1 and 3 have a current state to report. For class 2 the same slot holds the future
  // state, which FillBhFutureState reads.
  if (codes.stateClass != 1 && codes.stateClass != 3) return;
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  if (!data) return;
  SetBhBuildingTexts(*data, "", record);
  // Property groups 7 and 9 take their flats from "Pocet bytovych jednotek", the other groups from
  // "Pocet bytovych jednotek RD"; for a unit the choice has no effect.
  const bool flatHouse = codes.propertyGroup == 7 || codes.propertyGroup == 9;
  SetBhCounters(review.GetRootData(), *data, codes, flatHouse, "", record);
  if (TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", false)) SetBhResultTexts(*results, "", record);
}

void FillBhFutureState(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  // Class 1 has no future state, so its three counts are set to empty outright; the texts with "
  // BS" are not touched. A count set to empty here is a Dword or a Word, as SetBhCounters writes
  // it.
  if (codes.stateClass == 1) {
    record.SetDword("XPocet bytu BS", kEmptyDword);
    record.SetDword("XPocet nebytu BS", kEmptyDword);
    record.SetWord("XPocet stani BS", kEmptyWord);
    return;
  }
  if (codes.stateClass != 2 && codes.stateClass != 3) return;
  // A building under construction keeps its future state in the current state's slot.
  const bool slot = codes.stateClass == 3;
  if (TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", slot)) {
    SetBhBuildingTexts(*data, " BS", record);
    SetBhCounters(review.GetRootData(), *data, codes, codes.propertyGroup == 7, " BS", record);
  }
  if (TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", slot)) SetBhResultTexts(*results, " BS", record);
}

// The construction and heating once more from the current-state slot, and the future state's
// for a separate future state: those are what the report shows whatever the state class.
void RefreshBhBuildingTexts(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  // No state class is tested here, unlike in FillBhCurrentState. For class 2 the one slot thus
  // feeds both "Konstrukce txt" and "Konstrukce BS txt".
  if (TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false)) SetBhBuildingTexts(*data, "", record);
  if (codes.stateClass != 3) return;
  if (TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true)) SetBhBuildingTexts(*future, " BS", record);
}

// Drops the unused items of the copy's list; true when any item stays.
bool KeepUsedBhItems(TKXDataObject& deed, const char* listName) {
  TKXList* items = deed.GetList(listName);
  if (!items) return false;
  bool kept = false;
  // The loop runs from the end because an extraction moves the later items down: with item 2 taken
  // out, the former item 3 becomes 2 and a forward loop would pass over it. The index is a signed
  // int so that it can reach -1 and end the loop, also for an empty list.
  for (int i = int(items->GetCount()) - 1; i >= 0; --i) {
    auto* item = titledeed::RecordAt(items, std::uint16_t(i));
    if (item && item->GetBool("IsUsed")) {
      kept = true;
      continue;
    }
    // Extract only takes the item off the list; the delete frees it. An entry that RecordAt does
    // not give as a record goes the same way as an unused one.
    delete items->Extract(std::uint16_t(i));
  }
  return kept;
}

// The deed's copy without unused items, the kept buildings' parcel texts set; the last unit
// met names the unit type of the page. Null when nothing of the deed is used.
std::unique_ptr<TKXDataClassObject> BhExportDeedCopy(TKXDataObject& deed, TKXDataObject& record) {
  auto* source = dynamic_cast<TKXDataClassObject*>(&deed);
  if (!source) return nullptr;
  // Filtering deletes items, so KeepUsedBhItems must be given the lists of this copy and not those
  // of the appraisal's own deed.
  auto copy = std::make_unique<TKXDataClassObject>(*source);
  bool used = KeepUsedBhItems(*copy, "Pozemky");
  // The call stands before "|| used" on purpose: the other way round, a deed with used parcels
  // would skip the call and keep its unused buildings.
  used = KeepUsedBhItems(*copy, "Stavby") || used;
  if (TKXList* buildings = copy->GetList("Stavby"))
    for (std::uint16_t i = 0; i < buildings->GetCount(); ++i)
      if (auto* building = titledeed::RecordAt(buildings, i))
        building->SetString("Na pozemku txt", building->GetBool("JeSoucasti") ? "součást pozemku p.č."_cp
                                                                               : "na pozemku parc. č."_cp);
  // This loop precedes the filtering of the units, so an unused unit can name the type as well.
  // The name goes to the page's record even if the deed's copy is dropped below.
  if (TKXList* units = copy->GetList("Jednotky"))
    for (std::uint16_t i = 0; i < units->GetCount(); ++i)
      if (auto* unit = titledeed::RecordAt(units, i)) {
        // A code without a row writes an empty text, which also replaces the name set by an
        // earlier unit.
        const char* name = FindKnCodeRow(KnUnitTypes, unit->GetDword("TypJednotkyCode")).text;
        record.SetString("TypJednotkyBH", name ? name : "");
      }
  used = KeepUsedBhItems(*copy, "Jednotky") || used;
  if (!used) return nullptr;
  return copy;
}

// Given the filtered copies, so a building that is not marked as used is not found.
bool BhDeedHoldsBuilding(TKXDataObject& deed, std::uint32_t buildingIndex) {
  TKXList* buildings = deed.GetList("Stavby");
  for (std::uint16_t i = 0; buildings && i < buildings->GetCount(); ++i)
    if (auto* building = titledeed::RecordAt(buildings, i);
        building && building->GetDword("Index") == buildingIndex)
      return true;
  return false;
}

// Also asked of a filtered copy: a deed whose units are all unused counts as one without units.
bool BhDeedHasUnits(TKXDataObject& deed) {
  TKXList* units = deed.GetList("Jednotky");
  return units && units->GetCount() > 0;
}

// Moves the held deeds that pass the test, in their order, to the end of the list.
template <class Test>
void MoveBhDeeds(std::vector<std::unique_ptr<TKXDataClassObject>>& held, TKXList& list, Test test) {
  // Releasing a deed leaves a null in its place, and the null test makes the next pass skip it.
  // Each deed therefore enters the list once, however many passes it would satisfy.
  for (auto& deed : held)
    if (deed && test(*deed)) list.Insert(deed.release());
}

// "Export LV": the appraised item's deed first, for a unit the deeds with units and then the
// deed of its building, then every other deed; each a copy of its used items only.
void FillBhExportDeeds(TKXReview& review, const AppraisalCodes& codes, const TBankObjectWalk& walk,
                       TKXDataObject& record) {
  TKXList* list = record.GetList("Export LV");
  TKXDataObject* identification = review.GetRootData().GetDataObject("Listy vlastnictvi");
  if (!list || !identification) return;
  // This points to the appraisal's own deed, so the loop compares it with the source deed and not
  // with the copy. Without a building it is null and no deed is put first.
  TKXDataObject* appraisedDeed = walk.anyBuilding ? FindLvOfItem(identification, walk.lastItemIndex) : nullptr;
  TKXList* deeds = identification->GetList("Listy vlastnictvi");
  // With "LV mode" 0 only the first deed is considered. Of four deeds, mode 0 takes one and
  // another mode all four; a missing list gives 0.
  const std::uint16_t count = !deeds ? 0 : identification->GetByte("LV mode") == 0 ? std::min<std::uint16_t>(deeds->GetCount(), 1)
                                                                                     : deeds->GetCount();
  // Copies wait here, still owned, until their place is known, while the appraised deed goes
  // straight into the list and so comes first wherever it stood in the source.
  std::vector<std::unique_ptr<TKXDataClassObject>> held;
  for (std::uint16_t i = 0; i < count; ++i) {
    auto* deed = titledeed::RecordAt(deeds, i);
    if (!deed) continue;
    std::unique_ptr<TKXDataClassObject> copy = BhExportDeedCopy(*deed, record);
    if (!copy) continue;
    if (deed == appraisedDeed)
      list->Insert(copy.release());
    else
      held.push_back(std::move(copy));
  }
  // Property type 83 is sorted like a unit. With held deeds A (land only), B (the unit's building)
  // and C (units), the passes insert C, then B, and the last pass below adds A.
  if (codes.subject == psUnit || codes.propertyType == 83) {
    MoveBhDeeds(held, *list, BhDeedHasUnits);
    MoveBhDeeds(held, *list, [&](TKXDataObject& deed) {
      return walk.anyBuilding && BhDeedHoldsBuilding(deed, walk.lastBuildingIndex);
    });
  }
  // Accepts whatever the earlier passes left, so no held copy is lost.
  MoveBhDeeds(held, *list, [](TKXDataObject&) { return true; });
}

// The last four characters of the date; nothing for a shorter text.
AnsiString BhYearOf(const AnsiString& date) { return date.size() < 4 ? AnsiString() : date.substr(date.size() - 4); }

// Kinds 2 and 3 return the number as entered, with neither prefix nor year. Otherwise an internal
// appraiser's kind 1 takes "User Id" as prefix, and the rest take "GE.Osobni cislo" from the bank
// options, or an empty prefix when there are no options.
AnsiString BhAppraisalNumberText(TKXDataObject& root) {
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  if (kind == 2 || kind == 3) return number;
  TKXDataObject* banks = OptionGroup(ogBanky);
  const bool internal = banks && banks->GetBool("BH.IsInterni") && kind == 1;
  const AnsiString prefix = internal ? AnsiString(root.GetString("User Id"))
                                     : banks ? AnsiString(banks->GetString("GE.Osobni cislo")) : AnsiString();
  // The year is cut from the end of the date text, so a date ending in "2021" gives "2021"; a text
  // of three characters or fewer gives an empty part.
  return JoinAppraisalNumberParts({prefix, number, BhYearOf(root.GetString("Titulni strana.Datum vyhotoveni"))});
}

}  // namespace

void FillBhTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // Without a title page nothing is written, and BhTitleReportData still returns its new, unfilled
  // record.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (const char* name = PropertyTypeFullName(codes.propertyType)) record.SetString("Typ nemovitosti txt", name);
  if (const char* text = ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, false); text && *text)
    record.SetString("Typ oceneni txt", text);
  FillBankDeedTexts(root, review.FindMethodData("SG_OBJEKTY", false), record);
  FillBankUseTexts(root, record);
  // The walk is kept for FillBhExportDeeds, which needs its last item and last building to order
  // the deeds.
  const TBankObjectWalk walk = WalkBankTitleObjects(review, codes);
  FillBhObjectWalk(walk, record);
  FillBhCurrentState(review, codes, record);
  FillBhFutureState(review, codes, record);
  FillBankTitleItems(review, codes, record);
  FillBankOrderer(root, record);
  // The appraiser who made the appraisal, kept with it, not whoever prints it.
  if (root.TestData("EO data") == dtDataObject)
    if (TKXDataObject* appraiser = root.GetDataObject("EO data")) FillBankContractorFrom(*appraiser, record, false);
  FillBhExportDeeds(review, codes, walk, record);
  record.SetString("Cislo odhadu txt", BhAppraisalNumberText(root));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  // Must stay after the steps that fill the state fields and title items, since it has the last
  // word on construction and heating.
  RefreshBhBuildingTexts(review, codes, record);
  FillBankLocationTexts(root, record);
}

TKXDataObject* BhTitleReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TITULNI_BH_V"));
  FillBhTitlePage(*review, *record);
  // The stack takes over the record; the pointer returned is the stack's and must not be deleted
  // by the caller.
  return stack.AdoptRunRecord(std::move(record));
}
