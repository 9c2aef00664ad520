/*
 * Translates stored energy-certificate codes for output, by a table lookup for the class and a
 * bank-dependent replacement for the decree.
 */
#include "appraisal/sections/title/EnergyCertificateCodes.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <iterator>

namespace {

constexpr const char* kEnergyClassTexts[] = {"Není"_cp, "A", "B", "C", "D", "E", "F", "G"};

constexpr std::uint8_t kEnergyDecree2024 = 4;
constexpr std::uint8_t kEnergyDecree2020 = 3;

}  // namespace

const char* EnergyClassText(std::uint8_t code) {
  // The code is the table index, so the order of the entries must not change: 3 gives "C", while 8
  // and above lie outside the table.
  return code < std::size(kEnergyClassTexts) ? kEnergyClassTexts[code] : "Neuvedeno";
}

std::uint8_t EnergyDecreeForMetodika(std::uint8_t decree, std::uint16_t methodologyCode) {
  if (GroupHasTrait(TBankTrait::EnergyDecree2024Known, MethodologyGroup(std::int16_t(methodologyCode)))) return decree;
  // Only the one code is replaced; all others pass through, whatever the methodology.
  return decree == kEnergyDecree2024 ? kEnergyDecree2020 : decree;
}
