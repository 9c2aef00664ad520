#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// The functional unit's future state ("Listy vlastnictvi BS") taken over from the current state
// ("Listy vlastnictvi") of the identification, and what the current state still offers it.

// Rebuilds the future state from the used items of the current state. Items that were in the
// future state before keep their shares and future-state marks; the future deed without a
// number, which holds the items entered for the future state only, stays.
void TransferFunctionalUnitToFuture(TKXDataObject& identification);

// A deed (DC_LV) holding copies of what can be added to the future state: each item of the
// current state that is not used and not in the future state, named after its deed ("LV") and
// given the summed share of the deed's used owners, then each item removed from the future
// state ("FCDelItem") as it stands.
std::unique_ptr<TKXDataClassObject> CurrentStateOffer(TKXDataObject& identification);
