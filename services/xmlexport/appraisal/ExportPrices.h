#pragma once

struct AppraisalExportContext;

// The prices of the appraisal XML export (target "Ceny") from the recapitulation and the
// assessment of the construction costs: the usual and purchase prices with the purchase
// document, the construction assessment of a new building or reconstruction, the saleability,
// the price indicators, the two comments and the values of the current and the future state.
void ExportPrices(const AppraisalExportContext& context);
