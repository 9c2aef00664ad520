#pragma once

class TKXDataObject;
class TKXReview;

// What a protocol takes from its appraisal: the root record with the title page, the
// recapitulation, the cost assessment and the findings, and the data of the first methods of
// the main building and of the land. Records that the appraisal lacks are null.
struct ProtocolAppraisal {
  TKXDataObject* root = nullptr;
  // The first object of "SG_OBJEKTY" exists (in the future state for building class 3).
  bool mainObject = false;
  // The data of that object's first method, and whether that method is the cost method's budget
  // variant ("Vecna Rozpocet"), whose constructions are the list "Skladba".
  TKXDataObject* mainMethodData = nullptr;
  bool mainMethodIsBudget = false;
  // The data of the first method of the first "SG_POZEMKY" object of the current state.
  TKXDataObject* landMethodData = nullptr;
};

// Finds the records in the appraisal by the state class of its title page.
ProtocolAppraisal ProtocolAppraisalOf(TKXReview& review);

// The reproduction cost of the future building ("Rekapitulace.Reprodukcni stavby BS"), or ten
// million when the appraisal has none: the main building's weight in the total completion.
double ProtocolFutureReproductionCost(TKXDataObject& root);
