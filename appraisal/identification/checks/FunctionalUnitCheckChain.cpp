/*
 * Runs the checks of a functional unit in a fixed order and collects their findings in one
 * consistency list. The definition and the unregistered properties are checked in the state in
 * use, current or future, whereas consistency and currency are checked on the current deeds. If
 * the list ends without an error and the future state is not the user's own, that state is
 * composed from the current one. Each step announces itself to the progress object only when its
 * plan has a text for it.
 */
#include "appraisal/identification/checks/FunctionalUnitCheckChain.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/checks/FunctionalUnitChecks.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Gives null when the field is not a list, which the callers handle as nothing to check or
// compose.
TKXList* FcChainList(TKXDataObject& identification, const char* name) {
  return identification.TestData(name) == dtList ? identification.GetList(name) : nullptr;
}

const TFcCheckStepPlan& StepsOf(const TFcCheckChainInput& input) {
  return input.steps ? *input.steps : AppraisalFcCheckSteps();
}

// BeginChainStep and EndChainStep must get the same text, so that a step without one skips both
// calls and the pairs stay matched.
void BeginChainStep(TFcCheckChainProgress& progress, const char* text) {
  if (text) progress.BeginStep(text);
}

void EndChainStep(TFcCheckChainProgress& progress, const char* text) {
  if (text) progress.EndStep();
}

// The flag and the list change together with the state. A missing list counts as having no rows
// and adds no error.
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
  // Comes first, so that when CheckDuplicateLvIds returns false the deeds are renumbered before
  // the later checks read them.
  if (!CheckDuplicateLvIds(identification, current, consistList)) RenumberLvIds(identification, current);

  const TFcCheckStepPlan& steps = StepsOf(input);
  BeginChainStep(progress, steps.definition);
  CheckFunctionalUnitDefinition(input.titlePage, input.futureInUse ? future : current, input.propertyType,
                                consistList);
  // Stored before the identification is handed to the consistency, link and currency checks below.
  identification.SetBool("IsBudouciIdentifikace", input.futureInUse || steps.alwaysFutureIdentification);
  EndChainStep(progress, steps.definition);

  BeginChainStep(progress, steps.currentState);
  CheckFunctionalUnitConsistency(input.titlePage, identification, current, consistList);
  EndChainStep(progress, steps.currentState);

  if (input.futureInUse) {
    BeginChainStep(progress, steps.futureState);
    CheckFunctionalUnitLinks(input.titlePage, identification, future, consistList);
    EndChainStep(progress, steps.futureState);
  }

  // Skipped as soon as the list holds an error, including one that was there before the run. The
  // unregistered properties are still checked after it.
  if (!consistList.IsError()) CheckFunctionalUnitCurrency(identification, current, consistList, &progress);

  BeginChainStep(progress, steps.unregistered);
  CheckChainUnregistered(input, consistList);
  EndChainStep(progress, steps.unregistered);
}

}  // namespace

const TFcCheckStepPlan& AppraisalFcCheckSteps() {
  // The texts are matched to the plan's fields by position: definition, current state, future
  // state, unregistered, composition, then the flag. Reordering the struct means reordering them
  // here.
  static const TFcCheckStepPlan steps{"Kontroluje se existence hlavní nemovitosti ..."_cp,
                                      "Kontroluje se integrita funkčního celku v současném stavu ..."_cp,
                                      "Kontroluje se integrita funkčního celku v budoucím stavu ..."_cp,
                                      "Kontrolují se neregistrované nemovitosti ..."_cp,
                                      "Probíhá příprava dat v odhadu ..."_cp, false};
  return steps;
}

bool RunFunctionalUnitCheckChain(const TFcCheckChainInput& input, TKXConsistList& consistList,
                                 TFcCheckChainProgress& progress) {
  TKXDataObject& identification = input.identification;
  TKXList* current = FcChainList(identification, "Listy vlastnictvi");
  // Without a deed there is nothing for the steps to work on, so this error is the only one the
  // run adds.
  if (!current || current->GetCount() == 0)
    consistList.AddError("Musí být vložen alespoň jeden list vlastnictví."_cp, "");
  else
    RunCheckChainSteps(input, current, consistList, progress);
  if (consistList.IsError()) return false;

  TKXList* future = FcChainList(identification, "Listy vlastnictvi BS");
  // A future state of the user's own must not be overwritten, so composition runs only when it is
  // not in use and its list exists.
  if (!input.futureInUse && future) {
    const char* step = StepsOf(input).composition;
    BeginChainStep(progress, step);
    TFunctionalUnitComposition how;
    // Tied to the caller's progress object and not to the step's text, so the bar moves even when
    // the composition has no text.
    how.progressStep = [&progress] { progress.Advance(); };
    how.copyOwners = true;
    how.takeAll = true;
    BuildFunctionalUnitLvs(identification, *future, how);
    EndChainStep(progress, step);
  }
  return true;
}
