#pragma once

struct AppraisalCodes;
class TKXDataObject;

// The recapitulation ("Rekapitulace" of the root record) before and after its rows are rebuilt
// for a report.

// Empties the rows of both states, for the recapitulations that do not keep the usual prices
// typed into earlier rows.
void ClearRecapitulationRows(TKXDataObject& root);

// Starts the investment at 0, switches both price variants off and empties the prices and notes
// that the state class does not value: the variant price and note always, those of the future
// state for a finished building, the lowest price for one under construction.
void ResetRecapitulationResults(TKXDataObject& root, const AppraisalCodes& codes);

// For flats and non-residential units (property groups 7 and 9) the sum of the unit
// overview's prices as "Summa OCS", and for a separate future state as "Summa OCB".
void SumUnitOverviewPrices(TKXDataObject& root, const AppraisalCodes& codes);

// "Investice SS" from the cost assessment by its kind of construction: the client's costs
// (kinds 1 and 5), the recommended price (kind 0) or the recommended costs (any other kind).
void TakeCostAssessmentInvestment(TKXDataObject& root);
