/*
 * Decides by the methodology's group rather than its own code, so methodologies of one group get
 * the same level.
 */
#include "appraisal/sections/risks/RiskLevelForMetodika.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"

std::uint8_t RiskLevelForMetodika(std::uint8_t level, std::int16_t methodology) {
  if (GroupHasTrait(TBankTrait::EnergyDecree2024Known, MethodologyGroup(methodology)) || level != 4) return level;
  return 3;
}
