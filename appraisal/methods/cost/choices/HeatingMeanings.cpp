/*
 * Gives heating codes a meaning that can be compared across lists. A list selects one of three
 * constant tables, and a code is then searched for in that table alone. The tables say what a code
 * means, not whether a frame offers it; CarriedHeating checks that separately.
 */
#include "appraisal/methods/cost/choices/HeatingMeanings.h"

namespace {

using W = HeatingWay;
using S = HeatingSource;

// The detailed list of lists A, B and C (each a part of it).
constexpr HeatingMeaning kDetailedHeating[] = {
    {1, W::District, S::Any},      {51, W::Local, S::Gas},           {52, W::Local, S::Gas},
    {121, W::Local, S::GasHeatPump},  {122, W::Local, S::HeatPump},     {123, W::Local, S::HeatPump},
    {124, W::Local, S::HeatPump},  {61, W::Local, S::Electricity},   {62, W::Local, S::Electricity},
    {63, W::Local, S::Electricity}, {151, W::Local, S::Pellets},     {152, W::Local, S::Wood},
    {153, W::Local, S::Wood},      {71, W::Local, S::SolidFuel},     {72, W::Local, S::SolidFuel},
    {73, W::Local, S::SolidFuel},  {74, W::Local, S::SolidFuel},     {21, W::Central, S::Gas},
    {22, W::Central, S::Gas},      {81, W::Central, S::GasHeatPump},    {82, W::Central, S::HeatPump},
    {83, W::Central, S::HeatPump}, {84, W::Central, S::HeatPump},    {31, W::Central, S::Electricity},
    {32, W::Central, S::Electricity}, {33, W::Central, S::Electricity}, {111, W::Central, S::Pellets},
    {112, W::Central, S::Wood},    {113, W::Central, S::Wood},       {41, W::Central, S::SolidFuel},
    {42, W::Central, S::SolidFuel}, {43, W::Central, S::SolidFuel},  {44, W::Central, S::SolidFuel},
    {16, W::Central, S::Geothermal}, {17, W::Central, S::WasteHeat}, {99, W::None, S::Any},
};

// Codes clash between tables: 21 is a central heat pump here but central gas in the detailed list,
// so a code must travel together with its list.
constexpr HeatingMeaning kHeatingD[] = {
    {1, W::District, S::Any},     {2, W::Central, S::Gas},       {3, W::Central, S::Electricity},
    {21, W::Central, S::HeatPump}, {17, W::Central, S::WasteHeat}, {11, W::Central, S::Wood},
    {22, W::Central, S::Pellets}, {4, W::Central, S::SolidFuel}, {23, W::Central, S::Oil},
    {24, W::Central, S::Lpg},     {5, W::Local, S::Gas},         {6, W::Local, S::Electricity},
    {15, W::Local, S::Wood},      {26, W::Local, S::Pellets},    {7, W::Local, S::SolidFuel},
    {27, W::Local, S::Oil},       {28, W::Local, S::Lpg},        {99, W::None, S::Any},
};

// Wood and pellets have no entry here, which is why CarriedHeating falls back to solid fuel. No
// way and source pair occurs twice, so a search by meaning finds at most one code.
constexpr HeatingMeaning kHeatingE[] = {
    {1, W::District, S::Any}, {2, W::Central, S::Gas},   {3, W::Central, S::Electricity},
    {8, W::Central, S::HeatPump}, {4, W::Central, S::SolidFuel}, {5, W::Local, S::Gas},
    {6, W::Local, S::Electricity}, {7, W::Local, S::SolidFuel}, {99, W::None, S::Any},
};

}  // namespace

std::span<const HeatingMeaning> HeatingMeanings(HeatingList list) {
  switch (list) {
    case HeatingList::D:
      return kHeatingD;
    case HeatingList::E:
      return kHeatingE;
    // Must stay one shared array for the lists handled here: CarriedHeating compares its address
    // to see that two lists number alike.
    default:
      return kDetailedHeating;
  }
}

// A code absent from the list's table yields nullopt, which CarriedHeating turns into an empty
// heating.
std::optional<HeatingMeaning> HeatingMeaningOf(HeatingList list, std::uint32_t code) {
  for (const HeatingMeaning& meaning : HeatingMeanings(list))
    if (meaning.code == code) return meaning;
  return std::nullopt;
}
