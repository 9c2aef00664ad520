/*
 * Checks the filled-in inputs of a cost-method variant and adds errors and warnings to the
 * caller's list. CheckCostVariant reads the appraisal's codes once, and these decide which checks
 * apply: the subject, the kind of property and the traits of the methodology group each switch
 * some of them on or off. The simple variant needs no codes and looks only at the prices of its
 * structures.
 */
#include "core/data/KXConsistList.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

// Half of a hundredth: an area of 0.004 would round to 0.00 and counts as not filled in, while
// 0.005 passes.
constexpr double kLeastCountedArea = 0.005;

// False for NaN as well, so an empty price is reported just like a price of 0 or a negative one.
bool IsPositive(double value) { return value > 0; }

// Living and main rooms are the area kinds 0, 2, 12 and 14.
bool HasMainRoom(TKXList* areas) {
  bool found = false;
  ForEachRecord(areas, [&found](TKXDataObject* area) {
    const std::uint8_t kind = area->GetByte("Typ_vymery");
    if (kind == 0 || kind == 2 || kind == 12 || kind == 14) found = true;
  });
  return found;
}

bool AnyFloorHasMainRoom(TKXList* floors) {
  bool found = false;
  ForEachRecord(floors, [&found](TKXDataObject* floor) {
    if (HasMainRoom(floor->GetList("Jednotky"))) found = true;
  });
  return found;
}

// A missing main room is only a warning. A valued unit keeps its areas directly in "Jednotky",
// whereas a building keeps them one level deeper, in the "Jednotky" of each floor in "Podlazi",
// where one main room on one floor is enough.
void CheckMainRooms(const AppraisalCodes& codes, TKXDataObject* data, TKXConsistList& list) {
  if (codes.IsUnitValuation()) {
    if (!HasMainRoom(data->GetList("Jednotky")))
      list.AddWarning(
          "Na kartě Věcná hodnota v Seznamu podlahových ploch místností není u žádné plochy uveden typ Obytná/Hlavní místnost."_cp,
          "Jednotky");
    return;
  }
  const bool houses = codes.propertyGroup == 1 || codes.propertyGroup == 4 || codes.propertyType == 81;
  // The settings are looked up only for houses, and the floors are walked only when the
  // methodology does not price by floor area.
  if (houses && !CostMethodSettings(codes.methodology)->pricePerFloorArea && !AnyFloorHasMainRoom(data->GetList("Podlazi")))
    list.AddWarning(
        "Na kartě Věcná hodnota v Seznamu podlaží není u žádné plochy uveden typ Obytná/Hlavní místnost."_cp,
        "Jednotky");
}

void CheckHeating(TKXDataObject* data, TKXConsistList& list) {
  if (is_NaN(data->GetDword("Vytapeni")))
    list.AddError("Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp, "Vytapeni");
}

void CheckFlat(TKXDataObject* data, TKXConsistList& list) {
  if (is_NaN(data->GetDword("Typ bytu")))
    list.AddError("Na kartě Věcná hodnota musí být vyplněna položka Dispozice."_cp, "Typ bytu");
  if (is_NaN(data->GetDword("Podlazi bytu")))
    list.AddError("Na kartě Věcná hodnota musí být vyplněna položka Podlaží."_cp, "Podlazi bytu");
  const double counted = data->GetDouble("Zapocitatelna plocha");
  // NaN needs its own test because it compares false with the limit and would otherwise pass as a
  // filled-in area.
  if (std::isnan(counted) || std::fabs(counted) < kLeastCountedArea)
    list.AddError("Na kartě Věcná hodnota musí být vyplněna hodnota Započitatelná plocha."_cp, "Zapocitatelna plocha");
}

// The price regulation prices by its own table, whatever the appraiser typed; a building type
// or roof shape that the table does not price leaves that price 0.
const char* UnitPriceItem(std::uint8_t variantIndex) {
  return variantIndex == cvPriceRegulation ? "Jednotkova cena AC" : "Jednotkova cena";
}

void ReportMissingUnitPrice(TKXConsistList& list) {
  list.AddError("Na kartě Věcná hodnota musí být vyplněna jednotková cena."_cp, "Jednotkova cena");
}

}  // namespace

void CheckCostVariant(TKXDataObject& root, std::uint8_t variantIndex, TKXDataObject* data, TKXConsistList& list) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // Land has no building to price. For the price regulation the tested price is a computed one, so
  // the computation has to run before this check.
  if (codes.subject != psLand && !IsPositive(data->GetDouble(UnitPriceItem(variantIndex)))) ReportMissingUnitPrice(list);
  CheckMainRooms(codes, data, list);
  // The garage question is put only for whole buildings: neither a unit nor land has to answer it.
  if (is_NaN(data->GetByte("IsGaraz")) && codes.subject != psUnit && codes.subject != psLand)
    list.AddError("Na kartě Věcná hodnota musí být vyplněna položka Garáže v objektu."_cp, "IsGaraz");
  if (GroupHasTrait(TBankTrait::HeatingChecked, codes.methodologyGroup)) CheckHeating(data, list);
  // Both conditions are needed: the group must ask for the flat checks and the appraisal must
  // value a unit, since a building record has no single layout or floor to test.
  if (GroupHasTrait(TBankTrait::FlatChecked, codes.methodologyGroup) && codes.IsUnitValuation()) CheckFlat(data, list);
}

void CheckSimpleCostVariant(TKXDataObject* data, TKXConsistList& list) {
  // Each structure without a positive "JC" adds its own error, so three unpriced structures make
  // three calls; an empty list adds none.
  ForEachRecord(data->GetList("Ostatni stavby"), [&list](TKXDataObject* structure) {
    if (!IsPositive(structure->GetDouble("JC"))) ReportMissingUnitPrice(list);
  });
}
