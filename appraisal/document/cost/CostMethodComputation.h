#pragma once

#include <cstdint>

class TKXConsistList;
class TKXDataObject;
struct ValuationDetail;

// The computation and checks of the cost method's variants over their records: the inputs
// "DC VECNA THU" (data) and the results "DC VECNA THU V". Each run rewrites the results and
// the derived items of the data.

// The variant indexes of the cost method.
enum CostVariantIndex : std::uint8_t {
  cvCatalogue = 0,        // "Vecna THU": unit prices of the price catalogue
  cvPriceRegulation = 1,  // "Vecna AC": the price regulation
  cvBudget = 2,           // "Vecna Rozpocet": a construction budget
  cvSimple = 3,           // "Vecna Simple": only other structures
};

// What the computation needs of the appraisal besides the method's records.
struct CostMethodContext {
  // The appraisal's root record: its title page and title deeds.
  TKXDataObject* root;
  // cvCatalogue, cvPriceRegulation or cvBudget.
  std::uint8_t variantIndex;
  // The title deeds' unit that the data's "IdxStavbaLV" names; null when there is none.
  TKXDataObject* deedUnit;
};

// The value of the building to whole units; fills the detail when one is given.
double ComputeCostVariant(const CostMethodContext& context, TKXDataObject* data, TKXDataObject* results,
                          ValuationDetail* detail);
// The value of the other structures ("Ostatni stavby") alone.
double ComputeSimpleCostVariant(TKXDataObject* data, TKXDataObject* results);

// The variant index tells which unit price the data must hold: the typed one, or in the price
// regulation the one its last computation found.
void CheckCostVariant(TKXDataObject& root, std::uint8_t variantIndex, TKXDataObject* data, TKXConsistList& list);
void CheckSimpleCostVariant(TKXDataObject* data, TKXConsistList& list);

// Whether the record ("DC VECNA THU") values the first used unit of its building in the title
// deeds (of the future state when future is set), so that the building's energy data are
// reported once. Only sets of units (types 83 and 85) have lead units.
bool IsLeadUnitOfBuilding(TKXDataObject& root, TKXDataObject* record, bool future);
