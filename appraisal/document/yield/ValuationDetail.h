#pragma once

#include <cstdint>

// The figures a valuation method reports besides its value, which the caller of a method's
// computation collects and the report functions publish ("CenaVO", "CenaBO"). The methods of
// the other valuation modules fill fields of their own; these are the ones the cost, yield and
// comparison methods fill.
struct ValuationDetail {
  // One bit per field the method filled.
  std::uint64_t filled = 0;
  double unitPrice = 0.0;
  double quantity = 0.0;
  double area = 0.0;
  // In percent.
  double wear = 0.0;
  // Of a building under construction.
  double unfinishedReadiness = 0.0;
  double priceVO = 0.0;
  double priceBO = 0.0;
  double yields = 0.0;
  double costs = 0.0;
  double profit = 0.0;
  double rate = 0.0;
  double readiness = 0.0;
  // Built-up volume in cubic metres.
  double volume = 0.0;
};
