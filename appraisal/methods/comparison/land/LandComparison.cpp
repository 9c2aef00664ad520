/*
 * Values land by comparison and writes the results into the method's data and results records.
 * ComputeLandComparisonVariant first averages the comparable parcels, then prices the valued
 * parcels, then values the other structures; running sums gather in small structs and are written
 * once each list has been walked. NaN marks a number that was not entered, and several steps treat
 * it differently from 0. Items ending in B belong to the future state, whose parcel prices are
 * computed only when stateClass is not 1. The rules in the context switch individual steps on or
 * off.
 */
#include "appraisal/methods/comparison/land/LandComparison.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/cost/OtherStructureEntries.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"

#include <cmath>

namespace {

double LandSquare(double x) { return x * x; }

// Leaves out NaN, so that one structure without a value does not turn the whole sum into NaN.
void AddLandValue(double& sum, double value) {
  if (!std::isnan(value)) sum += value;
}

// The comparison with the comparable parcels: their average realised and adjusted unit prices
// and the spread around them. Returns the average realised unit price.
double CompareLandParcels(TKXDataObject& data, TKXDataObject& results) {
  TKXList* parcels = data.GetList("Porov_pozemky");
  double realised = 0;
  double adjusted = 0;
  std::size_t count = 0;
  bool described = false;
  ForEachRecord(parcels, [&](TKXDataObject* parcel) {
    // Parcels not marked "Pouzit" stay in the list but count neither in the averages nor in the
    // spread.
    if (!parcel->GetBool("Pouzit")) return;
    realised += RoundTo2Decimals(parcel->GetDouble("Realiz_jedn_cena"));
    adjusted += RoundTo2Decimals(parcel->GetDouble("Uprav_jedn_cena"));
    ++count;
    TWPRtfStorage* description = parcel->GetRichText("Popis");
    if (description && !description->IsEmpty()) described = true;
  });
  // The guard avoids dividing by zero when no parcel is used; the average is then 0.
  const double averageRealised = count ? RoundTo2Decimals(realised / double(count)) : 0.0;
  const double averageAdjusted = count ? RoundTo2Decimals(adjusted / double(count)) : 0.0;
  data.SetDouble("PJC", averageRealised);
  data.SetDouble("UJC", averageAdjusted);
  // The root of the mean squared distance from the average, divided by the number of prices
  // counted, not by one less. Prices of 1200 and 1300 average 1250 and deviate by 50. NaN is
  // returned when no price could be counted.
  auto deviation = [&](const char* item, double average) {
    double squares = 0;
    std::size_t counted = 0;
    ForEachRecord(parcels, [&](TKXDataObject* parcel) {
      const double price = parcel->GetDouble(item);
      if (!parcel->GetBool("Pouzit") || std::isnan(price) || std::isnan(average)) return;
      squares += LandSquare(average - price);
      ++counted;
    });
    return counted ? std::sqrt(squares / double(counted)) : KX_NaN;
  };
  const double realisedDeviation = deviation("Realiz_jedn_cena", averageRealised);
  const double adjustedDeviation = deviation("Uprav_jedn_cena", averageAdjusted);
  // The spread is written as a percentage of the average: 50 around 1250 gives 4. An average of 0
  // would make the division meaningless.
  if (averageRealised > 0) data.SetDouble("VK1", RoundTo2Decimals(realisedDeviation / averageRealised * 100));
  if (averageAdjusted > 0) data.SetDouble("VK2", RoundTo2Decimals(adjustedDeviation / averageAdjusted * 100));
  // A single used parcel with a non-empty description is enough to choose "UsedPorovnaniPopis";
  // exactly one of the two flags is set here.
  if (parcels && parcels->GetCount() > 0) results.SetBool(described ? "UsedPorovnaniPopis" : "UsedPorovnani", true);
  return averageRealised;
}

// full and futureFull sum the prices before the valued share is applied, total and future after
// it. Half of a parcel priced at 400000 adds 400000 to full and 200000 to total.
struct LandTotals {
  double area = 0;
  double full = 0;
  double total = 0;
  double futureFull = 0;
  double future = 0;
};

// The deduction for a built-up parcel: the price at 80 % and "Srazka" 20, else no deduction.
double DeductBuiltUp(const LandComparisonContext& context, TKXDataObject& parcel, double price) {
  // Cleared first, so that a deduction from an earlier computation does not remain once the parcel
  // no longer qualifies.
  parcel.SetDouble("Srazka", KX_NaN);
  if (!context.rules->builtUpDiscount || !parcel.GetBool("Zastaveno")) return price;
  parcel.SetDouble("Srazka", 20);
  return price * 0.8;
}

// The share of the parcel that is valued; a denominator of 0 counts as 1.
double ValuedLandShare(TKXDataObject& parcel) {
  // Only the denominator has a fallback: 1 of 4 gives 0.25 and 1 of 0 gives 1, but a numerator of
  // 0 values the parcel at 0.
  const auto numerator = double(parcel.GetQword("SPodil 1"));
  const std::uint64_t denominator = parcel.GetQword("SPodil 2");
  return numerator / (denominator == 0 ? 1.0 : double(denominator));
}

void PriceLandParcel(const LandComparisonContext& context, TKXDataObject& parcel, LandTotals& totals) {
  const AppraisalCodes& codes = context.codes;
  // Land belonging to a unit gets price 0 unless the context prices it or the property group is 8;
  // its area still counts in the total.
  const bool unpricedUnitLand = codes.subject == psUnit && codes.propertyGroup != 8 && !context.unitLandPriced;
  const double area = parcel.GetDouble("Rozloha");
  const double unitPrice = parcel.GetDouble("Jednotkova cena");
  // A missing unit price counts as 0. With area 500, unit price 1000 and the built-up deduction
  // the price is 400000; a share of 1/2 then stores 200000 in "Cena".
  double price = DeductBuiltUp(context, parcel, std::isnan(unitPrice) ? 0.0 : unitPrice * area);
  if (unpricedUnitLand) price = 0;
  if (!context.rules->currentLandPrice && codes.stateClass == 1) price = 0;
  // Has to precede the share, because the average prices are taken from the full price.
  totals.full += RoundHalfUp(price);
  const double share = ValuedLandShare(parcel);
  price = RoundHalfUp(price * share);
  parcel.SetDouble("Cena", price);
  totals.total += price;
  const double futureUnitPrice = parcel.GetDouble("Jednotkova cena B");
  if (codes.stateClass != 1 && !std::isnan(futureUnitPrice)) {
    // The second call writes the same "Srazka" as the first, as it depends on the rule and on
    // "Zastaveno", not on the price.
    double future = DeductBuiltUp(context, parcel, futureUnitPrice * area);
    if (unpricedUnitLand) future = 0;
    totals.futureFull += RoundHalfUp(future);
    future = RoundHalfUp(future * share);
    parcel.SetDouble("Cena B", future);
    totals.future += future;
  }
  totals.area += area;
}

void WriteLandTotals(const LandComparisonContext& context, TKXDataObject& data, TKXDataObject& results,
                     const LandTotals& totals) {
  // A total area of 0.5 or less counts as not measured, which keeps the divisions below away from
  // zero; the average and unit prices are then not written.
  const bool measured = !std::isnan(totals.area) && std::fabs(totals.area) > 0.5;
  data.SetDouble("Plocha celkem", totals.area);
  data.SetDouble("Celkova cena", totals.total);
  data.SetDouble("Celkova cena B", totals.future);
  if (measured) {
    // The average price uses the full price, the unit price further down the price after the
    // share. For a full price of 400000, a total of 200000 and area 500 they are 800 and 400.
    data.SetDouble("Prumerna cena", RoundTo2Decimals(totals.full / totals.area));
    data.SetDouble("Prumerna cena B", RoundTo2Decimals(totals.futureFull / totals.area));
  }
  results.SetDouble("Vymera", totals.area);
  results.SetDouble("OCK", totals.total);
  results.SetDouble("OCKB", totals.future);
  results.SetDouble("Plna cena", totals.full);
  results.SetDouble("Plna cena B", totals.futureFull);
  if (!measured) return;
  // Property group 16 keeps two decimals in the unit price; the other groups go through
  // RoundHalfUp.
  auto round = [&](double price) { return context.codes.propertyGroup == 16 ? RoundTo2Decimals(price) : RoundHalfUp(price); };
  if (!std::isnan(totals.total)) data.SetDouble("Jednotkova cena", round(totals.total / totals.area));
  if (context.codes.stateClass != 1 && !std::isnan(totals.future))
    data.SetDouble("Jednotkova cena B", round(totals.future / totals.area));
}

// rco and vho sum the reproduction prices and the values after wear of the current state, rcj the
// prices of just the structures that count under markedStructuresOnly. The members ending in b are
// the same sums for the future state.
struct OtherStructureSums {
  double rco = 0;
  double vho = 0;
  double rcj = 0;
  double rcob = 0;
  double vhob = 0;
  double rcjb = 0;
};

struct OtherStructureValues {
  // Reproduction price and value after wear of the finished structure, then of its state of
  // completion.
  double rcb;
  double vhb;
  double rc;
  double vh;
};

// With quantity 10, unit price 1500, wear 20 and completion 50, rcb is 15000, vhb 12000, rc 7500
// and vh 6000. NaN in the wear or the completion carries through to the values that depend on it.
OtherStructureValues ValueOtherStructure(TKXDataObject& structure) {
  double rcb = structure.GetDouble("RCB");
  const double quantity = structure.GetDouble("Mnozstvi");
  const double unitPrice = structure.GetDouble("JC");
  // The product replaces the stored "RCB" only when both factors are entered; otherwise a price
  // entered directly stays in force.
  if (!std::isnan(quantity) && !std::isnan(unitPrice)) rcb = RoundTo2Decimals(quantity * unitPrice);
  const double vhb = (100 - structure.GetDouble("Opotrebeni")) * 0.01 * rcb;
  const double completion = structure.GetDouble("Rozestavenost");
  const double rc = std::isnan(rcb) ? KX_NaN : RoundTo2Decimals(rcb * completion * 0.01);
  const double vh = std::isnan(vhb) ? KX_NaN : RoundTo2Decimals(vhb * completion * 0.01);
  return {rcb, vhb, rc, vh};
}

// The other structures of the current state; their finished values are the future state's
// unless the appraisal values a separate future state.
void ValueOtherStructures(const LandComparisonContext& context, TKXDataObject& data, OtherStructureSums& sums) {
  const bool separateFuture = context.codes.stateClass == 3;
  ForEachRecord(data.GetList("Ostatni stavby"), [&](TKXDataObject* structure) {
    const OtherStructureValues values = ValueOtherStructure(*structure);
    // The mark "NNTH" matters only under markedStructuresOnly, and only for the rcj and rcjb sums;
    // the others take unmarked structures as well.
    const bool counted = !context.rules->markedStructuresOnly || structure->GetBool("NNTH");
    structure->SetDouble("RCB", values.rcb);
    structure->SetDouble("VHB", values.vhb);
    if (!separateFuture) {
      AddLandValue(sums.rcob, values.rcb);
      if (counted) AddLandValue(sums.rcjb, values.rcb);
      AddLandValue(sums.vhob, values.vhb);
    }
    AddLandValue(sums.rco, values.rc);
    if (counted) AddLandValue(sums.rcj, values.rc);
    AddLandValue(sums.vho, values.vh);
    structure->SetDouble("RC", values.rc);
    structure->SetDouble("VH", values.vh);
  });
  if (!separateFuture) return;
  // A separate future state has its own list, and its sums take the values at the entered state of
  // completion, not the finished ones. The branch above skipped the future sums in this case, so
  // nothing is added twice.
  ForEachRecord(data.GetList("Ostatni stavby BS"), [&](TKXDataObject* structure) {
    const OtherStructureValues values = ValueOtherStructure(*structure);
    structure->SetDouble("RC", values.rc);
    structure->SetDouble("VH", values.vh);
    AddLandValue(sums.rcob, values.rc);
    if (!context.rules->markedStructuresOnly || structure->GetBool("NNTH")) AddLandValue(sums.rcjb, values.rc);
    AddLandValue(sums.vhob, values.vh);
  });
}

void WriteOtherStructureSums(TKXDataObject& data, const OtherStructureSums& sums) {
  data.SetDouble("RCO", sums.rco);
  data.SetDouble("VHO", sums.vho);
  data.SetDouble("RCJ", sums.rcj);
  data.SetDouble("RCOB", sums.rcob);
  data.SetDouble("VHOB", sums.vhob);
  data.SetDouble("RCJB", sums.rcjb);
}

struct LandCoefficientGroup {
  const char* label;
  const char* coefficient;
  const char* description;
};

// The order here is the order in the evaluation text. Each row pairs a printed label with the
// items that hold the coefficient and its description.
const LandCoefficientGroup kLandCoefficientGroups[] = {
    {"redukce pramene ceny", "KRC", "KRC popis"},
    {"velikost pozemku", "KMP", "KMP popis"},
    {"poloha pozemku", "KPP", "KPP popis"},
    {"dopravní dostupnost"_cp, "KDD", "KDD popis"},
    {"možnost zastavění pozemku"_cp, "KMZ", "KMZ popis"},
    {"intenzita využití pozemku"_cp, "KIV", "KIV popis"},
    {"vybavenost pozemku", "KVP", "KVP popis"},
    {"úvaha zpracovatele ocenění"_cp, "KUV", "KUV popis"},
};

// Builds one line of "label - description - coefficient" entries joined by semicolons. A
// coefficient of 0.95 prints as 0,95 when the context's decimal separator is a comma; an empty
// description still leaves its two dashes.
AnsiString LandParcelEvaluation(const LandComparisonContext& context, TKXDataObject& parcel) {
  const TFormatSettings settings{context.decimalSeparator, 0};
  AnsiString text = "Hodnocení: "_cp;
  for (const LandCoefficientGroup& group : kLandCoefficientGroups) {
    // Comparing addresses recognises the first group, which gets no separator before it.
    if (&group != kLandCoefficientGroups) text += "; ";
    text += AnsiString(group.label) + " - " + AnsiString(parcel.GetString(group.description)) + " - " +
            FloatToStrF(parcel.GetDouble(group.coefficient), ffFixed, 4, 2, settings);
  }
  return text;
}

}  // namespace

double ComputeLandComparisonVariant(const LandComparisonContext& context, TKXDataObject& data, TKXDataObject& results,
                                    ValuationDetail* detail) {
  const AppraisalCodes& codes = context.codes;
  const bool compared = data.GetBool("IsPorov");
  // Comparison needs both the rule and the data's own "IsPorov"; without either the average is 0,
  // which also ends up as the detail's unit price.
  const double averageRealised = context.rules->landComparison && compared ? CompareLandParcels(data, results) : 0.0;
  results.SetBool("IsBezCen", false);
  // Must follow CompareLandParcels, which may have just set these flags to true; for unpriced land
  // of a unit they are withdrawn.
  if (codes.subject == psUnit && !context.unitLandPriced) {
    results.SetBool("UsedPorovnaniPopis", false);
    results.SetBool("UsedPorovnani", false);
    results.SetBool("IsBezCen", true);
  }
  results.SetBool("Is srazka za ZHS", context.rules->builtUpDiscount);
  LandTotals totals;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) { PriceLandParcel(context, *parcel, totals); });
  WriteLandTotals(context, data, results, totals);
  results.SetBool("IsFuturePozemky", codes.stateClass != 1);
  OtherStructureSums sums;
  ValueOtherStructures(context, data, sums);
  WriteOtherStructureSums(data, sums);
  results.SetDouble("OC", totals.total);
  results.SetDouble("OCB", totals.future);
  // Only "Cena", the return value and the detail carry the price rounded by RoundByStep3; "OC" and
  // "OCK" keep the plain total.
  const double value = RoundByStep3(totals.total);
  if (context.root) context.root->SetDouble("Rekapitulace.Plocha pozemku", totals.area);
  results.SetDouble("Cena", value);
  // The detail is optional, so a caller that needs only the price passes null. Both of its prices
  // receive the same value.
  if (detail) {
    detail->filled = kLandComparisonDetailFields;
    detail->priceVO = value;
    detail->priceBO = value;
    detail->area = totals.area;
    detail->unitPrice = averageRealised;
  }
  if (compared)
    ForEachRecord(data.GetList("Porov_pozemky"), [&](TKXDataObject* parcel) {
      // Depends on "IsPorov" alone, so the used parcels get their evaluation text even where the
      // rules leave out the averages.
      if (parcel->GetBool("Pouzit")) parcel->SetString("Hodnoceni", LandParcelEvaluation(context, *parcel));
    });
  return value;
}

void CheckLandComparisonVariant(TKXDataObject& root, TKXDataObject& data, TKXConsistList& list) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const std::int16_t type = codes.propertyType;
  // Land of a unit is checked only if the root says such land is priced, matching the zero price
  // it otherwise gets.
  const bool checked = BankHasTrait(TBankTrait::LandComparisonVariantChecked, std::uint16_t(codes.methodology)) &&
                       !(codes.subject == psUnit && !LandOfUnitsPriced(root)) && type != 165 && type != 171 &&
                       codes.propertyGroup != 16;
  if (!checked) return;
  // Exempt cases still pass the test above but report nothing, whichever unit prices are missing.
  const bool exempt = type == 83 || type == 85 || root.GetByte("Titulni strana.Druh casti") == 0;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    const double unitPrice = parcel->GetDouble("Jednotkova cena");
    // A unit price that is missing or below 0.1 counts as not entered. One error is added for each
    // such parcel, unless it is flagged "IsPristupovyPozemek".
    if (exempt || parcel->GetBool("IsPristupovyPozemek") || !(std::isnan(unitPrice) || unitPrice < 0.1)) return;
    list.AddError("Musí být zadána jednotková cena pozemku."_cp, "Jednotkova cena");
  });
}

AnsiString JoinOtherStructureNames(TKXDataObject* data, bool onlyCadastre) {
  AnsiString joined;
  if (!data) return joined;
  // A row nobody filled names no structure.
  for (TKXDataObject* structure : EnteredOtherStructures(data->GetList("Ostatni stavby"))) {
    // Filtering comes before the separator, so a skipped structure leaves no stray comma in the
    // text.
    if (onlyCadastre && !structure->GetBool("IsKN")) continue;
    if (!joined.empty()) joined += ", ";
    joined += AnsiString(structure->GetString("Nazev"));
  }
  return joined;
}
