/*
 * Runs the functional unit's checks in a fixed order and gathers what they find in one consist
 * list. RunFunctionalUnitCheckChain first requires a current deed, then hands over to
 * RunCheckChainSteps, whose steps report to the progress object. The list decides the outcome: an
 * error in it ends the run with false, also one that was there before the call. After a run
 * without errors, the future deeds are prepared when the future state is not in use.
 */
#include "identification/checks/FunctionalUnitCheckChain.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "identification/checks/FunctionalUnitChecks.h"
#include "identification/deeds/FunctionalUnitLvs.h"
#include "identification/deeds/TitleDeedNumbering.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The type is tested before the list is fetched, so an entry that is absent or of another type
// gives null.
TKXList* FcChainList(TKXDataObject& identification, const char* name) {
  return identification.TestData(name) == dtList ? identification.GetList(name) : nullptr;
}

// The future state has its own flag and list; without the flag set, the list is not looked at.
void CheckChainUnregistered(const TFcCheckChainInput& input, TKXConsistList& consistList) {
  TKXDataObject& identification = input.identification;
  const char* flag = input.futureInUse ? "IsNeregistrovane BS" : "IsNeregistrovane";
  const char* list = input.futureInUse ? "Neregistrovane BS" : "Neregistrovane";
  if (identification.GetBool(flag)) CheckUnregisteredProperties(FcChainList(identification, list), consistList);
}

void RunCheckChainSteps(const TFcCheckChainInput& input, TKXList* current, TKXConsistList& consistList,
                        TFcCheckChainProgress& progress) {
  TKXDataObject& identification = input.identification;
  TKXList* future = FcChainList(identification, "Listy vlastnictvi BS");
  // Renumbering repairs the ids for the checks that follow, but the duplicate error stays in the
  // list, so this run still reports it.
  if (!CheckDuplicateLvIds(identification, current, consistList)) RenumberLvIds(identification, current);

  progress.BeginStep("Kontroluje se existence hlavní nemovitosti ..."_cp);
  // The definition is checked on the deeds of the state in use, while the consistency check below
  // takes the current ones in either case.
  CheckFunctionalUnitDefinition(input.titlePage, input.futureInUse ? future : current, input.propertyType,
                                consistList);
  identification.SetBool("IsBudouciIdentifikace", input.futureInUse);
  progress.EndStep();

  progress.BeginStep("Kontroluje se integrita funkčního celku v současném stavu ..."_cp);
  CheckFunctionalUnitConsistency(input.titlePage, identification, current, consistList);
  progress.EndStep();

  if (input.futureInUse) {
    progress.BeginStep("Kontroluje se integrita funkčního celku v budoucím stavu ..."_cp);
    CheckFunctionalUnitLinks(input.titlePage, identification, future, consistList);
    progress.EndStep();
  }

  // Only worth doing on data without errors so far. It gets the progress object itself, so no step
  // is opened around it here.
  if (!consistList.IsError()) CheckFunctionalUnitCurrency(identification, current, consistList, &progress);

  progress.BeginStep("Kontrolují se neregistrované nemovitosti ..."_cp);
  CheckChainUnregistered(input, consistList);
  progress.EndStep();
}

}  // namespace

bool RunFunctionalUnitCheckChain(const TFcCheckChainInput& input, TKXConsistList& consistList,
                                 TFcCheckChainProgress& progress) {
  TKXDataObject& identification = input.identification;
  TKXList* current = FcChainList(identification, "Listy vlastnictvi");
  // A missing list and an empty one count the same, and none of the steps runs.
  if (!current || current->GetCount() == 0)
    consistList.AddError("Musí být vložen alespoň jeden list vlastnictví."_cp, "");
  else
    RunCheckChainSteps(input, current, consistList, progress);
  if (consistList.IsError()) return false;

  TKXList* future = FcChainList(identification, "Listy vlastnictvi BS");
  if (!input.futureInUse && future) {
    progress.BeginStep("Probíhá příprava dat v odhadu ..."_cp);
    TFunctionalUnitComposition how;
    // The callback holds progress by reference, which outlives the build call below.
    how.progressStep = [&progress] { progress.Advance(); };
    how.copyOwners = true;
    how.takeAll = true;
    BuildFunctionalUnitLvs(identification, *future, how);
    progress.EndStep();
  }
  return true;
}
