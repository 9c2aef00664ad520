/*
 * Adds up land prices and areas for a report and derives the price of a single agricultural land
 * object. The total walks the present objects directly, whereas the agricultural item is computed
 * in two steps: FillAgriculturalLandItem gathers variant codes and prices from the object, and
 * ComputeAgriculturalLandItem works on those alone.
 */
#include "report/data/LandTotals.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "report/data/RecapitulationTotals.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <vector>

namespace {

void TakeLandComponent(double& component, double price) {
  // An empty price leaves the component as it was, so it neither spoils the sums nor wipes out an
  // earlier method's price.
  if (!is_NaN(price)) component = RoundByStep(price);
}

bool IsSingleYieldLandSection(const AnsiString& sectionCode) {
  for (const char* code : {"SG_VINICE", "SG_CHMELNICE", "SG_SADY", "SG_LESY", "SG_OSTATNI_ZP"})
    if (sectionCode == code) return true;
  return false;
}

}  // namespace

void FillLandTotal(TKXReview& review, TKXDataObject& record) {
  double price = 0.0;
  double area = 0.0;
  // Every land object counts, whether the valuation uses it or not. The price is the value the
  // method gives the land, rounded as the recapitulation's land lines print it, so that the
  // total is their sum rather than the sum of the parcels' unrounded prices.
  ForEachObject(review, false, [&](TKXObject& object) {
    if (SectionCodeOf(object) != "SG_POZEMKY") return;
    // All methods of an object are added, not just the first, so an object with two methods
    // contributes both prices and both areas.
    for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
      TKXMethod& method = *object.GetMethod(i);
      const double methodPrice = ComputeMethodPriceSummary(method).resulting;
      TKXDataObject& data = method.GetData();
      const double methodArea = data.GetDouble("Plocha celkem");
      if (!is_NaN(methodPrice)) price += methodPrice;
      if (!is_NaN(methodArea)) area += methodArea;
    }
  });
  record.SetDouble("OC", price);
  record.SetDouble("Plocha", area);
}

AgriculturalLandItem ComputeAgriculturalLandItem(const AnsiString& sectionCode,
                                                 std::span<const LandMethodPrice> methods) {
  AgriculturalLandItem item;
  if (sectionCode == "SG_ORNA_PUDA" || sectionCode == "SG_TRAVNI_POROST") {
    // Arable land and grassland differ only in the code of their yield variant; the two comparison
    // codes are shared.
    const char* yieldVariant = sectionCode == "SG_ORNA_PUDA" ? "ZS hrre" : "ZS trava hrre";
    for (const LandMethodPrice& method : methods) {
      if (method.variantCode == "ZS bpejporov") TakeLandComponent(item.bpej, method.price);
      if (method.variantCode == "ZS jtcporov") TakeLandComponent(item.index, method.price);
      if (method.variantCode == yieldVariant) TakeLandComponent(item.hrre, method.price);
    }
  } else if (IsSingleYieldLandSection(sectionCode) && methods.size() == 1) {
    // The variant code is not looked at here. With no method or more than one, every component
    // stays 0, and so does the price.
    TakeLandComponent(item.hrre, methods.front().price);
  }
  const double comparisons = item.index + item.bpej;
  // A yield of 120 with comparisons of 60 and 30 gives (240 + 60 + 30) / 3 = 110 before rounding.
  // With the yield alone the price is 120, since weighting would lower it for want of a
  // comparison.
  if (item.hrre > 0 && comparisons > 0)
    item.price = RoundByStep((2 * item.hrre + item.index + item.bpej) / 3);
  else
    item.price = item.hrre + item.index + item.bpej;
  return item;
}

void FillAgriculturalLandItem(TKXObject& object, TKXDataObject& record) {
  if (!object.GetData().GetBool("Is used")) return;
  // Called for its effect on the methods, not for its value: it must run before their "Cena" is
  // read below.
  object.TotalValue();
  std::vector<LandMethodPrice> methods;
  for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
    TKXMethod* method = object.GetMethod(i);
    const TKXMVariant* variant = method->GetVariant();
    // A method without a variant or code gets an empty code, which matches no named variant but
    // still counts in the sections that take their only method.
    methods.push_back({variant && variant->code ? variant->code : "", method->GetResultData().GetDouble("Cena")});
  }
  const AgriculturalLandItem item = ComputeAgriculturalLandItem(SectionCodeOf(object), methods);
  record.SetDouble("PH Index", item.index);
  record.SetDouble("PH BPEJ", item.bpej);
  record.SetDouble("VH HRRE", item.hrre);
  record.SetDouble("OC", item.price);
}
