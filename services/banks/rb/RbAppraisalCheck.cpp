/*
 * Checks an appraisal's root data by the RB bank's rules and gathers the errors in the caller's
 * list. RbBankCheck takes the root from the check input and hands it to CheckRbAppraisal, which
 * runs the shared bank checks with the building heatings between them. The order of those calls is
 * the order in which errors reach the list.
 */
#include "services/banks/rb/RbAppraisalCheck.h"

#include "services/banks/common/BankAppraisalCheck.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

namespace {

void CheckRbHeatings(TKXDataObject& root, TKXConsistList& list) {
  // Root data without an object bundle gives no heating error.
  if (root.TestData("Objects") != dtBundle) return;
  TKXList* objects = root.GetBundle("Objects");
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    TKXDataObject& data = object->GetData();
    if (SectionCodeOf(*object) != "SG_OBJEKTY" || !data.GetBool("Is used") || !data.GetBool("Is active")) continue;
    // A building without a method has no heating to give: it is reported as missing.
    TKXMethod* method = object->MethodCount() > 0 ? object->GetMethod(0) : nullptr;
    // Only the first method of a building is read, so a heating given in a later one does not
    // count.
    if (!method || !IsRbHeating(method->GetData().GetDword("Vytapeni")))
      list.AddError("Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp, "Vytapeni");
  }
}

}  // namespace

bool IsRbHeating(std::uint32_t heating) {
  // The two group markers are refused before the lookup, which could otherwise match a marker row
  // of the list.
  if (heating == kSelItemGroupStart || heating == kSelItemGroupEnd) return false;
  return FindSelItem(heating, HeatingItems(HeatingList::D)) != nullptr;
}

int CheckRbAppraisal(TKXDataObject& root, TKXConsistList& list) {
  CheckBankTitlePage(root, list);
  CheckBankPersonalNumber(root, "RB.Osobni cislo", list);
  CheckRbHeatings(root, list);
  CheckBankUsualPrice(root, list);
  return 0;
}

void RbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  CheckRbAppraisal(appraisal.root, list);
}
