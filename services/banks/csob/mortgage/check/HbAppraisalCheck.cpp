/*
 * Checks an appraisal against the bank's rules and adds an error to the caller's list for each
 * breach, with a message and the key of the item concerned. CheckHbAppraisal reads the context
 * once (property group and type, subject, state class) and chooses from it which steps apply. The
 * steps return nothing to one another, so a finding in one does not stop the next. The step for
 * the minimum usual price also changes the appraisal, because it can clear that price.
 */
#include "services/banks/csob/mortgage/check/HbAppraisalCheck.h"

#include "services/banks/csob/mortgage/xml/HbListRows.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <cmath>
#include <set>
#include <string>

namespace {

// The name goes to the shared card checks, so that a finding shows whether it concerns the current
// or the future state.
const char* HbValuationCard(bool future) { return future ? "Věcná hodnota - budoucí stav"_cp : "Věcná hodnota"_cp; }

void AddHbErrorIf(bool failed, const char* message, const char* key, TKXConsistList& list) {
  if (failed) list.AddError(message, key);
}

void CheckHbExternalTitle(TKXDataObject& root, TKXConsistList& list) {
  AddHbErrorIf(root.GetString("Titulni strana.Ucel oceneni").IsEmpty(), "Musí být vyplněn účel ocenění."_cp,
               "Ucel oceneni", list);
  AddHbErrorIf(root.GetString("Titulni strana.Objednatel.Mesto").IsEmpty(),
               "Musí být vyplněna položka Obec v adrese objednatele."_cp, "Objednatel.Mesto", list);
  AddHbErrorIf(root.GetString("Titulni strana.Objednatel.PSC").IsEmpty(),
               "Musí být vyplněna položka PSČ v adrese objednatele."_cp, "Objednatel.PSC", list);
  TKXDataObject* findings = SubRecord(root, "Nalez");
  // A missing findings record counts as an empty one: the null test comes first, and both errors
  // below are then reported.
  AddHbErrorIf(!findings || IsEmptyRichText(*findings, "Mistopis TXT"),
               "Na kartě Nález a místopis musí být vyplněna položka Místopis."_cp, "Mistopis TXT", list);
  AddHbErrorIf(!findings || IsEmptyRichText(*findings, "Celkovy popis TXT"),
               "Na kartě Nález a místopis musí být vyplněna položka Celkový popis."_cp, "Celkovy popis TXT", list);
}

void CheckHbRiskSwitches(TKXDataObject& root, TKXConsistList& list) {
  TKXDataObject* risks = SubRecord(root, "Rizika");
  // Zero means that the switch was not set; any other answer passes, whatever it says about the
  // risk. Without the risk record all five switches count as unanswered and give five errors.
  auto unanswered = [&](const char* item) { return !risks || WholeItem(*risks, item) == 0; };
  AddHbErrorIf(unanswered("RizikoPovodniZH"),
               "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika povodní."_cp, "RizikoPovodniZH", list);
  AddHbErrorIf(unanswered("Rizika misto.#13"),
               "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika hluku."_cp, "Rizika misto.#13", list);
  AddHbErrorIf(unanswered("Rizika misto.#14"),
               "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění vody."_cp, "Rizika misto.#14",
               list);
  AddHbErrorIf(unanswered("Rizika misto.#11"),
               "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění vzduchu."_cp,
               "Rizika misto.#11", list);
  AddHbErrorIf(unanswered("Rizika misto.#10"),
               "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění půdy."_cp, "Rizika misto.#10",
               list);
}

// Calls visit with the first method's data of each building object of the state, the first
// only when firstOnly; false when an object without a method ended the walk.
template <class Visit>
bool WalkHbBuildingMethods(TKXReview& review, bool future, bool firstOnly, Visit visit) {
  // Without a list of objects the walk visits nothing and returns true, as only an object without
  // a method counts as a failure.
  TKXList* objects = review.Objects(future);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    // Objects of other sections are passed over before firstOnly is considered: with land,
    // building A and building B, only A is visited.
    if (!object || SectionCodeOf(*object) != "SG_OBJEKTY") continue;
    TKXMethod* method = object->MethodCount() > 0 ? object->GetMethod(0) : nullptr;
    // The objects visited before this one have already been checked, and their errors stay in the
    // list.
    if (!method) return false;
    visit(method->GetData());
    if (firstOnly) break;
  }
  return true;
}

void CheckHbOverviewList(TKXDataObject& root, const char* record, const char* listName, const char* card,
                         TKXConsistList& list) {
  TKXDataObject* overview = SubRecord(root, record);
  // The item's type is tested before the list is fetched; an overview without such a list gives no
  // error.
  if (!overview || overview->TestData(listName) != dtList) return;
  std::uint32_t position = 0;
  ForEachRow(overview->GetList(listName), [&](TKXDataObject& unit) {
    // Raised before the call, so the first row is reported as 1.
    CheckUnitOverviewRow(unit, card, ++position, list);
  });
}

void CheckHbUnitOverview(TKXDataObject& root, bool withFuture, TKXConsistList& list) {
  TKXDataObject* overview = SubRecord(root, "Prehled jednotek");
  const std::uint32_t kind = overview ? WholeItem(*overview, "Typ seznamu jednotek") : 0;
  // The overview's kind chooses which of its two lists is checked: 1 takes "Jednotky KN", 2 takes
  // "Jednotky", and any other value checks none. The choice made in the current overview holds for
  // the future one too.
  const char* listName = kind == 1 ? "Jednotky KN" : kind == 2 ? "Jednotky" : nullptr;
  if (!listName) return;
  CheckHbOverviewList(root, "Prehled jednotek", listName, "Přehled jednotek"_cp, list);
  if (withFuture) CheckHbOverviewList(root, "Prehled jednotek BS", listName, "Přehled jednotek - budoucí stav"_cp, list);
}

// The valuation card by the property type. An object without a method ends this step only:
// the land, supervision, recapitulation and attachment rules still apply.
void CheckHbValuationCards(TKXReview& review, const TCheckContext& context, TKXConsistList& list) {
  const bool withFuture = context.stateClass == 3;
  const std::uint32_t group = context.propertyGroup;
  for (bool future : {false, true}) {
    // Only state class 3 has a future state to check; for the others the loop ends after the
    // current one.
    if (future && !withFuture) break;
    TKXDataObject* method = review.FindMethodData("SG_OBJEKTY", future);
    const char* card = HbValuationCard(future);
    // The branches are tried in order, group first, then type, then subject, so psBuilding is
    // reached only by appraisals that no earlier branch took. A missing method gives no error in
    // the branches that use it directly.
    if (group == 2 || group == 3) {
      if (method) CheckUnitCard(*method, card, list);
    } else if (group == 1 || group == 4) {
      if (method) CheckBuildingCard(*method, card, true, list);
    } else if (group == 7 || group == 9) {
      // The overview check covers both states itself, so it runs only in the first pass; running
      // it again would report the future rows twice.
      if (!future) CheckHbUnitOverview(review.GetRootData(), withFuture, list);
    } else if (context.type == 81 || context.type == 82) {
      // Type 81 is checked with the flag that groups 1 and 4 also pass as true, type 82 with
      // false.
      const bool house = context.type == 81;
      if (!WalkHbBuildingMethods(review, future, true,
                                 [&](TKXDataObject& data) { CheckBuildingCard(data, card, house, list); }))
        return;
    } else if (context.type == 83 || context.type == 85) {
      if (!WalkHbBuildingMethods(review, future, true, [&](TKXDataObject& data) { CheckUnitCard(data, card, list); }))
        return;
    } else if (context.subject == psBuilding) {
      if (method) CheckBuildingCard(*method, card, false, list);
    }
  }
}

// Each object of a complex must value another building of the title deeds.
void CheckHbComplexBuildings(TKXReview& review, TKXConsistList& list) {
  for (bool future : {false, true}) {
    // A new set for each state, so the same building may appear once in the current and once in
    // the future state.
    std::set<std::uint32_t> seen;
    const char* message = future ? "Duplicitní výskyt odkazu Evidována na LV jako ve Věcné hodnotě - budoucí stav."_cp
                                 : "Duplicitní výskyt odkazu Evidována na LV jako ve Věcné hodnotě."_cp;
    const bool walked = WalkHbBuildingMethods(review, future, false, [&](TKXDataObject& data) {
      // The insertion fails when the index is already in the set, so each repeat is reported but
      // not the first use: indexes 4, 4 and 5 give one error, 4, 4 and 4 give two.
      AddHbErrorIf(!seen.insert(data.GetDword("IdxStavbaLV")).second, message, "IdxStavbaLV", list);
    });
    // An object without a method in the current state ends the step before the future state is
    // compared.
    if (!walked) return;
  }
}

void CheckHbOtherStructures(TKXReview& review, TKXConsistList& list) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land || land->TestData("Ostatni stavby") != dtList) return;
  std::uint32_t n = 0;
  ForEachRow(land->GetList("Ostatni stavby"), [&](TKXDataObject& row) {
    // Counts the filled rows as well, so that the number in the message is the row's place in the
    // list: if only the third row lacks its type, the message says 3.
    ++n;
    if (!IsEmptyItem(row, "Typ stavby")) return;
    const std::string message = "Na záložce Pozemky, v seznamu Ostatní stavby chybí u položky č. "_cp +
                                std::to_string(n) + " uvedena hodnota Typ stavby."_cp;
    list.AddError(message.c_str(), "Ostatni stavby");
  });
}

void CheckHbSupervisionApprover(TKXDataObject& root, TKXConsistList& list) {
  TKXDataObject* supervision = SubRecord(root, "SupervizeHB");
  // An approver is required only when the supervision is to be sent for approval, which is the
  // value 1.
  if (!supervision || WholeItem(*supervision, "Supervizi schvali") != 1) return;
  AddHbErrorIf(supervision->GetBookCode("Supervizi schvali ID").IsEmpty(),
               "Na záložce Supervize musí být uveden technik banky, pokud se má supervize zasílat ke schválení."_cp,
               "Supervize", list);
}

void CheckHbMinimumUsualPrice(TKXDataObject& root, const TCheckContext& context, TKXConsistList& list) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  if (!recapitulation || recapitulation->TestData("Obvykla cena min") != dtDouble) return;
  // A reference into the record, so the assignment below changes the appraisal itself and not a
  // copy.
  double& minimum = recapitulation->GetDouble("Obvykla cena min");
  // The minimum price is kept only with state class 3. For the others it is emptied here, and the
  // test below then cannot fail.
  if (context.stateClass != 3) minimum = KX_NaN;
  AddHbErrorIf(
      !is_NaN(minimum) && std::fabs(minimum) < 1.0,
      "Zkontrolujte hodnotu obvyklé ceny minimální v rekonstrukci. Je nastavena hodnotu 0. Pokud hodnotu nestanovujete nechte pole prázdné."_cp,
      "Rekapitulace", list);
}

bool HbFileFilled(TKXDataObject& sheet, int slot) {
  const std::string item = "Soubor" + std::to_string(slot);
  // Slot 3 is the item "Soubor3". Its type is tested before the file is fetched, and a file object
  // without content does not count as filled.
  if (sheet.TestData(item.c_str()) != dtFile) return false;
  const TKXFile* file = sheet.GetFile(item.c_str());
  return file && !file->IsEmpty();
}

// Whether the sheet holds what its kind shows: a file in one of the kind's slots, a Valuo
// comparable, a description or a text.
bool HbSheetPresent(TKXDataObject& sheet) {
  // A Valuo comparable is enough by itself, so its slots are not looked at.
  if (sheet.GetBool("IsValuo")) return true;
  const std::uint32_t kind = WholeItem(sheet, "Druh podkladu");
  for (int slot = 1; slot <= 8; ++slot)
    if (HbSheetShowsSlot(kind, slot) && HbFileFilled(sheet, slot)) return true;
  // Kind 30 can also be satisfied by its description and kind 50 by its text, so neither needs a
  // file.
  if (kind == 30 && !sheet.GetString("Popis1").IsEmpty()) return true;
  return kind == 50 && !IsEmptyRichText(sheet, "Text");
}

void CheckHbFilingAttachments(TKXDataObject& root, TKXConsistList& list) {
  TKXDataObject* filing = SubRecord(root, "Podklady");
  if (!filing || filing->TestData("Podklady") != dtList) return;
  std::uint32_t position = 0;
  ForEachRow(filing->GetList("Podklady"), [&](TKXDataObject& attachment) {
    // Counted before the filter below, so the number is the attachment's place in the whole list
    // and not among the checked ones.
    ++position;
    // Only an attachment marked with both flags is checked.
    if (!attachment.GetBool("Podatelna") || !attachment.GetBool("Příloha"_cp)) return;
    const TKXString& text = attachment.GetString("Text");
    // An attachment without a name is called by its place: the third one becomes "s pořadovým
    // číslem 3".
    const std::string label = text.IsEmpty() ? "s pořadovým číslem "_cp + std::to_string(position) : text.c_str();
    TKXList* sheets = attachment.TestData("Soubory") == dtList ? attachment.GetList("Soubory") : nullptr;
    if (!sheets || sheets->GetCount() == 0) {
      const std::string message = "U přílohy s názvem '"_cp + label + "' musí být zadán alepoň jeden list. "_cp;
      list.AddError(message.c_str(), "Podklady.Podklady");
      // Leaves only this attachment, and the walk goes on with the next one. The null list must
      // not reach the loop below.
      return;
    }
    std::uint32_t s = 0;
    ForEachRow(sheets, [&](TKXDataObject& sheet) {
      ++s;
      if (HbSheetPresent(sheet)) return;
      const std::uint32_t kind = WholeItem(sheet, "Druh podkladu");
      // Kinds 20 to 24 ask for a file and the rest for at least one photograph: kind 22 gets the
      // first ending, kind 25 the second.
      const char* ending = kind >= 20 && kind <= 24 ? " musí vložen soubor."_cp
                                                    : " musí být zadána alespoň jedna fotografie."_cp;
      const std::string message = "U přílohy "_cp + label + ", na listu č. "_cp + std::to_string(s) + ending;
      list.AddError(message.c_str(), "Podklady.Podklady");
    });
  });
}

}  // namespace

int CheckHbAppraisal(TKXReview& review, TKXConsistList& list) {
  TKXDataObject& root = review.GetRootData();
  const TCheckContext context = CheckContextOf(root);
  // Any value but 0 makes the appraisal external. The title rules apply to external appraisals
  // only and the approver rule to the others only, so exactly one of the two steps runs.
  const bool external = WholeItem(root, "Druh odhadu") != 0;
  if (external) CheckHbExternalTitle(root, list);
  CheckHbRiskSwitches(root, list);
  CheckHbValuationCards(review, context, list);
  // Group 12 is compared for repeated buildings like group 8, but is left out of the check of
  // other structures below, as is group 16.
  if (context.propertyGroup == 8 || context.propertyGroup == 12) CheckHbComplexBuildings(review, list);
  if (context.propertyGroup != 12 && context.propertyGroup != 16) CheckHbOtherStructures(review, list);
  if (!external) CheckHbSupervisionApprover(root, list);
  CheckHbMinimumUsualPrice(root, context, list);
  CheckHbFilingAttachments(root, list);
  // The result is 0 whatever was found; a caller has to look at the list.
  return 0;
}

void HbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  // Without an appraisal nothing is checked and the list stays as it was.
  if (appraisal.review) CheckHbAppraisal(*appraisal.review, list);
}
