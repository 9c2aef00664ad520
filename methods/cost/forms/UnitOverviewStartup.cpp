/*
 * Registers MakeSimpleCostFrame under ValuationFrameKind::SimpleCost, so valuation frames of that
 * kind come from it.
 */
#include "methods/cost/forms/UnitOverviewStartup.h"

#include "methods/cost/forms/VecnaSimpleFrame.h"
#include "review/valuation/ValuationFrames.h"

void InstallUnitOverviewForms() { InstallValuationFrameMaker(ValuationFrameKind::SimpleCost, MakeSimpleCostFrame); }
