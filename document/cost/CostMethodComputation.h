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

// The price regulation computes its unit price ("Jednotkova cena AC", 0 for a combination it
// does not price) where the other variants take the typed one; a unit price of 0 is reported
// either way.
void CheckCostVariant(TKXDataObject& root, TKXDataObject* data, TKXConsistList& list,
                      std::uint8_t variantIndex = cvCatalogue);
void CheckSimpleCostVariant(TKXDataObject* data, TKXConsistList& list);

// Whether the record ("DC VECNA THU") values the first used unit of its building in the title
// deeds (of the future state when future is set), so that the building's energy data are
// reported once. Only sets of units (types 83 and 85) have lead units.
bool IsLeadUnitOfBuilding(TKXDataObject& root, TKXDataObject* record, bool future);
