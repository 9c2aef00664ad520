#pragma once

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/CostMethodComputation.h"

#include <vector>

struct TBankCostMethod;

// The steps of one run of the cost computation and the figures they hand on.
namespace costcomputation {

// The items of a construction element that the passes over the elements read and write, found
// once per run, and the marks that the passes read but no pass writes.
struct CostElement {
  TKXDataObject* record;
  double* share;          // "ZP"
  double* adjustedShare;  // "UP"
  double* price;          // "Cena"
  double* readiness;      // "Rozestavenost"
  double* demolition;     // "Bouraci_prace"
  bool substandard;       // "S1"
  bool aboveStandard;     // "S3"
  bool missing;           // "S4"
  bool manual;            // "Manual": the price was entered
  bool described;         // "Popis" is not empty
};

struct Run {
  const CostMethodContext& context;
  AppraisalCodes codes;
  const TBankCostMethod* settings;
  TKXDataObject* data;
  TKXDataObject* results;
  // The quantity, the price and the area total.
  long double quantity = 0;
  long double price = 0;
  long double areaTotal = 0;
  // The reproduction cost and the readiness in percent.
  long double cost = 0;
  long double readiness = 0;
  // Some element has a description.
  bool described = false;
  // The elements of the variant's list ("Vybaveni", or "Skladba" for a budget).
  std::vector<CostElement> elements{};
};

// Areas and garages of a unit, or floors, volumes and quantity of a building; then the texts
// common to both.
void MeasureUnit(Run& run);
void MeasureBuilding(Run& run);
void WriteCommonTexts(Run& run);

// Prices the elements by the variant into the cost, then the readiness, the demolition and
// the total costs.
void PriceElements(Run& run);
void ComputeReadiness(Run& run);
void ComputeDemolition(Run& run);

// The energy data for the bank's report.
void WriteEnergyData(Run& run);

}  // namespace costcomputation
