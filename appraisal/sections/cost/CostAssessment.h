#pragma once

class TKXDataObject;
class TKXReview;

// The assessment of the client's construction budget ("Posouzeni nakladu" of the root record,
// DC_POSOUZENI_NAKLADU): the client's costs, the appraiser's own estimate from the valuation,
// self-help, the costs recommended to the bank, the relevance of the budget and the texts of
// the chosen codes. None of it shows a message or raises; missing parts of the appraisal give
// the values written below.

// The first call fills the assessment from the budget and texts of the main building's cost
// method (without one it keeps its defaults) and marks it initialised; later calls only refresh
// the text of "StavebniRad" and, for a finished building, the recapitulation's "Investice SS".
void PreparePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment);

// Recomputes every derived item of the assessment from its inputs and the appraisal.
void CalculatePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment);

// The client's construction budget as the banks' exports report it: "CN klienta" when the
// costs are given as a total ("Typ konstrukce" 0 or 1), else "NR klienta". root is the
// appraisal's root record; 0 without an assessment.
double PosouzeniNakladuClientCost(TKXDataObject& root);

// Recommended costs rounded half up to 10 000 below a million, to 50 000 below ten million and
// to 100 000 above; an empty value stays empty.
double RoundRecommendedCost(double x);
