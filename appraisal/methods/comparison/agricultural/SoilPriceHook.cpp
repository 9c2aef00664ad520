/*
 * Keeps the installed price lookup and its note in two process-wide pointers and turns the
 * lookup's text answer into found or not found; without a lookup, a code counts as not found.
 */
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"

namespace {

SoilPriceLookup installedSoilPriceLookup = nullptr;
SoilPriceListNote installedSoilPriceListNote = nullptr;

// The selector of the land methods' official prices.
constexpr std::uint8_t kLandMethodsPriceSelector = 19;

}  // namespace

void InstallSoilPriceLookup(SoilPriceLookup lookup, SoilPriceListNote note) {
  installedSoilPriceLookup = lookup;
  installedSoilPriceListNote = note;
}

AnsiString SoilPriceListGapNote() { return installedSoilPriceListNote ? installedSoilPriceListNote() : AnsiString(); }

bool OfficialBpejPrice(std::int32_t bpej, double& price) {
  price = 0;
  if (!installedSoilPriceLookup) return false;
  if (installedSoilPriceLookup(kLandMethodsPriceSelector, bpej, price).IsEmpty()) return true;
  // A failed lookup may already have written to the price, so it is zeroed again.
  price = 0;
  return false;
}
