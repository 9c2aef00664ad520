#include "appraisal/sections/risks/EasementPrice.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostRounding.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr double kEasementTermYears = 10.0;
constexpr std::uint8_t kEasementForYears = 1;
constexpr std::uint8_t kEasementMaxYears = 5;

double EasementTerm(TKXDataObject& easement) {
  if (easement.GetByte("Druh doba") != kEasementForYears) return kEasementTermYears;
  return std::min(easement.GetByte("Doba"), kEasementMaxYears);
}

}  // namespace

double ApplyEasementToPrice(TKXDataObject* easement, double price) {
  if (!easement) return price;
  easement->SetDouble("Vychozi cena", price);
  if (!easement->GetBool("IsBremeno")) return price;
  const double benefit = RoundTo2Decimals(easement->GetDouble("Uzitek"));
  const double burden = RoundByStep(EasementTerm(*easement) * benefit);
  // A burden beyond the price is meant to show as a negative price: the appraiser sees the
  // easement outweighs the land rather than a silent zero.
  return RoundByStep(price - burden);
}
