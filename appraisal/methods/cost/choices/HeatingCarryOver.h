#pragma once

#include "appraisal/methods/cost/choices/CostFrameChoices.h"

#include <cstdint>

// The heating ("Vytapeni") a building keeps when its appraisal moves to another heating list,
// as a change of methodology does. The lists number their entries each in its own way, so the
// entry of the new list is the one that heats the same way (district, central or local) from
// the same source (HeatingMeanings). An entry of the new list with the very code and meaning is
// kept as it is; a source the new list does not tell apart is taken as what it lists: wood and
// pellets as solid fuel, a gas heat pump as a heat pump.
// Where the new list has no such entry, or several, the building's heating is left empty for
// the appraiser to choose rather than given one he did not.
std::uint32_t CarriedHeating(std::uint32_t heating, HeatingList from, HeatingList to);
