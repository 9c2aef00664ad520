#pragma once

#include "appraisal/methods/cost/choices/CostFrameChoices.h"

#include <cstdint>
#include <optional>
#include <span>

// What an entry of a heating list means: how the building is heated and from what. The lists
// number their entries each in its own way; the meaning is what one list's entry has in common
// with another's.
enum class HeatingWay : std::uint8_t { District, Central, Local, None };
enum class HeatingSource : std::uint8_t {
  Any,
  Gas,
  GasHeatPump,
  Electricity,
  HeatPump,
  Wood,
  Pellets,
  SolidFuel,
  Oil,
  Lpg,
  WasteHeat,
  Geothermal
};

struct HeatingMeaning {
  std::uint32_t code;
  HeatingWay way;
  HeatingSource source;
};

// The meanings of the list's entries; lists A, B and C are parts of one detailed list and share
// its meanings.
std::span<const HeatingMeaning> HeatingMeanings(HeatingList list);
// The meaning of the list's entry; none for a code the list gives no meaning.
std::optional<HeatingMeaning> HeatingMeaningOf(HeatingList list, std::uint32_t code);
