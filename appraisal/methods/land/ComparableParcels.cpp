/*
 * Derives the adjusted unit price of comparable parcels and condenses the used ones into averages
 * and variation coefficients on the method. Price and area give "Realiz_jedn_cena", the
 * coefficients multiply into "Kp", and ComparableAdjust joins the two into "Uprav_jedn_cena".
 * ComparableParcelChanged picks the step by the edited column. RecomputeComparableAverages reads
 * the stored unit prices without deriving them again, so it has to run after the row's own change
 * has been handled.
 */
#include "appraisal/methods/land/ComparableParcels.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/market/ComparableEntry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <string>

namespace {

// What each coefficient judges, in the words of the reasoning text.
constexpr const char* kComparableReasoningNames[] = {
    "redukce pramene ceny"_cp,      "velikost pozemku",          "poloha pozemku",
    "dopravní dostupnost"_cp,       "možnost zastavění pozemku"_cp, "intenzita využití pozemku"_cp,
    "vybavenost pozemku",           "úvaha zpracovatele ocenění"_cp};

// A value that is not above 0 (empty included) counts as 0 in a product.
double ComparablePositiveOrZero(double value) { return value > 0 ? value : 0.0; }

// A coefficient that is empty, zero or negative is not skipped but turns the whole total into 0.
// With 1.1 and 0.9 and the other six at 1, the total is 0.99; it is not rounded here.
double ComparableCoefficientTotal(TKXDataObject& comparable) {
  double product = 1.0;
  for (const char* coefficient : kComparableParcelCoefficients)
    product *= ComparablePositiveOrZero(comparable.GetDouble(coefficient));
  return product > 0 ? product : 0.0;
}

// Works from the stored "Kp" and unit price, so a caller that changes either must store it first.
void ComparableAdjust(TKXDataObject& comparable) {
  comparable.SetDouble("Uprav_jedn_cena",
                       AdjustedParcelUnitPrice(comparable.GetDouble("Realiz_jedn_cena"), comparable.GetDouble("Kp")));
}

// The root of the mean squared difference from the average over the used comparables whose
// item has a value; NaN without any.
double ComparableDeviation(TKXList* comparables, const char* item, double average) {
  double sum = 0.0;
  int count = 0;
  ForEachRecord(comparables, [&](TKXDataObject* comparable) {
    const double value = comparable->GetDouble(item);
    // A NaN would spread through the whole sum, so a row without a value counts neither in the sum
    // nor in the divisor.
    if (!comparable->GetBool("Pouzit") || std::isnan(value)) return;
    sum += (average - value) * (average - value);
    ++count;
  });
  // Divides by the number of values, not by one less: 90 and 110 around an average of 100 give a
  // sum of 200, a mean of 100 and a deviation of 10.
  return count > 0 ? std::sqrt(sum / count) : std::nan("");
}

}  // namespace

double AdjustedParcelUnitPrice(double unitPrice, double totalCoefficient) {
  // The inner rounding comes first, so 1234.567 with a coefficient of 0.9 is 1234.57 * 0.9 =
  // 1111.113, stored as 1111.11.
  return RoundTo2Decimals(ComparablePositiveOrZero(RoundTo2Decimals(unitPrice)) *
                          ComparablePositiveOrZero(totalCoefficient));
}

void ComparablePriceOrAreaChanged(TKXDataObject& comparable) {
  const double price = comparable.GetDouble("Realiz_cena");
  const double area = comparable.GetDouble("Vymera");
  // The negated comparison keeps an area of 0 or less out of the division. On this return the unit
  // price already in the row stays, so a typed one survives while only one of price and area is
  // filled in.
  if (std::isnan(price) || std::isnan(area) || !(area > 0)) return;
  comparable.SetDouble("Realiz_jedn_cena", RoundTo2Decimals(price / area));
  ComparableAdjust(comparable);
}

void ComparableUnitPriceTyped(TKXDataObject& comparable) {
  ComparableAdjust(comparable);
  comparable.SetDouble("Realiz_cena", std::nan(""));
  comparable.SetDouble("Vymera", std::nan(""));
}

void ComparableCoefficientChanged(TKXDataObject& comparable) {
  // The total has to be stored before the adjustment, which reads "Kp" back from the record.
  comparable.SetDouble("Kp", ComparableCoefficientTotal(comparable));
  ComparableAdjust(comparable);
}

// All coefficient columns, 4 to 11, lead to the same step because the total is multiplied anew
// from all eight. The name column changes no number.
void ComparableParcelChanged(TKXDataObject& comparable, int column) {
  if (column == kComparablePriceColumn || column == kComparableAreaColumn)
    ComparablePriceOrAreaChanged(comparable);
  else if (column == kComparableUnitPriceColumn)
    ComparableUnitPriceTyped(comparable);
  else if (column >= kComparableFirstCoefficientColumn && column <= kComparableLastCoefficientColumn)
    ComparableCoefficientChanged(comparable);
}

void RecomputeComparableAverages(TKXDataObject& method) {
  TKXList* comparables = method.GetList("Porov_pozemky");
  int used = 0;
  double units = 0.0;
  double adjusted = 0.0;
  ForEachRecord(comparables, [&](TKXDataObject* comparable) {
    if (!comparable->GetBool("Pouzit")) return;
    ++used;
    units += RoundTo2Decimals(comparable->GetDouble("Realiz_jedn_cena"));
    adjusted += RoundTo2Decimals(comparable->GetDouble("Uprav_jedn_cena"));
  });
  // Without a used comparable the averages become 0 instead of a division by zero.
  const bool any = used > 0;
  method.SetDouble("PJC", any ? RoundTo2Decimals(units / used) : 0.0);
  // While "IsUJC" is not set, "UJC" keeps the value it has, and the second deviation below is
  // measured from that value.
  if (method.GetBool("IsUJC")) method.SetDouble("UJC", any ? RoundTo2Decimals(adjusted / used) : 0.0);

  // The averages are read back from the method so that the deviations refer to the rounded, stored
  // figures.
  const double average = method.GetDouble("PJC");
  const double adjustedAverage = method.GetDouble("UJC");
  const double before = ComparableDeviation(comparables, "Realiz_jedn_cena", average);
  const double after = ComparableDeviation(comparables, "Uprav_jedn_cena", adjustedAverage);
  // The coefficient is the deviation in percent of the average: a deviation of 10 around 100 gives
  // 10. The test keeps a zero average out of the division.
  if (average > 0) method.SetDouble("VK1", RoundTo2Decimals(before / average * 100));
  if (adjustedAverage > 0) method.SetDouble("VK2", RoundTo2Decimals(after / adjustedAverage * 100));
}

// The first failing check decides the message. The negated comparisons refuse NaN as well as 0,
// and since one missing coefficient makes "Kp" 0, the last check catches that too.
AnsiString ValidateComparableParcel(TKXDataObject& comparable) {
  const char* reason = nullptr;
  if (comparable.GetString("Nazev").Length() == 0)
    reason = "Musí být zadán název / lokalita."_cp;
  else if (!(comparable.GetDouble("Realiz_jedn_cena") > 0))
    reason = "Musí být zadána jednotková realizovaná cena"_cp;
  else if (!(comparable.GetDouble("Kp") > 0))
    reason = "Musí být zadán koeficient prodejnosti."_cp;
  if (!reason) return AnsiString();
  return AnsiString("Nelze uložit porovnávací pozemek. "_cp) + reason;
}

AnsiString ComparableParcelReasoning(TKXDataObject& comparable, char decimalSeparator) {
  const TFormatSettings settings{decimalSeparator, 0};
  AnsiString text;
  // One index serves both arrays, so names and coefficients must keep the same order and length.
  // Each part joins the name, the text in the item "KRC popis" and the value in "KRC", the parts
  // being separated by semicolons.
  for (std::size_t i = 0; i < std::size(kComparableParcelCoefficients); ++i) {
    const AnsiString coefficient = kComparableParcelCoefficients[i];
    if (i > 0) text += "; ";
    text += AnsiString(kComparableReasoningNames[i]) + " - " + AnsiString(comparable.GetString((coefficient + " popis").c_str())) +
            " " + FloatToStrF(comparable.GetDouble(coefficient.c_str()), ffFixed, 4, 2, settings);
  }
  return text;
}

bool TakeOverPreviousParcelCoefficients(TKXList* comparables, int position) {
  TKXDataObject* previous = ComparableAt(comparables, position - 1);
  TKXDataObject* current = ComparableAt(comparables, position);
  // Both records are looked up before anything is written, so a missing one leaves the other
  // untouched.
  if (!previous || !current) return false;
  for (const char* coefficient : kComparableParcelCoefficients) {
    const AnsiString reason = AnsiString(coefficient) + " popis";
    current->SetDouble(coefficient, previous->GetDouble(coefficient));
    current->SetString(reason.c_str(), previous->GetString(reason.c_str()));
  }
  // The total is copied rather than multiplied again, but the adjusted price is computed from the
  // current comparable's own unit price.
  current->SetDouble("Kp", previous->GetDouble("Kp"));
  ComparableAdjust(*current);
  return true;
}

// Rows count from 0 in the code and from 1 in the caption, so row 0 reads as 1.
AnsiString ComparableEditCaption(TKXDataObject& comparable, int row) {
  return AnsiString(comparable.GetString("Nazev")) + " - porovnatelná nemovitá věc - řádek "_cp + std::to_string(row + 1);
}

TKXDataObject* PreviousComparableForEdit(TKXList* comparables, int row) {
  return row > 0 ? ComparableAt(comparables, row - 1) : nullptr;
}

// The caller must not use its pointer after this call; a null list or comparable changes nothing.
void DiscardUnconfirmedComparable(TKXList* comparables, TKXDataObject* comparable) {
  if (comparables && comparable) comparables->Remove(comparable);
}
