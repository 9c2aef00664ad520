#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// 1 / (i × (1 + i)^n) with i = ratePercent × 0.01: a value times i × this factor is that value
// discounted over n years.
double DiscountFactorOverRate(double ratePercent, double years);

// The value of a building right from the recapitulation's "PS" inputs: the property's value
// less the discounted land, the compensation for the buildings at the end of the right, the
// risk and the present value of the fee. Writes the deductions into the result record (made
// when there is none) and the value into "PS Hodnota prava stavby"; 0, with nothing written,
// when the value, the right's years, the buildings' life or the rate is missing.
double ComputeBuildingRightValue(TKXDataObject& recapitulation, std::unique_ptr<TKXDataClassObject>& result);
