/*
 * Derives the price per m² of a building from the recapitulation's "JCZP" items. ComputeUnitPrice
 * first refreshes those items through FillUnitPriceInputs, then subtracts the deductions and
 * stores each result in the same record, so a later call starts from the stored values wherever
 * the appraisal supplies none.
 */
#include "appraisal/sections/recap/UnitPrice.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>

TKXDataObject* FindFirstMethodData(TKXReview* appraisal, const char* sectionCode, bool future) {
  return appraisal ? appraisal->FindMethodData(sectionCode, future) : nullptr;
}

void FillUnitPriceInputs(TKXReview* appraisal, TKXDataObject& recapitulation, bool frontGardenMode) {
  if (!appraisal) return;
  const std::uint8_t buildingClass =
      BuildingStateClass(appraisal->GetRootData().GetDword("Titulni strana.Typ stavby"));
  // Only class 3 takes its area from a future-state building; the other classes use the
  // current-state one.
  TKXDataObject* building = FindFirstMethodData(appraisal, "SG_OBJEKTY", buildingClass == 3);
  if (!building) return;
  if (!frontGardenMode) {
    // One land record serves both states: it is looked up among the current-state objects and
    // holds both totals.
    TKXDataObject* land = FindFirstMethodData(appraisal, "SG_POZEMKY", false);
    const bool current = buildingClass == 1;
    const double price = recapitulation.GetDouble(current ? "Obvykla cena SS" : "Obvykla cena BS");
    const double landValue = land ? land->GetDouble(current ? "Celkova cena" : "Celkova cena B") : 0;
    recapitulation.SetDouble("JCZP Obvykla cena", price);
    recapitulation.SetDouble("JCZP Pozemky", landValue);
  }
  recapitulation.SetDouble("JCZP Plocha", building->GetDouble("Zapocitatelna plocha"));
}

double OutdoorWorksFromShare(double base, double share) { return RoundHalfUp(base * share * 0.01); }

// A base of 5000000 less garages of 300000, outdoor works of 4 % (200000) and land of 1000000
// leaves 3500000; over 100 m² that is 35000 before RoundByStep.
double ComputeUnitPrice(TKXReview* appraisal, TKXDataObject& recapitulation, bool frontGardenMode) {
  FillUnitPriceInputs(appraisal, recapitulation, frontGardenMode);
  double base = recapitulation.GetDouble("JCZP Obvykla cena");
  if (std::isnan(base)) base = 0;
  double price = base;
  const double garages = recapitulation.GetDouble("JCZP Garaze");
  if (!std::isnan(garages)) price -= garages;
  if (!frontGardenMode) {
    const double share = recapitulation.GetDouble("JCZP Venkovni upravy sazba");
    // A given share overwrites the stored amount; without one, the stored amount stands and is
    // deducted as it is.
    if (!std::isnan(share)) recapitulation.SetDouble("JCZP Venkovni upravy", OutdoorWorksFromShare(base, share));
    const double outdoorWorks = recapitulation.GetDouble("JCZP Venkovni upravy");
    if (!std::isnan(outdoorWorks)) price -= outdoorWorks;
  }
  const double land = recapitulation.GetDouble("JCZP Pozemky");
  if (!std::isnan(land)) price -= land;
  // Deductions above the base give a price of 0, not a negative one.
  if (price < 0) price = 0;
  recapitulation.SetDouble("JCZP Cena", price);
  // A building whose area nobody gave holds 0 m², as does a record that never had a building:
  // that is no area, so it is kept empty, and without an area there is no price per m² (the
  // adjusted price in Kč is none).
  const double area = recapitulation.GetDouble("JCZP Plocha");
  const bool areaKnown = area > 0;
  if (!areaKnown) recapitulation.SetDouble("JCZP Plocha", KX_NaN);
  const double unitPrice = areaKnown ? RoundByStep(price / area) : KX_NaN;
  recapitulation.SetDouble("JCZP Jednotkova cena", unitPrice);
  return unitPrice;
}
