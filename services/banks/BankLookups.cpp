/*
 * Picks a new appraisal's starting methodology by scanning the banks in list order.
 */
#include "services/banks/Bank.h"

std::uint16_t StartingMethodology(const std::vector<const TBank*>& banks) {
  for (const TBank* bank : banks)
    if (bank->startingMethodology != 0) return bank->startingMethodology;
  return 0;
}
