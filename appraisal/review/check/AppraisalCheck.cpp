/*
 * Checks a filled-in appraisal and collects what is wanting as errors and warnings in the caller's
 * list. CheckGeneralAppraisal derives one context from the root record and passes it to the check
 * of each part, leaving out most parts whose page the document does not show. The bank's own check
 * comes last and adds to the same list. The run is not purely a reading one: a failed deed
 * duplicate check clears the identification's IsValidated flag in the appraisal's data.
 */
#include "appraisal/review/check/AppraisalCheck.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/identification/checks/FunctionalUnitChecks.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <cmath>
#include <string>

namespace {

void AddIf(bool condition, TKXConsistList& list, const char* message, const char* source) {
  if (condition) list.AddError(message, source);
}

// A list that fails the duplicate check also loses the identification's verified state.
// CheckGeneralAppraisal reads IsValidated before it calls this, so the reset does not add the
// "must be verified" error in the same run; it shows in a later run if the flag is still off.
void CheckDeedDuplicates(TKXDataObject& identification, TKXDataObject& root, const TCheckContext& context,
                         TKXConsistList& list) {
  auto check = [&](const char* deeds) {
    if (!CheckDuplicateLvIds(identification, identification.GetList(deeds), list))
      identification.SetBool("IsValidated", false);
  };
  check("Listy vlastnictvi");
  if (UsesLvIdentificationMode(MethodologySendInfo(context.code), root)) check("Listy vlastnictvi BS");
}

// A deed without its number still stands at the placeholder place of a new deed; the report
// leaves it out of the property's place, so the user learns of it here.
void CheckDeedNumbers(TKXDataObject& identification, TKXConsistList& list) {
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification))
    if (!titledeed::HasDeedNumber(*deed)) {
      list.AddError("Na kartě Identifikace nemovitosti musí být vyplněno číslo listu vlastnictví."_cp,
                    "Listy vlastnictvi");
      // One message covers the whole card, however many deeds lack their number.
      return;
    }
}

// The list type picks which list has to hold a unit: 1 looks at "Jednotky KN", 2 at "Jednotky",
// and with another value nothing is asked for. With type 2, three rows in "Jednotky KN" do not
// help when "Jednotky" is empty.
bool HasNoUnits(TKXDataObject& overview) {
  auto empty = [&](const char* name) {
    // The type is tested before the list is fetched; an item that is absent or no list counts as
    // empty.
    TKXList* units = overview.TestData(name) == dtList ? overview.GetList(name) : nullptr;
    return !units || units->GetCount() == 0;
  };
  const std::uint32_t kind = WholeItem(overview, "Typ seznamu jednotek");
  return (kind == 1 && empty("Jednotky KN")) || (kind == 2 && empty("Jednotky"));
}

void CheckUnitOverview(TKXDataObject& root, const TCheckContext& context, TKXConsistList& list) {
  if (TKXDataObject* overview = SubRecord(root, "Prehled jednotek"))
    AddIf(HasNoUnits(*overview), list,
          "Na kartě Přehled jednotek musí být vyplněna alespoň jedna jednotka nebo nastavena položka Seznam jednotek na nepoužívat."_cp,
          "Přehled jednotek"_cp);
  // The overview of the future state is looked at only in state class 3, in addition to the
  // present one.
  if (context.stateClass != 3) return;
  TKXDataObject* future = SubRecord(root, "Prehled jednotek BS");
  if (!future || !HasNoUnits(*future)) return;
  const bool kn = WholeItem(*future, "Typ seznamu jednotek") == 1;
  list.AddError(kn ? "Na kartě Přehled jednotek - budoucí stav musí být vyplněna alespoň jedna jednotka nebo nastavena položka Seznam jednotek na nepoužívat."_cp
                   : "Na kartě Přehled jednotek - budoucí stav  musí být vyplněna alespoň jedna jednotka nebo nastavena položka Seznam jednotek na nepoužívat."_cp,
                "Přehled jednotek"_cp);
}

// The land valued with a unit has unit prices only where the appraisal prices such land.
void CheckLandPrices(TKXDataObject& root, TKXDataObject* land, const TCheckContext& context, TKXConsistList& list) {
  if (!land || (context.subject == psUnit && !LandOfUnitsPriced(root))) return;
  std::uint32_t number = 0;
  ForEachRow(land->GetList("Pozemky"), [&](TKXDataObject& row) {
    // The number goes up for each visited row, complete or not, so the message names the row's
    // place in the list: with prices wanting in the first and third rows, the messages say 1 and
    // 3.
    const std::string n = std::to_string(++number);
    auto add = [&](const char* item, const char* kind) {
      if (!IsEmptyItem(row, item)) return;
      const std::string message = "Na kartě Pozemky v Seznamu oceňovaných pozemků na řádku "_cp + n +
                                  " musí být vyplněna jednotková cena pozemku ("_cp + kind + ").";
      list.AddError(message.c_str(), "Jednotkova cena");
    };
    add("Jednotkova cena", "SJC");
    // The second unit price is asked for outside state class 1 only, so one row can give two
    // errors.
    if (context.stateClass != 1) add("Jednotkova cena B", "BJC");
  });
}

// Checks the cost data of one state. The flag doubles as the index into the buildings, false for
// the first and true for the second, and it also picks the wording of the messages. A state
// without building data is passed over silently.
void CheckCostMethodState(const TAppraisalCheckInput& appraisal, const TCheckContext& context, bool future,
                          TKXConsistList& list) {
  const TCheckedBuilding& building = appraisal.buildings[future];
  if (!building.data) return;
  TKXDataObject& d = *building.data;
  if (context.subject != psUnit)
    ForEachRow(d.GetList("Podlazi"), [&](TKXDataObject& floor) {
      // Only an expression that evaluates to NaN is reported; a floor whose area is held as
      // another type, or not at all, gives no error here.
      AddIf(floor.TestData("Plocha") == dtExpression && is_NaN(double(floor.GetExpression("Plocha"))), list,
            future ? "Na kartě Věcná hodnota - budoucí stav musí být vyplněna plocha podlaží."_cp
                   : "Na kartě Věcná hodnota musí být vyplněna plocha podlaží."_cp,
            "Plocha");
    });
  AddIf(GroupHasTrait(TBankTrait::HeatingRequired, context.group) && IsEmptyItem(d, "Vytapeni"), list,
        "Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp, "Vytapeni");
  TKXDataObject* identification = SubRecord(appraisal.root, "Listy vlastnictvi");
  const bool lv = UsesLvIdentificationMode(MethodologySendInfo(context.code), appraisal.root);
  const char* caption = future ? "Věcná hodnota - budoucí stav"_cp : "Věcná hodnota"_cp;
  // In variant 3 each row of "Ostatni stavby" carries its own index into the deeds and is checked
  // by itself; in the other variants the building has a single index.
  if (building.variantIndex == 3)
    ForEachRow(d.GetList("Ostatni stavby"), [&](TKXDataObject& row) {
      CheckBuildingOnLv(row.GetDword("StavbaIdx"), identification, context.type, lv, caption, list);
    });
  else
    CheckBuildingOnLv(d.GetDword("IdxStavbaLV"), identification, context.type, lv, caption, list);
  // Wear matters only for the present state in state class 2, and it yields warnings, not errors.
  if (future || context.stateClass != 2) return;
  const double wear = d.TestData("Opotrebeni.Opotrebeni") == dtDouble ? d.GetDouble("Opotrebeni.Opotrebeni") : KX_NaN;
  // NaN has to be tested first, since comparing it with 5 is false and missing wear would pass
  // unnoticed. A wear of exactly 5 is accepted, 5.1 gives the warning.
  if (is_NaN(wear))
    list.AddWarning("Není zadáno opotřebení novostavby ve výstavbě."_cp, "Opotrebeni");
  else if (wear > 5)
    list.AddWarning("Opotřebení stavby je příliš vysoké pro ocenění novostavby ve výstavbě."_cp, "Opotrebeni");
}

// Amounts that differ from zero by less than half a hundredth count as zero: 0.004 is taken as not
// filled in, 0.01 as a price. The empty test goes first, so the number is read only from a filled
// item.
bool IsEmptyOrZero(TKXDataObject& record, const char* item) {
  return IsEmptyItem(record, item) || std::fabs(record.GetDouble(item)) < 0.005;
}

void CheckRecapitulation(TKXDataObject& r, const TCheckContext& context, TKXConsistList& list) {
  AddIf(IsEmptyRichText(r, "Zduvodneni ceny"), list, "Na kartě Rekapitulace musí být vyplněno zdůvodnění obvyklé ceny."_cp,
        "Zduvodneni ceny");
  const bool single = context.stateClass == 1;
  const bool futurePriceOnly = GroupHasTrait(TBankTrait::FuturePriceOnly, context.group);
  // Outside state class 1 the present price must be filled in but may be zero, whereas the future
  // price below must differ from zero. In state class 1 only the present price is asked for, and
  // there zero is refused.
  AddIf(!single && !futurePriceOnly && IsEmptyItem(r, "Obvykla cena SS"), list,
        "Musí být vyplněna obvyklá cena pro stávající  stav."_cp, "Obvykla cena SS");
  AddIf(!single && IsEmptyOrZero(r, "Obvykla cena BS"), list, "Musí být vyplněna obvyklá cena pro budoucí stav."_cp,
        "Obvykla cena BS");
  AddIf(single && IsEmptyOrZero(r, "Obvykla cena SS"), list, "Musí být vyplněna obvyklá cena."_cp, "Obvykla cena SS");
  AddIf(IsEmptyItem(r, "Prodejnost"), list, "Na kartě Rekapitulace musí být vyplněna položka Prodejnost nemovité věci."_cp,
        "Prodejnost");
  const TBankMethodology* entry = FindBankMethodology(std::uint32_t(context.code));
  // The group's trait turns the conditions on and a single methodology can opt out of them. A code
  // without a registry entry follows its group. Each condition not met adds its own error.
  if (GroupHasTrait(TBankTrait::SuitabilityConditionsChecked, context.group) &&
      !(entry && entry->suitabilityConditionsUnchecked))
    ForEachRow(r.GetList("Vhodnost zastavy"), [&](TKXDataObject& condition) {
      AddIf(!condition.GetBool("IsOk"), list, "Na kartě Rekapitulace - Musí být vyplněny podmínky vhodnosti zástavy"_cp,
            "Vhodnost zástavy"_cp);
    });
}

// An attachment counts only when both of its flags are set and at least one of its files is of
// kind 22 or 1; the flags without such a file are not enough.
bool HasCertificateAttachment(TKXDataObject& root) {
  TKXDataObject* filing = SubRecord(root, "Podklady");
  bool found = false;
  if (filing)
    ForEachRow(filing->GetList("Podklady"), [&](TKXDataObject& item) {
      if (!item.GetBool("IsPENB") || !item.GetBool("Příloha"_cp)) return;
      ForEachRow(item.GetList("Soubory"), [&](TKXDataObject& file) {
        const std::uint32_t kind = file.GetDword("Druh podkladu");
        found = found || kind == 22 || kind == 1;
      });
    });
  return found;
}

void CheckCertificateAttachment(TKXDataObject& root, TKXDataObject* findings, const TCheckContext& context,
                                TKXConsistList& list) {
  const TBankFiling* filing = MethodologyFilingInfo(context.code);
  if (!filing || !filing->filing || context.subject == psLand || !findings) return;
  // Only the lowest byte of the value decides: 0x100 reads as zero here and asks for no
  // attachment.
  if ((findings->GetDword("Energeticky prukaz") & 0xFF) == 0 || HasCertificateAttachment(root)) return;
  list.AddError(
      "Na kartě Podklady a přílohy musí být vložena příloha PENB ve formátu PDF. Tato příloha musí být označena zaškrtnutím políčka PENB v záhlaví."_cp,
      "Podklady");
}

}  // namespace

// The check set on the methodology itself takes precedence over that of its group's bank. The
// result is null when neither has one, so the caller has to test it before the call.
TBankAppraisalCheck BankCheckOf(std::int16_t methodologyCode) {
  // A negative code is no bank's.
  if (methodologyCode <= 0) return nullptr;
  // The sign test above has to precede this cast, which would turn -1 into 4294967295.
  const TBankMethodology* entry = FindBankMethodology(std::uint32_t(methodologyCode));
  if (entry && entry->check) return entry->check;
  const TBankDescription* bank = BankOfGroup(MethodologyGroup(methodologyCode));
  return bank ? bank->check : nullptr;
}

// Tells whether the index leads to an entry in the deeds and adds an error under the given card
// caption when it does not. Two property types are exempt and return true without a look at the
// deeds. The identification may be null at the final lookup: nothing is found then and the error
// is added.
bool CheckBuildingOnLv(std::uint32_t index, TKXDataObject* identification, std::int16_t propertyType, bool futureLists,
                       const char* caption, TKXConsistList& list) {
  if (propertyType == 171 || propertyType == 172) return true;
  const std::string text = "Na kartě "_cp + std::string(caption) + " musí být vyplněna položka Evidována na LV jako."_cp;
  if (!FunctionalUnitHasItems(identification, index)) {
    list.AddError(text.c_str(), "IdxStavbaLV");
    return false;
  }
  // The finders fill this text, but it is not passed on; the user gets the card's own message
  // instead.
  AnsiString message;
  TKXDataObject* found = nullptr;
  const bool unit = PropertySubjectCode(propertyType) == psUnit;
  if (identification && futureLists) {
    // The order sets the precedence: the "BS" list is searched first and the other one only when
    // that gave nothing, so an entry found in either satisfies the check.
    for (const char* deeds : {"Listy vlastnictvi BS", "Listy vlastnictvi"}) {
      TKXList* lvs = identification->GetList(deeds);
      if (!found) found = unit ? FindUnitByIndexInList(lvs, index, message) : FindBuildingOrPartByIndex(lvs, index, message);
    }
  } else if (identification) {
    found = unit ? FindUnitByIndex(identification, index, message) : FindBuildingByIndex(identification, index, message);
  }
  if (found) return true;
  list.AddError(text.c_str(), "IdxStavbaLV");
  return false;
}

namespace {

// A document shows only some of its methodology's pages (a protocol has neither the findings
// nor the risks nor the recapitulation): what lies on a page it does not show is not asked
// for, as the user has no way to fill it in. Without the document every page counts.
template <typename Matches>
bool ShowsPageWhere(const TAppraisalCheckInput& appraisal, Matches matches) {
  // One shown page among the matching ones is enough. The answer is no only when pages match and
  // all of them are hidden; when none matches, the part is still checked.
  if (!appraisal.review) return true;
  bool listed = false;
  for (const auto& page : appraisal.review->InterfaceItems()) {
    if (!matches(*page)) continue;
    if (page->shown) return true;
    listed = true;
  }
  return !listed;
}

bool ShowsPageOfRecord(const TAppraisalCheckInput& appraisal, const char* dataPath) {
  return ShowsPageWhere(appraisal, [dataPath](const TKXReviewInterfaceItem& page) { return page.dataPath == dataPath; });
}

bool ShowsPageOfSection(const TAppraisalCheckInput& appraisal, const char* sectionCode) {
  return ShowsPageWhere(appraisal,
                        [sectionCode](const TKXReviewInterfaceItem& page) { return page.sectionCode == sectionCode; });
}

}  // namespace

// Findings reach the caller through the list alone; the return value is 0 whatever was found.
int CheckGeneralAppraisal(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  TKXDataObject& root = appraisal.root;
  const TCheckContext context = CheckContextOf(root);
  if (TKXDataObject* title = SubRecord(root, "Titulni strana")) CheckTitlePage(*title, context, list);
  if (ShowsPageOfRecord(appraisal, "Rizika")) CheckRisks(root, context, list);
  // Null stands both for a hidden page and for a missing record, so the certificate check near the
  // end is skipped in either case too.
  TKXDataObject* findings = ShowsPageOfRecord(appraisal, "Nalez") ? SubRecord(root, "Nalez") : nullptr;
  if (findings) CheckFindings(*findings, context, list);
  if (TKXDataObject* identification = SubRecord(root, "Listy vlastnictvi");
      identification && ShowsPageOfRecord(appraisal, "Listy vlastnictvi")) {
    AddIf(!identification->GetBool("IsValidated"), list,
          "Nemovitosti uvedené na kartě Identifikace nemovitosti musí být ověřeny."_cp, "Listy vlastnictvi");
    CheckDeedNumbers(*identification, list);
    if (GroupHasTrait(TBankTrait::DeedDuplicatesChecked, context.group))
      CheckDeedDuplicates(*identification, root, context, list);
  }
  if ((context.propertyGroup == 7 || context.propertyGroup == 9) && ShowsPageOfRecord(appraisal, "Prehled jednotek"))
    CheckUnitOverview(root, context, list);
  if (context.propertyGroup != 17) CheckLandPrices(root, appraisal.landData, context, list);
  if (TKXDataObject* costs = SubRecord(root, "Posouzeni nakladu"); costs && ShowsPageOfRecord(appraisal, "Posouzeni nakladu")) {
    const std::uint32_t construction = WholeItem(*costs, "Typ konstrukce");
    const bool simplifiedAllowed = GroupHasTrait(TBankTrait::SimplifiedCostAssessment, context.group);
    // Construction types 1 and 5 are the ones refused, unless the bank's group allows the
    // simplified assessment or the state class is 1.
    AddIf(context.stateClass != 1 && !simplifiedAllowed && (construction == 1 || construction == 5), list,
          "Na kartě posouzení nákladů je v položce Způsob stanovení nákladů vybrán zjednodušený způsob. Zjednodušené varianty jsou možné jen v metodice ČSOB Hypoteční banky nebo v kompatibilním režimu pro dokončení dohlídek."_cp,
          "Posouzeni nakladu");
  }
  // A state without a building object has no cost method to check; the rest still applies.
  if (context.subject != psLand && ShowsPageOfSection(appraisal, "SG_OBJEKTY")) {
    CheckCostMethodState(appraisal, context, false, list);
    // State class 3 has a second building to check, so the same kind of finding can appear twice,
    // told apart by the card's name.
    if (context.stateClass == 3) CheckCostMethodState(appraisal, context, true, list);
  }
  if (TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
      recapitulation && ShowsPageOfRecord(appraisal, "Rekapitulace"))
    CheckRecapitulation(*recapitulation, context, list);
  if (findings) CheckCertificateAttachment(root, findings, context, list);
  // Running last, the bank's check finds the general findings already in the list.
  if (const TBankAppraisalCheck check = BankCheckOf(context.code)) check(appraisal, list);
  return 0;
}
