/*
 * Walks the valued objects of an appraisal once and gathers the texts, shares and unit prices for
 * a bank's title page into one TBankObjectWalk. WalkBankTitleObjects decides from the appraisal's
 * codes which buildings and lands count, and passes the data of each one's first method to
 * WalkBankBuilding or WalkBankLand. Texts grow with every object taken, while indexes and prices
 * are overwritten, so the order of the walk decides which remain.
 */
#include "services/banks/common/BankObjectWalk.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/report/ReportDeedTexts.h"

namespace {

void AppendWalkText(AnsiString& text, const AnsiString& part) {
  if (!text.empty()) text += ", ";
  text += part;
}

// The type of "Methods" is tested before the count, and null means the object has nothing to read.
TKXMethod* FirstWalkedMethod(TKXObject& object) {
  if (object.GetData().TestData("Methods") != dtBundle || object.MethodCount() == 0) return nullptr;
  return object.GetMethod(0);
}

bool IsUnitWalk(const AppraisalCodes& codes) { return codes.subject == psUnit || codes.propertyType == 83; }

void WalkBankBuilding(TKXDataObject* deeds, TKXDataObject& data, const AppraisalCodes& codes, bool first,
                      TBankObjectWalk& walk) {
  std::uint32_t index = data.GetDword("IdxStavbaLV");
  walk.anyBuilding = true;
  // Kept before a unit's index is exchanged for that of its building below.
  walk.lastItemIndex = index;
  AnsiString ignored;
  if (IsUnitWalk(codes)) {
    if (TKXDataObject* unit = FindUnitByIndex(deeds, index, ignored)) {
      // The auxiliary name is taken only when the unit is manual and "IsPomocnaIdent" is 0;
      // otherwise building 100 and unit 5 give "100/5".
      const bool manual = unit->GetBool("IsManual") && unit->GetByte("IsPomocnaIdent") == 0;
      AppendWalkText(walk.unitNumbers, manual ? AnsiString(unit->GetString("PomocnaIdent"))
                                              : AnsiString(unit->GetString("CisloStavby")) + "/" +
                                                    AnsiString(unit->GetString("CisloJednotky")));
      if (first) {
        walk.hasUnitShare = true;
        walk.unitShare[0] = unit->GetQword("SPodil 1");
        walk.unitShare[1] = unit->GetQword("SPodil 2");
        walk.landShare[0] = unit->GetQword("SPodil P1");
        walk.landShare[1] = unit->GetQword("SPodil P2");
      }
      // For a unit the item's index points at the unit. From here on it must be the building's, or
      // the house number and parcels below would be looked up under the wrong index.
      index = unit->GetDword("StavbaIdx");
    }
  }
  walk.lastBuildingIndex = index;
  TKXDataObject* building = FindBuildingByIndex(deeds, index, ignored);
  // In a set of type 83 the first item alone gives the house number and parcels; later ones add
  // just their unit numbers.
  if (building && (first || codes.propertyType != 83)) {
    AppendWalkText(walk.houseNumbers, building->GetString("CPAll"));
    bool used = false;
    AppendWalkText(walk.builtParcels, ParcelsUnderBuildingText(deeds, index, used));
  }
  // Set anew for each building, so the last one decides. A building not found on the title deeds
  // gets the second wording.
  walk.onParcelText = building && building->GetBool("JeSoucasti") ? "součást pozemku p.č."_cp : "na pozemku parc. č."_cp;
}

void WalkBankLand(TKXDataObject& data, TBankObjectWalk& walk) {
  AppendWalkText(walk.landParcels, JoinLandParcelNumbers(&data));
  AppendWalkText(walk.otherStructures, JoinOtherStructureNames(&data, false));
  SetLandUnitPrices(data, walk.landPrice, walk.futureLandPrice);
}

}  // namespace

void SetLandUnitPrices(TKXDataObject& land, double& price, double& futurePrice) {
  const double area = land.GetDouble("Plocha celkem");
  // Keeps an empty, zero or tiny area from being divided by. With 200 m² and a total of 300000 the
  // price is 1500; an area of exactly 0.5 leaves both prices as the caller had them, so an earlier
  // land's prices survive.
  if (is_NaN(area) || area <= 0.5) return;
  if (const double total = land.GetDouble("Celkova cena"); !is_NaN(total)) price = total / area;
  if (const double total = land.GetDouble("Celkova cena B"); !is_NaN(total)) futurePrice = total / area;
}

TBankObjectWalk WalkBankTitleObjects(TKXReview& review, const AppraisalCodes& codes) {
  TBankObjectWalk walk;
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  bool firstBuilding = true;
  bool firstLand = true;
  // These two flags lift the limit to the first object; group 12 lifts it for buildings and land
  // alike.
  const bool everyBuilding = codes.propertyGroup == 12 || (codes.propertyType >= 81 && codes.propertyType <= 83);
  const bool everyLand = codes.propertyGroup == 12 || codes.propertyGroup == 8;
  ForEachObject(review, false, [&](TKXObject& object) {
    const AnsiString section = SectionCodeOf(object);
    if (section == "SG_OBJEKTY" && (firstBuilding || everyBuilding)) {
      // An object without a method is passed over and leaves firstBuilding set, so the next
      // building with one takes the first place and supplies the shares. Land below works the same
      // way.
      if (TKXMethod* method = FirstWalkedMethod(object)) {
        WalkBankBuilding(deeds, method->GetData(), codes, firstBuilding, walk);
        firstBuilding = false;
      }
    } else if (section == "SG_POZEMKY" && (firstLand || everyLand)) {
      if (TKXMethod* method = FirstWalkedMethod(object)) {
        firstLand = false;
        WalkBankLand(method->GetData(), walk);
      }
    }
  });
  return walk;
}
