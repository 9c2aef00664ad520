#pragma once

#include <optional>

class TKXDataObject;
class TKXList;

// The construction rows a protocol builds from its appraisal, appended to the protocol's
// "Konstrukce P" or "Ostatni stavby".

// The constructions of a budget ("Skladba" of the cost method's budget variant): each row's
// share of the priced total (100 when the total is 1 or less), realised when it has a price;
// "Podil" and then "UP" of the whole list normalised to 100 with two decimals.
void AppendBudgetConstructions(TKXDataObject& protocol, TKXDataObject& methodData);

// The building's equipment ("Vybaveni" of the cost method): "Podil" the row's "ZP", "UP" the
// row's own filled "UP" or else "ZP", not realised when "UP" is nearly 0, no completion for a
// missing construction ("S4"). With a price base, each row's "Cena" is its part of it. Returns
// the building's completion the rows make, Σ split part × "ZP" × completion.
double AppendEquipmentConstructions(TKXDataObject& protocol, TKXDataObject& methodData,
                                    std::optional<double> priceBase);

// The cost assessment's construction lines ("Automaticke Vybaveni" or "Manualni Vybaveni"):
// name from "Konstrukce", share of the priced total (an equal share when the total is below 1),
// rounded to hundredths; with withPrice the line's "Cena" too. The completion is the line's,
// or 0 when completionKnown is false.
void AppendAssessmentConstructions(TKXDataObject& protocol, TKXList* lines, bool withPrice, bool completionKnown);

// The appraisal's other structures still being built (their completion filled and not 100):
// one row each in "Ostatni stavby" with the share of their future reproduction cost ("RCB"),
// when those costs add up to more than 0.05. The sum and the weighted completion.
struct OtherBuildingsFigures {
  double cost = 0.0;
  double completion = 0.0;
};
OtherBuildingsFigures AppendOtherBuildings(TKXDataObject& protocol, TKXList* structures);
