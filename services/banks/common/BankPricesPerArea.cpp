#include "services/banks/common/BankPricesPerArea.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <cmath>

namespace {

// The counted area of the used and active buildings of the state: 0 without any, NaN when
// one of them has none.
double BuildingsCountedArea(TKXReview& review, bool future) {
  double area = 0.0;
  ForEachObject(review, future, [&](TKXObject& object) {
    if (SectionCodeOf(object) != "SG_OBJEKTY" || !object.GetData().GetBool("Is used") ||
        !object.GetData().GetBool("Is active") || object.GetData().TestData("Methods") != dtBundle)
      return;
    if (object.MethodCount() > 0) area += object.GetMethod(0)->GetData().GetDouble("Zapocitatelna plocha");
  });
  return area;
}

// The usual price per m² rounded half up to a whole number; NaN for an area of 0.5 m² or less.
double UsualPricePerArea(double price, double area) {
  if (is_NaN(area) || area <= 0.5) return KX_NaN;
  return std::floor(price / area + 0.5);
}

}  // namespace

void FillUsualPricesPerArea(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  if (review.FindMethodData("SG_OBJEKTY", false)) {
    const double area = BuildingsCountedArea(review, false);
    record.SetDouble("OCJ SS", UsualPricePerArea(root.GetDouble("Rekapitulace.Obvykla cena SS"), area));
    if (codes.stateClass == 2)
      record.SetDouble("OCJ BS", UsualPricePerArea(root.GetDouble("Rekapitulace.Obvykla cena BS"), area));
  }
  if (codes.stateClass == 3 && review.FindMethodData("SG_OBJEKTY", true))
    record.SetDouble("OCJ BS", UsualPricePerArea(root.GetDouble("Rekapitulace.Obvykla cena BS"),
                                                 BuildingsCountedArea(review, true)));
}
