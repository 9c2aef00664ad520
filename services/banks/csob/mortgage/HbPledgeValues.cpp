/*
 * Fills the pledge values of the supervision from the recapitulation's prices, the property
 * coefficient and the state class of the building type. Results go straight into the root record,
 * and the report hook wraps the same computation.
 */
#include "services/banks/csob/mortgage/HbPledgeValues.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>

namespace {

// A price's pledge value; none for no price.
double PledgeValue(double price, double coefficient) {
  if (std::isnan(price)) return KX_NaN;
  // A price of 2,345,600 with a coefficient of 0.9 gives 2,111,040, stored as 2,111,000.
  return RoundToThousands(price * coefficient);
}

}  // namespace

void ComputeHbPledgeValues(TKXDataObject& root) {
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  double coefficient = root.GetDouble("SupervizeHB.Koeficient nemovitosti");
  // Without this a coefficient nobody entered would turn each product into NaN.
  if (std::isnan(coefficient)) coefficient = 1.0;
  root.SetDouble("SupervizeHB.Zastavni hodnota stavajici",
                 PledgeValue(root.GetDouble("Rekapitulace.Obvykla cena SS"), coefficient));
  root.SetBool("Rekapitulace.Is varianta stavajici", false);
  root.SetBool("Rekapitulace.Is varianta budouci", false);
  root.SetDouble("SupervizeHB.Zastavni hodnota stavajici varianta", KX_NaN);
  // Class 1 writes "no value" here, which also clears a value left from an earlier class.
  root.SetDouble("SupervizeHB.Zastavni hodnota budouci",
                 stateClass == 1 ? KX_NaN : PledgeValue(root.GetDouble("Rekapitulace.Obvykla cena BS"), coefficient));
  root.SetDouble("SupervizeHB.Zastavni hodnota budouci varianta", KX_NaN);
  root.SetDouble("SupervizeHB.Zastavni hodnota minimalni",
                 stateClass == 3 ? PledgeValue(root.GetDouble("Rekapitulace.Obvykla cena min"), coefficient) : KX_NaN);
}

double HbPledgeReportValues(TKXReview& review, TKXDataObject&, double result) {
  ComputeHbPledgeValues(review.GetRootData());
  return result;
}
