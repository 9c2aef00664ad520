/*
 * Offers the yield valuation as one method entry with ten variants and supplies the building
 * prices that some of them need. A compute routine goes through ComputeYield, which gathers the
 * root record, variant index, rent roll choice, language and reproduction price into a context and
 * passes it to the market or the ČKOM computation. The reproduction price comes from walking the
 * buildings valued by the cost method, which are computed on the way. While a valuation pass is
 * open on the document, the sums are remembered in it, so that further yield methods can take them
 * from there.
 */
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/document/yield/YieldMethodComputation.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"
#include "appraisal/review/valuation/MethodEntryCache.h"
#include "appraisal/review/model/ValuationPass.h"
#include "appraisal/review/valuation/ValuationFrames.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::uint16_t kYieldFirstId = 211;
constexpr std::uint16_t kYieldSecondId = 204;

struct YieldVariantRow {
  const char* code;
  const char* caption;
  const char* groupCaption;
  std::uint8_t index;
  TKXVariantCheckRoutine check;
  TKXVariantFrameRoutine frame;
  TKXVariantComputeRoutine compute;
};

// An empty result means that the method belongs to no object, which differs from 0, the sum when
// no building has a price. Property type group 17 adds up the buildings that bear the object's
// name; the other groups go by part or take all buildings.
std::optional<double> BuildingsReproductionPrice(TKXMethod* method, TKXDataObject& root) {
  TKXObject* object = method->GetObject();
  if (!object) return std::nullopt;
  const bool future = ItemKey<"IsFuture">().GetBool(method->GetData());
  const std::int16_t type = std::int16_t(ItemPath<"Titulni strana", "Typ nemovitosti">().GetWord(root));
  if (PropertyTypeGroup(type) == 17) return SumBuildingRcbByName(method->GetDocument(), object, future);
  return SumBuildingRcb(method->GetDocument(), object, future);
}

// Only the constant-profit variants price their costs by the buildings' reproduction price;
// the others are spared computing the buildings.
YieldMethodContext ContextOf(TKXMethod* method) {
  TKXDataClassObject& root = method->GetDocument()->GetRootData();
  const std::uint8_t variant = method->GetVariant()->variantIndex;
  // The range test relies on the order of the enumerators: a variant index placed between these
  // two is treated as constant profit too and makes the buildings be computed.
  const bool constantProfit = variant >= yvConstantPerpetual && variant <= yvConstantPeriodSale;
  return {&root, variant, UsesRentRoll(root), IsEnglishReportProfile(),
          constantProfit ? BuildingsReproductionPrice(method, root) : std::nullopt};
}

using YieldComputation = double (*)(const YieldMethodContext&, TKXDataObject*, TKXDataObject*, ValuationDetail*);

// The shared path of both yield families; compute is the one step in which they differ. Without a
// document it returns 0 before ContextOf, which needs the root record. The figures are gathered
// and written just when the caller passes a detail record.
double ComputeYield(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results, YieldComputation compute) {
  if (!method->GetDocument()) return 0;
  ValuationDetail figures;
  const double value = compute(ContextOf(method), &method->GetData(), results, detail ? &figures : nullptr);
  if (detail) WriteMethodDetail(detail, figures);
  return value;
}

// The sections of buildings valued by the cost method; an object counts when that method is
// its only one.
bool IsCostSection(const TKXMSection* section) {
  if (!section) return false;
  const std::string_view code = section->code;
  return code == "SG_OBJEKTY" || code == "SG_OSTATNI";
}

// Computes each building valued by the cost method alone among the state's objects that the
// filter takes, and hands it on with its reproduction price ("RCB") when it has one.
template <class Takes, class Visit>
void ForEachBuildingRcb(TKXReview* document, bool future, Takes takes, Visit visit) {
  TKXList* objects = document->Objects(future);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    // The cheap tests come before TotalValue, so objects of other sections, or outside the wanted
    // group, are not computed. An object with two methods is left out even if one of them is the
    // cost method.
    if (!IsCostSection(object->GetSection()) || !takes(*object) || object->MethodCount() != 1) continue;
    // Called for its effect, not its value: the result data read next have to be computed first.
    object->TotalValue();
    TKXDataClassObject& results = object->GetMethod(0)->GetResultData();
    // Results that hold no "RCB" of type double are passed over, so the read below meets a number.
    if (ItemKey<"RCB">().TestData(results) != dtDouble) continue;
    const double price = ItemKey<"RCB">().GetDouble(results);
    // One NaN would turn the whole sum into NaN, so a building without a usable price is left out
    // instead.
    if (!std::isnan(price)) visit(*object, price);
  }
}

template <class Belongs>
double SumRcb(TKXReview* document, bool future, Belongs belongs) {
  double sum = 0;
  ForEachBuildingRcb(document, future, belongs, [&sum](TKXObject&, double price) { sum += price; });
  return sum;
}

// The sums of every group of buildings (by part or by name) in one walk over the buildings;
// each sum adds its buildings in the order the one-group walk adds them.
template <class Sums, class KeyOf>
Sums GroupRcb(TKXReview* document, bool future, KeyOf keyOf) {
  Sums sums;
  // A key met for the first time starts at 0. Buildings of parts 1, 2 and 1 priced 100, 30 and 50
  // give the sums 150 for part 1 and 30 for part 2.
  ForEachBuildingRcb(document, future, [](TKXObject&) { return true; },
                     [&](TKXObject& building, double price) { sums[keyOf(building)] += price; });
  return sums;
}

// A part without a priced building has no entry, and its sum is 0.
double PartRcb(const TValuationPass::TPartSums& sums, std::uint32_t part) {
  const auto found = sums.find(part);
  return found == sums.end() ? 0.0 : found->second;
}

// The sum of one group of buildings as the open valuation pass knows it; the first sum of a
// pass remembers those of all groups of the state, so that the other groups' methods need no
// walk of their own.
template <class Key, class KeyOf, class SetOf>
double PassGroupRcb(TValuationPass& pass, TKXReview* document, bool future, const Key& key, KeyOf keyOf, SetOf setOf) {
  // A remembered 0 is a valid answer, which is why the optional is tested and not the number.
  if (const std::optional<double> known = pass.BuildingRcb(setOf(key))) return *known;
  const auto sums = GroupRcb<std::map<Key, double>>(document, future, keyOf);
  for (const auto& [group, sum] : sums) pass.RememberBuildingRcb(setOf(group), sum);
  const auto found = sums.find(key);
  const double sum = found == sums.end() ? 0.0 : found->second;
  // The wanted group is stored even when the walk found no building for it. Without this its 0
  // would stay unknown, and each further request in the pass would walk the buildings again.
  pass.RememberBuildingRcb(setOf(key), sum);
  return sum;
}

}  // namespace

TKXMMethod* GetVynosovaMethod() {
  static MethodEntryCache entry;
  if (TKXMMethod* method = entry.Current()) return method;
  entry.Start(new TKXMMethod(
      "Výnosová hodnota"_cp, 1,
      "Výnosová hodnota je hodnota, kterou by bylo nutné při dané úrokové mířemít uloženu v bance, aby její výnos byl stejný jako výnos z nemovitosti."_cp));
  const char* group = "Výnosová hodnota"_cp;
  const char* ckomGroup = "Výnosová hodnota ČKOM"_cp;
  const char* perpetual = "Konstantní zisk po neomezenou dobu"_cp;
  // The first two rows share a caption, so they are told apart by code and index. The apartment
  // building variant has a frame routine of its own but is checked and computed like the market
  // variants.
  const YieldVariantRow rows[] = {
      {"VYNOSOVA_HODNOTA_VAR0", perpetual, group, yvConstantPerpetual, CheckYieldMethod, CreateYieldFrame,
       ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR1", perpetual, group, yvConstantPerpetualMix, CheckYieldMethod, CreateYieldFrame,
       ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR2", "Konstantní zisk po určitou dobu, bez prodeje na konci"_cp, group, yvConstantPeriod,
       CheckYieldMethod, CreateYieldFrame, ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR3", "Konstantní zisk po určitou dobu, s prodejem na konci"_cp, group,
       yvConstantPeriodSale, CheckYieldMethod, CreateYieldFrame, ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR4", "Proměnlivý v prvních letech, potom konstantní, bez prodeje na konci"_cp, group,
       yvVariable, CheckYieldMethod, CreateYieldFrame, ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR5", "Proměnlivý zisk v prvních letech, potom konstantní, s prodejem na konci"_cp, group,
       yvVariableSale, CheckYieldMethod, CreateYieldFrame, ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR_BD", "Výnosová metoda pro ocenění bytových domů"_cp, group, yvApartmentBuilding,
       CheckYieldMethod, CreateUnitYieldFrame, ComputeMarketYield},
      {"VYNOSOVA_HODNOTA_VAR1_CKOM", "ČKOM Konstantní zisk po neomezenou dobu"_cp, ckomGroup, yvCkomConstant,
       CheckCkomYieldMethod, CreateCkomYieldFrame, ComputeCkomYield},
      {"VYNOSOVA_HODNOTA_VAR2_CKOM", "ČKOM Konstantní zisk + rostoucí výnos"_cp, ckomGroup, yvCkomGrowing,
       CheckCkomYieldMethod, CreateCkomYieldFrame, ComputeCkomYield},
      {"VYNOSOVA_HODNOTA_VAR3_CKOM", "ČKOM Konstantní zisk + rostoucí výnos + inflace"_cp, ckomGroup,
       yvCkomInflation, CheckCkomYieldMethod, CreateCkomYieldFrame, ComputeCkomYield},
  };
  // Rows become variants in table order, and the cache later recognises the entry by the variant
  // of the first row.
  for (const YieldVariantRow& row : rows)
    entry.Add(std::make_unique<TKXMVariant>(row.code, kYieldFirstId, kYieldSecondId, row.caption,
                                            "Výnosová metoda tržního oceňování"_cp, row.groupCaption, row.index,
                                            &DC_VYNOSOVA_TRH, &DC_VYNOSOVA_TRH_V, row.check, row.frame,
                                            row.compute, false));
  return entry.method;
}

int CheckYieldMethod(TKXMethod* method, TKXConsistList& list) {
  TKXReview* document = method->GetDocument();
  if (!document) return 0;
  TKXDataClassObject& root = document->GetRootData();
  // The part counts just when "Druh casti" is non-zero and the method belongs to an object;
  // otherwise kNoPart goes into the search for the building.
  const std::uint32_t partId = ItemPath<"Titulni strana", "Druh casti">().GetByte(root) && method->GetObject()
                                   ? method->GetObject()->GetData().GetDword("Part index")
                                   : kNoPart;
  TKXDataObject* building = document->FindActiveMethodData("SG_OBJEKTY", partId, false);
  // The energy class is taken from the building and the root record, not from the yield data, so
  // it is worked out here and handed to the check.
  const std::uint32_t energyClass = SurchargeEnergyClass(root, building);
  CheckMarketYieldVariant(root, method->GetVariant()->variantIndex, &method->GetData(), energyClass, list);
  return 0;
}

// Needs neither the document nor an energy class, so it also checks a method that has no document.
int CheckCkomYieldMethod(TKXMethod* method, TKXConsistList& list) {
  CheckCkomYieldVariant(method->GetVariant()->variantIndex, &method->GetData(), list);
  return 0;
}

TWinControl* CreateYieldFrame(TKXMethod* method, TWinControl* form) {
  // A method without a document gets the plain market yield frame, since there is no root record
  // to ask about a rent roll.
  const bool rentRoll = method->GetDocument() && UsesRentRoll(method->GetDocument()->GetRootData());
  return MakeValuationFrame(rentRoll ? ValuationFrameKind::MarketYieldRentRoll : ValuationFrameKind::MarketYield,
                            method, form);
}

TWinControl* CreateCkomYieldFrame(TKXMethod* method, TWinControl* form) {
  return MakeValuationFrame(ValuationFrameKind::CkomYield, method, form);
}

TWinControl* CreateUnitYieldFrame(TKXMethod* method, TWinControl* form) {
  BindUnitOverview(method);
  return MakeValuationFrame(ValuationFrameKind::UnitYield, method, form);
}

double ComputeMarketYield(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  return ComputeYield(method, detail, results, ComputeMarketYieldVariant);
}

double ComputeCkomYield(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  return ComputeYield(method, detail, results, ComputeCkomYieldVariant);
}

// Without separate parts all buildings of the state are added up; with them, those whose "Part
// index" equals the object's. For prices of 100 and 50 in part 1 and 30 in part 2, an object of
// part 1 gets 150 with separate parts and 180 without.
double SumBuildingRcb(TKXReview* document, TKXObject* object, bool future) {
  if (!document || !object) return 0;
  const bool byPart = HasSeparateParts(document->GetRootData());
  const std::uint32_t part = ItemKey<"Part index">().GetDword(object->GetData());
  const auto partOf = [](TKXObject& building) { return ItemKey<"Part index">().GetDword(building.GetData()); };
  TValuationPass* pass = TValuationPass::Of(document);
  // With no pass open there is nowhere to keep sums, so the buildings are walked on every call and
  // just the wanted ones are computed.
  if (!pass) return SumRcb(document, future, [&](TKXObject& candidate) { return !byPart || partOf(candidate) == part; });
  if (!byPart) {
    // The state is part of the key, so present and future sums are kept apart.
    const TValuationPass::TBuildingSet all{future, false, {}};
    if (const std::optional<double> known = pass->BuildingRcb(all)) return *known;
    const double sum = SumRcb(document, future, [](TKXObject&) { return true; });
    pass->RememberBuildingRcb(all, sum);
    return sum;
  }
  // Once the state's map is remembered it answers for every part; a part missing from it gives 0
  // without another walk.
  if (const TValuationPass::TPartSums* known = pass->PartRcbs(future)) return PartRcb(*known, part);
  auto sums = GroupRcb<TValuationPass::TPartSums>(document, future, partOf);
  // The sum has to be read before the map is moved into the pass.
  const double sum = PartRcb(sums, part);
  pass->RememberPartRcbs(future, std::move(sums));
  return sum;
}

// Names are compared exactly, so buildings that differ in case or spacing form separate groups,
// and those without a name form one group together.
double SumBuildingRcbByName(TKXReview* document, TKXObject* object, bool future) {
  if (!document || !object) return 0;
  const auto nameOf = [](TKXObject& building) { return std::string(building.GetData().GetString("Name").c_str()); };
  const std::string name = nameOf(*object);
  TValuationPass* pass = TValuationPass::Of(document);
  if (!pass) return SumRcb(document, future, [&](TKXObject& candidate) { return nameOf(candidate) == name; });
  return PassGroupRcb(*pass, document, future, name, nameOf, [future](const std::string& group) {
    // The true marks a group by name. It keeps the group of nameless buildings apart from the set
    // of all buildings, which SumBuildingRcb stores with false and an empty name.
    return TValuationPass::TBuildingSet{future, true, group};
  });
}
