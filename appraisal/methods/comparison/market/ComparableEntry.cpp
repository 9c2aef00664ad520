/*
 * Does the arithmetic, wording and layout decisions for the window of a single comparable, without
 * touching any widget. The price functions take plain numbers and return results without storing
 * them; the take-over from the previous comparable is the one operation that writes to records.
 * The layout starts from the designed state, is then shaped by the coefficient or factor mode, and
 * last by the subject and the comparison kind.
 */
#include "appraisal/methods/comparison/market/ComparableEntry.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint16_t kComparableUnitSubject = 2003;
constexpr std::uint8_t kComparableByVolume = 2;
constexpr std::uint8_t kComparableDirect = 3;

// The window as it is designed, before any rules shape it.
ComparableWindowLayout ComparableDesignedLayout() {
  // The values are matched to the fields of ComparableWindowLayout by order alone, so a field
  // added or moved in the struct needs the same change here.
  return {ComparableSheetMode::Coefficients,
          true,
          true,
          true,
          true,
          "[ K ]",
          "Název koeficientu"_cp,
          200,
          "Převzít zdůvodnění koeficientu Kc z popisu dílčích koeficientů"_cp,
          "Celkový koeficient KC:"_cp,
          "Zdůvodnění koeficientu KC:"_cp,
          false,
          "Užitná plocha stavby:"_cp,
          true,
          true,
          true,
          "Kč / m2"_cp};
}

void ComparableApplySheetMode(ComparableWindowLayout& layout, const TBankComparison& rules, bool withCoefficients,
                              std::int16_t methodology) {
  // These three settings serve the factor mode and the case without a mode; the coefficient branch
  // below replaces them.
  layout.totalCaption = "Koeficient za zdroj ceny Kzc:"_cp;
  layout.justificationCaption = "Zdůvodnění:"_cp;
  layout.totalEditable = true;
  if (rules.coefficientMode == 1) {
    layout.mode = ComparableSheetMode::Coefficients;
    layout.idCaption = "K";
    layout.nameCaption = "Název koeficientu"_cp;
    layout.coefficientNoteShown = withCoefficients;
    layout.sheetShown = withCoefficients;
    // With coefficients present the total is their product and is locked; without any there is
    // nothing to multiply, so the user types it.
    layout.totalEditable = !withCoefficients;
    layout.justifyCommand = "Převzít zdůvodnění koeficientu Kc z popisu dílčích koeficientů"_cp;
    layout.totalCaption = "Celkový koeficient KC:"_cp;
    layout.justificationCaption = "Zdůvodnění koeficientu KC:"_cp;
  } else if (rules.factorMode == 1) {
    layout.mode = ComparableSheetMode::Factors;
    layout.idCaption = "F";
    layout.nameCaption = "Název faktoru"_cp;
    layout.descriptionWidth = 300;
    layout.coefficientNoteShown = false;
    // The size note is touched only for text-only factors; elsewhere it stays as designed.
    if (ComparableFactorsTextOnly(methodology)) layout.sizeNoteShown = false;
    layout.sheetShown = withCoefficients;
    layout.justifyCommand = "Převzít zdůvodnění faktorů z popisu dílčích faktorů"_cp;
  } else {
    layout.mode = ComparableSheetMode::None;
    layout.coefficientNoteShown = false;
    layout.sheetShown = false;
    layout.justifyCommand = nullptr;
  }
}

}  // namespace

bool ComparableFactorsTextOnly(std::int16_t methodology) {
  return BankHasTrait(TBankTrait::TextOnlyFactors, std::uint16_t(methodology));
}

double ComparableComparisonArea(TKXDataObject& comparable, std::uint8_t kind) {
  if (kind == kComparableByVolume) return comparable.GetDouble("OP");
  // Kinds 0 and 1 share the floor area. Kinds above 2 get 1, so dividing by it leaves the price
  // unchanged.
  if (kind < kComparableByVolume) return comparable.GetDouble("Plocha");
  return 1.0;
}

std::optional<ComparableUnitPrices> ComparableUnitPricesOf(double price, double area, double totalCoefficient) {
  // An area near zero would blow up the quotient, and NaN stands for an unfilled field.
  if (std::isnan(area) || std::fabs(area) < 1) return std::nullopt;
  const double unit = RoundTo2Decimals(price / area);
  // The adjusted price builds on the already rounded unit price: 2500000 over 68.5 gives 36496.35,
  // and with a total of 0.95 that becomes 34671.53.
  return ComparableUnitPrices{unit, RoundTo2Decimals(unit * totalCoefficient)};
}

double ComparableCoefficientProduct(TKXDataObject& comparable) {
  double product = 1.0;
  ForEachRecord(comparable.GetList("Koeficienty"),
                [&](TKXDataObject* coefficient) { product *= coefficient->GetDouble("Hodnota"); });
  return RoundTo2Decimals(product);
}

AnsiString ComparableJustification(TKXDataObject& comparable, bool withValues) {
  AnsiString text;
  ForEachRecord(comparable.GetList("Koeficienty"), [&](TKXDataObject* coefficient) {
    const AnsiString description = coefficient->GetString("Popis");
    // A coefficient without a description is left out entirely, even when its value differs from
    // 1.
    if (description.empty()) return;
    text += coefficient->GetString("Nazev") + " - " + description;
    if (withValues) text += " " + FloatToStr(coefficient->GetDouble("Hodnota"));
    // The separator follows each entry, so a text that is not empty ends in "; ".
    text += "; ";
  });
  return text;
}

int ComparablePosition(TKXList* comparables, const TKXDataObject* comparable) {
  if (!comparables || !comparable) return -1;
  // Records are compared by address, so another comparable with equal contents does not match.
  for (std::uint16_t i = 0; i < comparables->GetCount(); ++i)
    if (ComparableAt(comparables, i) == comparable) return i;
  return -1;
}

TKXDataObject* ComparableAt(TKXList* comparables, int position) {
  // The range is tested on the signed position before the cast below, where -1 would turn into
  // 65535. Callers may therefore pass position - 1 for the first comparable.
  if (!comparables || position < 0 || position >= comparables->GetCount()) return nullptr;
  TKXBasic* element = comparables->GetItem(std::uint16_t(position));
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

bool TakeOverPreviousCoefficients(TKXList* comparables, int position) {
  TKXDataObject* previous = ComparableAt(comparables, position - 1);
  TKXDataObject* shown = ComparableAt(comparables, position);
  // For position 0 the previous one is null, so the function leaves before it writes anything.
  if (!previous || !shown) return false;
  // The total is copied as it stands, not recomputed, and the adjusted unit price is not updated
  // here.
  shown->SetDouble("KC", previous->GetDouble("KC"));
  TKXList* from = previous->GetList("Koeficienty");
  TKXList* to = shown->GetList("Koeficienty");
  // The shorter list sets the limit: with 4 coefficients before and 6 here, the last two keep
  // their own values.
  const int count = from && to ? std::min<int>(from->GetCount(), to->GetCount()) : 0;
  for (int i = 0; i < count; ++i) {
    TKXDataObject* source = ComparableAt(from, i);
    TKXDataObject* target = ComparableAt(to, i);
    if (!source || !target) continue;
    // Kind, label and name stay as they are, since they belong to the definition at this position.
    target->SetDouble("Hodnota", source->GetDouble("Hodnota"));
    target->SetString("Popis", source->GetString("Popis"));
  }
  return true;
}

ComparableWindowLayout ComparableWindowLayoutFor(const TBankComparison& rules, int coefficientCount,
                                                 std::uint16_t subject, std::int16_t methodology,
                                                 std::uint8_t kind) {
  ComparableWindowLayout layout = ComparableDesignedLayout();
  ComparableApplySheetMode(layout, rules, coefficientCount > 0, methodology);
  layout.energyPanelShown = rules.energyCoefficient == 1;
  // One of the two panels is hidden in either branch: a unit keeps the floor panel, other subjects
  // keep the volume panel.
  if (subject == kComparableUnitSubject) {
    layout.areaCaption = "Započitatelná plocha jednotky:"_cp;
    layout.volumePanelShown = false;
  } else {
    layout.areaCaption = kind == 0 ? "Započitatelná plocha stavby:"_cp : "Užitná plocha stavby:"_cp;
    layout.floorPanelShown = false;
  }
  if (kind == kComparableDirect) layout.unitPricePanelShown = false;
  // The unit text is set even when the direct comparison has just hidden its panel, so the field
  // is filled for each kind.
  layout.unitPriceUnit = kind == kComparableByVolume ? "Kč/m3"_cp : "Kč/m2"_cp;
  return layout;
}
