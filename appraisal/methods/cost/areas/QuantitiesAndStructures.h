#pragma once

class TKXDataObject;

// The total of a cost-method record's quantity list ("Vymera list"): the values of the "OP"
// expressions, empty and invalid ones left out, written to "Vymera celkem" and returned.
double SumQuantities(TKXDataObject& record);

// The value of an other structure of the land valuation (a "DC_VECNA_OSTATNI" row) from its
// built-up volume: "RC" and "RCB" the volume times the unit price rounded to hundredths, "VH"
// that reduced by the completion and the wear, not rounded. An empty input makes its result
// empty.
void RecomputeOtherStructure(TKXDataObject& structure);
