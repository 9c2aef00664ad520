#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

struct AppraisalCodes;
class TKXDataObject;
class TKXList;
class TKXReview;

// The building classes that the assessment tells apart (BuildingStateClass), and the way of
// demolition ("Typ bourani") that states its costs.
inline constexpr std::uint8_t kCostNewBuilding = 2;
inline constexpr std::uint8_t kCostReconstruction = 3;
inline constexpr std::uint8_t kCostDemolitionStated = 1;

// The steps of the assessment's computation, in the order it runs them.

// The client's costs by "Typ konstrukce"; false when the way given ends the computation.
bool ComputeClientCosts(TKXReview& review, TKXDataObject& assessment, const AppraisalCodes& codes);
// The appraiser's own estimate from the valuation, for a new building and a reconstruction.
void ComputeAppraiserEstimate(TKXReview& review, TKXDataObject& assessment, const AppraisalCodes& codes);
// The bank's flags, self-help, the recommended costs, the budget's relevance, the totals of the
// construction lines and the texts of the chosen codes.
void ComputeRecommendation(TKXDataObject& assessment, const AppraisalCodes& codes);

// Calls visit with the section code and the first method's data of every used and active
// valued object of the state that has a method.
void ForEachValuedObject(TKXReview& review, bool future,
                         const std::function<void(const AnsiString& section, TKXDataObject& method)>& visit);

// The price-weighted completion of construction lines ("Cena", "Rozestavenost"), each share
// rounded to four decimals; 0 unless the total is above 0.
double WeightedLineCompletion(TKXList* lines, double total);

// The land method's list of other structures of the state (current for a new building, future
// for a reconstruction); null without land method and for a finished building.
TKXList* OtherStructuresOfState(TKXReview& review, std::uint8_t stateClass);
