/*
 * Answers two lookups for the yield method: the settings that apply to a methodology group and the
 * economic life of a property type. Each has a fallback entry, so the result can be dereferenced
 * without a null test.
 */
#include "appraisal/document/yield/YieldMethodSettings.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXEmptyValues.h"

#include <iterator>

namespace {

constexpr std::uint16_t kUnknownType = 9999;

// The row of kUnknownType has to stay last, because the search stops at it and would never see a
// row placed behind it.
const EconomicLifetime lifetimeRows[] = {
    {11, 25, 35, 40},  {31, 25, 35, 40},  {34, 25, 35, 40},  {35, 25, 35, 40},  {37, 25, 35, 40},
    {41, 25, 35, 40},  {42, 25, 35, 40},  {43, 25, 35, 40},  {81, 25, 35, 40},  {82, 25, 35, 40},
    {171, 25, 35, 40}, {172, 25, 35, 40}, {174, 25, 35, 40}, {181, 25, 35, 40}, {182, 25, 35, 40},
    {12, 5, 35, 40},   {21, 5, 35, 60},   {22, 5, 35, 60},   {32, 15, 25, 40},  {33, 15, 25, 40},
    {91, 15, 25, 40},  {92, 15, 25, 40},  {131, 15, 25, 40}, {132, 15, 25, 40}, {133, 15, 25, 40},
    {134, 15, 25, 40}, {36, 20, 40, 40},  {112, 20, 40, 40}, {113, 20, 40, 40}, {114, 20, 40, 40},
    {115, 20, 40, 40}, {116, 20, 40, 40}, {122, 20, 40, 40}, {123, 20, 40, 40}, {124, 20, 40, 40},
    {125, 20, 40, 40}, {138, 20, 40, 40}, {139, 20, 40, 40}, {191, 20, 40, 40}, {51, 25, 35, 60},
    {52, 25, 35, 60},  {53, 25, 35, 60},  {83, 25, 35, 60},  {85, 25, 35, 60},  {173, 25, 35, 60},
    {71, 20, 30, 60},  {72, 20, 30, 60},  {73, 20, 30, 60},  {74, 20, 30, 60},  {111, 20, 30, 40},
    {121, 20, 30, 40}, {135, 30, 40, 40}, {136, 30, 40, 40}, {137, 30, 40, 40}, {141, 15, 25, 15},
    {142, 15, 25, 35}, {143, 15, 25, 35}, {144, 15, 25, 35}, {kUnknownType, kEmptyWord, kEmptyWord, 0},
};

}  // namespace

const TBankYieldMethod* YieldMethodSettings(std::uint32_t group) {
  // Static, so the pointer handed out stays valid after the call returns.
  static const TBankYieldMethod kUnansweredGroup{};
  const TBankDescription* bank = BankOfGroup(group);
  return bank ? &bank->yieldMethod : &kUnansweredGroup;
}

const EconomicLifetime* EconomicLifetimeRow(std::uint16_t propertyType) {
  // Type 21 stops at its own row, 5, 35 and 60; type 500 matches none and runs on to the last row.
  for (const EconomicLifetime& row : lifetimeRows)
    if (row.type == propertyType || row.type == kUnknownType) return &row;
  return &lifetimeRows[std::size(lifetimeRows) - 1];
}
