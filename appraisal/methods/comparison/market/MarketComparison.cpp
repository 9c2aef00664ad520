#include "appraisal/methods/comparison/market/MarketComparison.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/ComparableEntry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>

namespace {

// Comparison kinds ("Typ srovnani").
enum MarketComparisonKind : std::uint8_t {
  mckCountableArea = 0,
  mckUsableArea = 1,
  mckBuiltUpVolume = 2,
  mckDirect = 3,
  mckVerbal = 4,
};

double MarketOrZero(double value) { return std::isnan(value) ? 0.0 : value; }

bool ByFloorArea(std::uint8_t kind) { return kind == mckCountableArea || kind == mckUsableArea; }

// The comparison area of a comparable or of the valued property.
double MarketComparisonArea(TKXDataObject& record, std::uint8_t kind) {
  if (kind == mckBuiltUpVolume) return record.GetDouble("OP");
  if (ByFloorArea(kind)) return record.GetDouble("Plocha");
  return 1.0;
}

// What the first pass over the comparables gathers.
struct MarketPriceSums {
  double unitPrices = 0;
  double adjustedPrices = 0;
  double weight = 0;
  double lowest = 0;
  double highest = 0;
};

// What the comparison with the comparables gives.
struct MarketComparisonOutcome {
  double value = 0;
  double unitPrice = 0;
  double area = 0;
  // The average, lowest and highest adjusted unit price.
  double average = 0;
  double lowest = 0;
  double highest = 0;
};

void WriteMarketFlags(const MarketComparisonContext& context, std::uint8_t kind, TKXDataObject& results) {
  const TBankComparison& rules = *context.rules;
  const bool unit = context.codes.subject == psUnit;
  results.SetBool("IsZahlavi", rules.headerPanels);
  results.SetBool("IsIndexy", rules.coefficientMode);
  results.SetBool("IsCenaMinMax", rules.minMaxPrices);
  results.SetBool("IsVariacniKoeficient", rules.variationCoefficients);
  results.SetBool("IsCenaCompute", false);
  results.SetBool("IsCenaManual", false);
  results.SetBool("IsOnlyResult", false);
  results.SetBool("IsPorovPouzeSlovne", kind == mckVerbal);
  results.SetBool("IsPorovJednotka", unit && ByFloorArea(kind));
  results.SetBool("IsPorovZP", !unit && ByFloorArea(kind));
  results.SetBool("IsPorovOP", kind == mckBuiltUpVolume);
  results.SetBool("IsPorovPrime", kind == mckDirect);
}

const char* MarketAreaLabel(bool english, std::uint8_t kind) {
  if (kind == mckCountableArea) return english ? "countable area" : "započitatelná plocha"_cp;
  return english ? "usable area" : "užitná plocha"_cp;
}

// In coefficient mode a comparable's total is the product of its coefficients, as its sheet
// shows it; a total kept from a methodology whose factors left it to be typed (MONETA's Kzc)
// would price the comparable with a total its printed coefficients do not make. Without
// coefficients the total is typed and stays.
void KeepTotalOfCoefficients(const MarketComparisonContext& context, TKXDataObject& comparable) {
  TKXList* coefficients = comparable.GetList("Koeficienty");
  if (context.rules->coefficientMode && coefficients && coefficients->GetCount() > 0)
    comparable.SetDouble("KC", ComparableCoefficientProduct(comparable));
}

// Prices a used comparable. One without a usable area or price takes no part and loses the
// prices of an earlier run, so that they cannot enter the variation coefficients.
void PriceComparable(const MarketComparisonContext& context, TKXDataObject& comparable, std::uint8_t kind,
                     MarketPriceSums& sums) {
  KeepTotalOfCoefficients(context, comparable);
  const double area = MarketComparisonArea(comparable, kind);
  const double price = comparable.GetDouble("Cena");
  if (std::isnan(area) || std::fabs(area) < 1 || std::isnan(price)) {
    comparable.SetDouble("JCena", KX_NaN);
    comparable.SetDouble("UCena", KX_NaN);
    return;
  }
  const double unitPrice = RoundHalfUp(price / area);
  const double adjusted = RoundHalfUp(unitPrice * comparable.GetDouble("KC"));
  comparable.SetString("Hodnoceni", ComparableEvaluation(context, comparable));
  comparable.SetDouble("JCena", unitPrice);
  comparable.SetDouble("UCena", adjusted);
  const double counted = MarketOrZero(adjusted);
  sums.unitPrices += MarketOrZero(unitPrice);
  sums.adjustedPrices += counted;
  sums.weight += 1;
  if (counted > sums.highest) sums.highest = counted;
  if (counted < sums.lowest || sums.lowest < 0.5) sums.lowest = counted;
}

// Marks each comparable whose coefficients the report prints a line of: under coefficients any
// one with its value, under factors, which are described and not valued, one with a description.
void MarkPrintedCoefficients(TKXList* comparables, bool factorMode) {
  ForEachRecord(comparables, [&](TKXDataObject* comparable) {
    bool printed = false;
    ForEachRecord(comparable->GetList("Koeficienty"), [&](TKXDataObject* coefficient) {
      printed = printed || !factorMode || !AnsiString(coefficient->GetString("Popis")).empty();
    });
    comparable->SetBool("Tisk koeficientu", printed);
  });
}

// Writes the variation coefficient in per cent of the used comparables' prices of the item
// around their average into the data's target; empty when no price counts. Without a positive
// average the target keeps what it holds.
void WriteMarketVariationCoefficient(TKXDataObject& data, const char* target, TKXList* comparables, const char* item,
                                     double average) {
  if (!(average > 0)) return;
  double squares = 0;
  std::size_t count = 0;
  ForEachRecord(comparables, [&](TKXDataObject* comparable) {
    if (!comparable->GetBool("Pouzit")) return;
    const double price = comparable->GetDouble(item);
    if (std::isnan(price)) return;
    squares += (average - price) * (average - price);
    ++count;
  });
  data.SetDouble(target, count == 0 ? KX_NaN : RoundTo2Decimals(std::sqrt(squares / double(count)) / average * 100));
}

// The comparison proper: the adjusted unit prices, their averages and spread, and the
// computed value.
MarketComparisonOutcome CompareWithComparables(const MarketComparisonContext& context, TKXDataObject& data,
                                               TKXDataObject& results, std::uint8_t kind) {
  TKXList* comparables = data.GetList("Seznam");
  MarketPriceSums sums;
  ForEachRecord(comparables, [&](TKXDataObject* comparable) {
    if (comparable->GetBool("Pouzit")) PriceComparable(context, *comparable, kind, sums);
  });
  double averageUnit = 0;
  double averageAdjusted = 0;
  if (sums.weight > 0) {
    averageUnit = RoundHalfUp(sums.unitPrices / sums.weight);
    averageAdjusted = RoundHalfUp(sums.adjustedPrices / sums.weight);
  }
  WriteMarketVariationCoefficient(data, "VK1", comparables, "JCena", averageUnit);
  WriteMarketVariationCoefficient(data, "VK2", comparables, "UCena", averageAdjusted);
  MarketComparisonOutcome outcome{.average = averageAdjusted, .lowest = sums.lowest, .highest = sums.highest};
  outcome.unitPrice = RoundHalfUp(averageAdjusted * 0.01) * 100;
  const bool measured = ByFloorArea(kind) || kind == mckBuiltUpVolume;
  outcome.area = measured ? RoundToDecimals(MarketComparisonArea(data, kind), 2) : 1.0;
  if (context.rules->manualUnitPrice) outcome.unitPrice = data.GetDouble("JCena");
  // The report prints this price times the area as the value: it must be the price typed by
  // hand where there is one, not the average it replaced.
  results.SetDouble("Prum_jedn_cena", outcome.unitPrice);
  results.SetDouble("VymeraJC", outcome.area);
  outcome.value = RoundToDecimals(outcome.unitPrice * outcome.area, 0);
  results.SetDouble("Compute cena", outcome.value);
  return outcome;
}

void WriteMarketPriceRange(TKXDataObject& data, const MarketComparisonOutcome& outcome, double area) {
  data.SetDouble("PHAVG JC", outcome.average);
  data.SetDouble("PHMIN JC", outcome.lowest);
  data.SetDouble("PHMAX JC", outcome.highest);
  data.SetDouble("PHAVG", outcome.average * area);
  data.SetDouble("PHMIN", outcome.lowest * area);
  data.SetDouble("PHMAX", outcome.highest * area);
}

// The value and unit price with the valued property's floor area and built-up volume.
void FillMarketDetail(TKXDataObject& data, double value, double unitPrice, ValuationDetail& detail) {
  detail.filled = kMarketComparisonDetailFields;
  detail.unitPrice = unitPrice;
  detail.priceVO = value;
  detail.area = data.GetDouble("Plocha");
  detail.volume = data.GetDouble("OP");
}

}  // namespace

AnsiString ComparableEvaluation(const MarketComparisonContext& context, TKXDataObject& comparable) {
  const TFormatSettings settings{context.decimalSeparator, 0};
  const bool everyEntry = GroupHasTrait(TBankTrait::EvaluationOfEveryCoefficient, context.codes.methodologyGroup);
  const bool factorMode = context.rules->factorMode == 1;
  AnsiString text = context.englishTexts ? "Evaluation: " : "Hodnocení: "_cp;
  ForEachRecord(comparable.GetList("Koeficienty"), [&](TKXDataObject* coefficient) {
    const AnsiString name = coefficient->GetString("Nazev");
    const AnsiString description = coefficient->GetString("Popis");
    const AnsiString value = FloatToStrF(coefficient->GetDouble("Hodnota"), ffFixed, 4, 2, settings);
    if (everyEntry) {
      text += name + " - ";
      if (!description.empty()) text += description + " - ";
      text += " - koeficient " + value + "; ";
    } else if (!description.empty()) {
      text += name + " - " + description;
      text += factorMode ? AnsiString("; ") : " - koeficient " + value + "; ";
    }
  });
  return text;
}

double ComputeMarketComparisonVariant(const MarketComparisonContext& context, TKXDataObject& data,
                                      TKXDataObject& results, ValuationDetail* detail) {
  const TBankComparison& rules = *context.rules;
  const std::uint8_t kind = data.GetByte("Typ srovnani");
  WriteMarketFlags(context, kind, results);
  EnsureMandatoryCoefficients(data, rules, context.ask);
  results.SetString("PlochaLabel", MarketAreaLabel(context.englishTexts, kind));
  if (data.GetBool("Plochy automaticky") && context.fillAreas) context.fillAreas(data);
  const bool manual = data.GetBool("IsManualHodnota");
  TKXList* comparables = data.GetList("Seznam");
  if (manual && (!comparables || comparables->GetCount() == 0)) results.SetBool("IsOnlyResult", true);

  MarketComparisonOutcome outcome;
  if (context.codes.subject != psLand && kind != mckVerbal) outcome = CompareWithComparables(context, data, results, kind);
  double value = outcome.value;
  double unitPrice = outcome.unitPrice;
  double area = outcome.area;
  if (std::isnan(area) || std::fabs(area) < 0.5) area = 1.0;
  if (manual) {
    value = data.GetDouble("Porovnavaci hodnota");
    unitPrice = value / area;
  }
  if (rules.minMaxPrices)
    unitPrice = value / area;
  else
    results.SetBool(manual ? "IsCenaManual" : "IsCenaCompute", true);
  WriteMarketPriceRange(data, outcome, area);
  if (kind == mckVerbal)
    value = data.GetDouble("Porovnavaci hodnota");
  else
    data.SetDouble("Porovnavaci hodnota", value);
  data.SetDouble("Porovnavaci hodnota JC", unitPrice);
  data.SetDouble("JCena", unitPrice);
  data.SetBool("IsKzc", rules.factorMode);
  MarkPrintedCoefficients(comparables, rules.factorMode);
  results.SetDouble("Cena", value);
  if (detail) FillMarketDetail(data, value, unitPrice, *detail);
  return value;
}

double ComputeUnitComparisonVariant(const AppraisalCodes& codes, TKXDataObject& root, TKXDataObject& data,
                                    TKXDataObject& results) {
  if (TKXDataObject* overview = data.GetDataObject("Prehled jednotek")) {
    const struct {
      const char* units;
      const char* orientations;
    } lists[] = {{"Byty", "Koef byty orientace"}, {"Nebyty", "Koef nebyty orientace"}};
    for (const auto& list : lists)
      ForEachRecord(overview->GetList(list.units), [&](TKXDataObject* unit) {
        const std::uint16_t orientation = unit->GetWord("Orientace");
        bool named = false;
        ForEachRecord(data.GetList(list.orientations), [&](TKXDataObject* row) {
          if (named || row->GetWord("Id") != orientation) return;
          unit->SetString("TxtOrientace", row->GetString("Nazev"));
          named = true;
        });
      });
  }
  if (!GroupHasTrait(TBankTrait::RecapitulationKeepsComparison, codes.methodologyGroup)) {
    root.SetDouble("Rekapitulace.Porovnavaci SS", KX_NaN);
    root.SetDouble("Rekapitulace.Porovnavaci BS", KX_NaN);
  }
  results.SetDouble("Cena", KX_NaN);
  return 0;
}

AnsiString MissingComparisonMeasureText(TKXDataObject& data) {
  const std::uint8_t kind = data.GetByte("Typ srovnani");
  if (!ByFloorArea(kind) && kind != mckBuiltUpVolume) return {};
  const double measure = MarketOrZero(MarketComparisonArea(data, kind));
  if (measure > 0) return {};
  const bool taken = data.GetBool("Plochy automaticky");
  if (kind == mckBuiltUpVolume)
    return taken ? "Oceňovaná nemovitost nemá obestavěný prostor, proto je porovnávací hodnota 0 Kč. Přebírá se "
                   "z odhadu, který jej zatím neobsahuje: zadejte jej v odhadu, nebo přebírání vypněte a zadejte jej "
                   "zde."_cp
                 : "Oceňovaná nemovitost nemá zadaný obestavěný prostor, proto je porovnávací hodnota 0 Kč. Zadejte "
                   "obestavěný prostor nebo jej přebírejte z odhadu."_cp;
  // The area taken over is the counted area of the rooms of the building's floors or of the unit.
  return taken ? "Oceňovaná nemovitost nemá plochu, proto je porovnávací hodnota 0 Kč. Přebírá se z odhadu jako "
                 "plocha místností (Věcná hodnota, Výčet místností): zadejte místnosti, nebo přebírání vypněte a "
                 "zadejte plochu zde."_cp
               : "Oceňovaná nemovitost nemá zadanou plochu, proto je porovnávací hodnota 0 Kč. Zadejte plochu nebo ji "
                 "přebírejte z odhadu."_cp;
}

void CheckMarketComparisonVariant(const TBankComparison& rules, TKXDataObject& data, TKXConsistList& list) {
  if (rules.energyCoefficient && !HasCoefficientOfKind(data, kEnergyCoefficient))
    list.AddError("V porovnávací metodě chybí povinný koeficient Energetická náročnost budovy."_cp, "Koeficienty");
  if (rules.physicalRisksCoefficient && !HasCoefficientOfKind(data, kPhysicalRisksCoefficient))
    list.AddError("V porovnávací metodě chybí povinný koeficient Fyzická rizika."_cp, "Koeficienty");
}
