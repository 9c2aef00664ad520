/*
 * Moves hand-typed prices and totals of market comparisons aside, or back, when the appraisal goes
 * from one methodology to another, and recomputes the comparisons. CarryTypedComparisonValues asks
 * the comparison rules of both methodologies which values are typed, then walks the present and
 * future objects. In each market comparison it notes the old figures, carries the typed ones,
 * computes and records what differs. The remembered values live in the comparison's own data,
 * under keys apart from the working ones. ChangedComparisonValuesText turns the recorded changes
 * into the message.
 */
#include "appraisal/methods/comparison/market/UnitPriceCarryOver.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <cmath>
#include <cstring>

namespace {

// Where the comparison keeps the price typed under a methodology that has it typed.
constexpr const char* kTypedUnitPrice = "JCena zadana";
// Where a comparable keeps the total typed under a methodology of factors (Kzc), while one of
// coefficients makes the total their product.
constexpr const char* kTypedTotal = "KC zadany";

// Decided by the variant's code, so a method without a variant does not count as a market
// comparison.
bool IsMarketComparison(TKXMethod& method) {
  const TKXMVariant* variant = method.GetVariant();
  return variant && std::strcmp(variant->code, "POROVNAVACI_HODNOTA_VAR") == 0;
}

// An empty value (NaN) against a number is a change, two empty ones are not; NaN needs its own
// test because comparing with it always gives false. Numbers differ from half a hundredth on: 100
// against 100.004 is no change, 100 against 100.01 is.
bool Differs(double before, double after) {
  if (std::isnan(before) || std::isnan(after)) return std::isnan(before) != std::isnan(after);
  return std::fabs(before - after) >= 0.005;
}

// An empty value is shown as 0. Decimals appear only when they matter: 1250.001 is printed without
// any, 1250.5 with two.
AnsiString Amount(double value) {
  if (std::isnan(value)) return "0";
  const bool whole = std::fabs(value - std::round(value)) < 0.005;
  return FloatToStrF(value, ffNumber, 18, whole ? 0 : 2, TFormatSettings::Czech());
}

// Coefficient mode 0 stands for typed totals; any other mode computes them.
bool MethodologyTypesTotals(std::int16_t methodology) { return FindComparisonRules(methodology)->coefficientMode == 0; }

// Leaving factors, each comparable's typed total is put aside; coming back, it is taken again.
void CarryTypedTotals(TKXDataObject& comparison, bool typedBefore) {
  TKXList* comparables = comparison.GetList("Seznam");
  if (!comparables) return;
  for (int i = 0; i < comparables->GetCount(); ++i) {
    auto* comparable = dynamic_cast<TKXDataObject*>(comparables->GetItem(i));
    // Elements that are not data records are passed over.
    if (!comparable) continue;
    if (typedBefore)
      comparable->SetDouble(kTypedTotal, comparable->GetDouble("KC"));
    else if (const double typed = comparable->GetDouble(kTypedTotal); !std::isnan(typed))
      comparable->SetDouble("KC", typed);
  }
}

// Coming back with nothing remembered leaves "JCena" as it is, so an empty memory never wipes a
// price.
void CarryTypedUnitPrice(TKXDataObject& comparison, bool typedBefore) {
  if (typedBefore)
    comparison.SetDouble(kTypedUnitPrice, comparison.GetDouble("JCena"));
  else if (const double typed = comparison.GetDouble(kTypedUnitPrice); !std::isnan(typed))
    comparison.SetDouble("JCena", typed);
}

}  // namespace

bool MethodologyTypesUnitPrice(std::int16_t methodology) { return FindComparisonRules(methodology)->manualUnitPrice != 0; }

bool TypedComparisonValuesPutAside(std::int16_t from, std::int16_t to) {
  // Only the way from typed to computed counts. Between two methodologies that both type a value,
  // or on the way back, nothing is put aside.
  return (MethodologyTypesUnitPrice(from) && !MethodologyTypesUnitPrice(to)) ||
         (MethodologyTypesTotals(from) && !MethodologyTypesTotals(to));
}

std::vector<ChangedComparisonValue> CarryTypedComparisonValues(TKXReview& review, std::int16_t from, std::int16_t to) {
  const bool priceTypedBefore = MethodologyTypesUnitPrice(from);
  // Price and totals are judged separately, since a change of methodology can affect one and not
  // the other.
  const bool carriesPrice = priceTypedBefore != MethodologyTypesUnitPrice(to);
  const bool totalsTypedBefore = MethodologyTypesTotals(from);
  const bool carriesTotals = totalsTypedBefore != MethodologyTypesTotals(to);
  // When both methodologies agree on what is typed, no comparison is touched or recomputed here.
  if (!carriesPrice && !carriesTotals) return {};
  std::vector<ChangedComparisonValue> changes;
  for (const bool future : {false, true})
    ForEachObject(review, future, [&](TKXObject& object) {
      for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
        TKXMethod& method = *object.GetMethod(i);
        if (!IsMarketComparison(method)) continue;
        TKXDataObject& data = method.GetData();
        // Both figures must be read before the carry and Compute, which may overwrite them; they
        // are the "before" side of the message.
        const double price = data.GetDouble("JCena");
        const double value = data.GetDouble("Porovnavaci hodnota");
        // The carry comes before Compute: a typed price has to be put aside before it can be
        // replaced, and a restored one has to be in place to be computed with. Compute is not
        // given the new methodology here; "to" only decides what is carried.
        if (carriesPrice) CarryTypedUnitPrice(data, priceTypedBefore);
        if (carriesTotals) CarryTypedTotals(data, totalsTypedBefore);
        method.Compute(nullptr);
        if (Differs(price, data.GetDouble("JCena")))
          changes.push_back({"Jednotková porovnávací cena"_cp, price, data.GetDouble("JCena"), "Kč/jedn."_cp});
        if (Differs(value, data.GetDouble("Porovnavaci hodnota")))
          changes.push_back({"Porovnávací hodnota"_cp, value, data.GetDouble("Porovnavaci hodnota"), "Kč"_cp});
      }
    });
  return changes;
}

AnsiString ChangedComparisonValuesText(const std::vector<ChangedComparisonValue>& changes, bool valuesKept) {
  AnsiString text = "Zvolená metodika stanoví porovnávací hodnotu jinak než dosavadní, proto se v ní změnily tyto "
                    "hodnoty:"_cp;
  // Each change takes a line of its own with the old and the new amount, both followed by the
  // unit.
  for (const ChangedComparisonValue& change : changes)
    text += "\r\n" + AnsiString(change.name) + ": " + Amount(change.before) + " " + change.unit + " -> " +
            Amount(change.after) + " " + change.unit;
  // The closing note promises that typed values come back, so valuesKept should be true only when
  // some were put aside, as TypedComparisonValuesPutAside tells.
  if (valuesKept)
    text += "\r\n\r\nZadané hodnoty zůstávají zapamatovány a platí znovu, jestliže se vrátíte k metodice, ve které se "
            "zadávají ručně, dokud je odhad otevřen."_cp;
  return text;
}
