#pragma once

#include "appraisal/identification/checks/FunctionalUnitCurrency.h"

#include <cstdint>

class TKXConsistList;
class TKXDataObject;

// The identification check of a functional unit, the whole run of it that needs no window: the
// checks in their order, then, when they found no error and the unit has no future state of
// its own, the future state composed as a full copy of the current one.

// Where the run shows its steps: a step's text as it begins, and its end (the bar one step on;
// the window may pause there so that the step can be read). The currency check's items come
// through NextStep, each one step of the bar as well.
class TFcCheckChainProgress : public TFcCheckProgress {
 public:
  virtual void BeginStep(const AnsiString& text) = 0;
  virtual void EndStep() = 0;
  // One visited item while the future state is composed: the bar one step on, no text.
  virtual void Advance() = 0;
};

// The texts of the run's steps (CP1250). A step without a text shows nothing and moves no bar;
// its check still runs.
struct TFcCheckStepPlan {
  const char* definition = nullptr;
  const char* currentState = nullptr;
  const char* futureState = nullptr;
  const char* unregistered = nullptr;
  // The future state composed from the current one; its items move the bar either way.
  const char* composition = nullptr;
  // "IsBudouciIdentifikace" is set whichever state was checked.
  bool alwaysFutureIdentification = false;
};
// The steps of the appraisal's own identification page.
const TFcCheckStepPlan& AppraisalFcCheckSteps();

struct TFcCheckChainInput {
  // The appraisal's title page ("Typ nemovitosti", "Is pravo stavby") and the identification
  // (DC_LISTY_VLASTNICTVI).
  TKXDataObject& titlePage;
  TKXDataObject& identification;
  std::uint16_t propertyType = 0;
  // The future state is the user's own (building class other than 1, or the cadastre change
  // allowed); otherwise it is rebuilt from the current state.
  bool futureInUse = false;
  // None: the appraisal's steps.
  const TFcCheckStepPlan* steps = nullptr;
};

// Runs the checks into the list; "IsBudouciIdentifikace" tells which state was checked and
// the current deeds may be renumbered. False when the list holds an error; nothing is composed
// then.
bool RunFunctionalUnitCheckChain(const TFcCheckChainInput& input, TKXConsistList& consistList,
                                 TFcCheckChainProgress& progress);
