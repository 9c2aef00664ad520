/*
 * Translates a heating code from one list to another by way of its meaning. The old code's way and
 * source are looked up first, then the new list is searched for offered codes with the same pair,
 * and a coarser source is tried only when that finds nothing.
 */
#include "appraisal/methods/cost/choices/HeatingCarryOver.h"

#include "appraisal/methods/cost/choices/HeatingMeanings.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"

#include <vector>

namespace {

bool Offers(HeatingList list, std::uint32_t code) {
  for (const SelItem* item = HeatingItems(list); item && item->id != kSelItemEnd; ++item)
    if (item->id == code) return true;
  return false;
}

// The codes of the list that heat that way from that source.
std::vector<std::uint32_t> CodesOf(HeatingList list, HeatingWay way, HeatingSource source) {
  std::vector<std::uint32_t> codes;
  for (const HeatingMeaning& meaning : HeatingMeanings(list))
    if (meaning.way == way && meaning.source == source && Offers(list, meaning.code)) codes.push_back(meaning.code);
  return codes;
}

}  // namespace

std::uint32_t CarriedHeating(std::uint32_t heating, HeatingList from, HeatingList to) {
  // Lists A, B and C return the same table, so equal addresses mean equal numbering: 51 stays 51
  // if offered.
  if (HeatingMeanings(from).data() == HeatingMeanings(to).data() && Offers(to, heating)) return heating;
  const std::optional<HeatingMeaning> meaning = HeatingMeaningOf(from, heating);
  if (!meaning) return kEmptyDword;
  std::vector<std::uint32_t> codes = CodesOf(to, meaning->way, meaning->source);
  if (codes.empty() && (meaning->source == HeatingSource::Wood || meaning->source == HeatingSource::Pellets))
    codes = CodesOf(to, meaning->way, HeatingSource::SolidFuel);
  if (codes.empty() && meaning->source == HeatingSource::GasHeatPump)
    codes = CodesOf(to, meaning->way, HeatingSource::HeatPump);
  // E's code 5, local gas, matches both 51 and 52 of the detailed list; if both are offered, the
  // result is empty.
  return codes.size() == 1 ? codes.front() : kEmptyDword;
}
