#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/recapitulation/Recapitulation.h"

namespace {

// Agricultural and forest land is recapitulated from its land methods where the methodology
// says so.
bool IsAgriculturalLand(TKXDataObject& root, std::int16_t type) {
  if (type != 161 && type != 165) return false;
  const TBankSending* row = MethodologySendInfo(std::int16_t(root.GetDword("Titulni strana.Metodika")));
  return row && row->landMethods;
}

// The rows of a set of units, state by state; the value is the current state's usual prices.
double RecapitulateUnitSets(TRecapAppraisal& appraisal) {
  const double value = RecapitulateUnitSet(appraisal, false);
  if (BuildingStateClass(appraisal.root.GetDword("Titulni strana.Typ stavby")) != 1)
    RecapitulateUnitSet(appraisal, true);
  ComputeRecapitulationTotals(appraisal, true);
  return value;
}

// A development valued from its unit overview has no rows.
double RecapitulateOverview(TRecapAppraisal& appraisal) {
  TKXDataObject& recapitulation = *appraisal.root.GetDataObject("Rekapitulace");
  for (const char* list : {"SS", "BS"})
    if (TKXList* rows = recapitulation.GetList(list)) rows->Clear(true);
  return RecapitulateUnitOverview(appraisal, appraisal.report);
}

}  // namespace

double Recapitulate(TRecapAppraisal& appraisal) {
  appraisal.skippedObjects.clear();
  TKXDataObject& root = appraisal.root;
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  if (IsAgriculturalLand(root, type)) return RecapitulateAgriculturalLand(appraisal);
  if (type == 83 || type == 85) return RecapitulateUnitSets(appraisal);
  if (type == 173 || type == 174) return RecapitulateOverview(appraisal);
  RecapitulateBySection(appraisal);
  return 0.0;
}
