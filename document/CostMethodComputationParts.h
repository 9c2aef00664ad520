#pragma once

#include "document/AppraisalCodes.h"
#include "document/CostMethodComputation.h"

struct CostMethodSettingsRow;

// The steps of one run of the cost computation and the figures they hand on.
namespace costcomputation {

struct Run {
  const CostMethodContext& context;
  AppraisalCodes codes;
  const CostMethodSettingsRow* settings;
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
