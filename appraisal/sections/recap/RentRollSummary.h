#pragma once

class TKXDataObject;

// The report's view of a rent roll (DC_RENT_ROLL): a new DC_RENT_ROLL_V record, stored in the
// slot at once and owned by the caller, whose flag of each space category is set when any of
// the rent roll's four summaries holds a value for it, zero included. The rent roll is not
// changed.
void BuildRentRollSummary(TKXDataObject& rentRoll, TKXDataObject*& result);
