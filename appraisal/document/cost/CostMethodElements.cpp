/*
 * Prices the construction elements of one run and derives readiness and demolition from them.
 * PriceElements collects pointers into the element records, and the pass for the variant writes
 * adjusted shares and prices through them while adding up the cost in Run. It needs the quantity
 * and price that the measuring step left in Run. ComputeReadiness and ComputeDemolition weight
 * their percentages by the element shares, so they have to run after it.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/OwnershipShare.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/cost/CostMethodComputationParts.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>
#include <utility>

namespace {

using costcomputation::Run;

constexpr std::uint8_t kShareDecimals = 2;
// Applies to each term of the weighted sums, demolition included, and not to the finished sum.
constexpr int kReadinessDecimals = 4;
// A substandard element costs 54 % less, an above-standard one 54 % more.
constexpr long double kSubstandard = 1.0L - 0.54L;
// An element with a share of 10 becomes 4.6 when substandard and 15.4 when above standard.
constexpr long double kAboveStandard = 1.54L;
// Readiness that differs from complete by no more than this counts as complete.
constexpr long double kCompleteTolerance = 0.001L;

// The price-regulation kinds of building types, as the price catalogue names them.
enum BuildingKindPrice : std::uint8_t {
  bkBase = 0,
  bkBaseOther = 1,
  bkIndexedByKind = 2,
  bkUnitA = 3,
  bkUnitB = 4,
  bkBaseOtherToo = 5,
  bkUnitC = 9,
  bkIndexedByKindToo = 15,
};

TKXList* ElementList(const Run& run) {
  return (run.context.variantIndex == cvBudget ? ItemKey<"Skladba">() : ItemKey<"Vybaveni">()).GetList(*run.data);
}

// The entries point at the records' own items, so a write through them changes the record at once,
// and they hold only while the records stay in place. The marks are copies: a later change of a
// mark in the record is not seen by the run.
std::vector<costcomputation::CostElement> ElementsOf(TKXList* list) {
  std::vector<costcomputation::CostElement> elements;
  if (list) elements.reserve(list->GetCount());
  // Constant initialization lets these keys live per thread without a start-up check on each call.
  static thread_local constinit TKXItemKey share("ZP"), adjustedShare("UP"), price("Cena"),
      readiness("Rozestavenost"), demolition("Bouraci_prace");
  static thread_local constinit TKXItemKey substandard("S1"), aboveStandard("S3"), missing("S4"), manual("Manual"),
      description("Popis");
  ForEachRecord(list, [&](TKXDataObject* element) {
    const TKXKeyedRecord record(*element);
    elements.push_back({element, &share.GetDouble(record), &adjustedShare.GetDouble(record),
                        &price.GetDouble(record), &readiness.GetDouble(record), &demolition.GetDouble(record),
                        substandard.GetBool(record), aboveStandard.GetBool(record), missing.GetBool(record),
                        manual.GetBool(record), !description.GetString(record).IsEmpty()});
  });
  return elements;
}

// Only ever raises the flag, so one described element is enough; PriceElements clears it
// beforehand.
void NoteDescription(Run& run, const costcomputation::CostElement& element) {
  if (element.described) run.described = true;
}

// The building type yields a kind and an index; the kind then decides which lookup applies and
// whether roof, attic or the number of flats matter. A kind without a case gives 0, and with it a
// cost of 0 for the whole building.
long double RegulatedUnitPrice(TKXDataObject* data) {
  const BuildingPriceCatalogue& catalogue = CurrentBuildingPriceCatalogue();
  std::uint8_t kind = 0, index = 0;
  catalogue.FindTypStavby(ItemKey<"Typ">().GetDword(*data), kind, index);
  ItemKey<"Vybaveni typ">().SetDword(*data, kind);
  const std::uint8_t construction = ItemKey<"Konstrukce">().GetByte(*data);
  const std::uint8_t attic = ItemKey<"Podkrovi">().GetByte(*data);
  switch (kind) {
    case bkBase:
      return catalogue.BasePriceByConstruction(index, construction);
    case bkBaseOther:
    case bkBaseOtherToo:
      return catalogue.BasePriceByConstruction2(index, construction);
    case bkIndexedByKind:
    case bkIndexedByKindToo:
      return catalogue.IndexedPriceByKind(index, construction, ItemKey<"Strecha">().GetByte(*data), attic,
                                          ItemKey<"Pocet bytovych jednotek RD">().GetDword(*data));
    case bkUnitA:
      return catalogue.IndexedUnitPriceA(index, attic);
    case bkUnitB:
      return catalogue.IndexedUnitPriceB(index, attic);
    case bkUnitC:
      return catalogue.IndexedUnitPriceC(index, attic);
    default:
      return 0;
  }
}

// Each element takes its share of the price; a substandard, above-standard or missing
// element scales share and price alike.
void PriceByRegulation(Run& run) {
  TKXDataObject* data = run.data;
  const long double unitPrice = RegulatedUnitPrice(data);
  ItemKey<"Jednotkova cena AC">().SetDouble(*data, double(unitPrice));
  // Replaces the price from the measuring step, which rests on the entered unit price.
  run.price = run.quantity * unitPrice;
  for (const costcomputation::CostElement& element : run.elements) {
    long double share = *element.share;
    long double price = share * run.price / 100.0L;
    // The factors multiply one after another. With a price of 1 000 000, a share of 10 is worth
    // 100 000; substandard makes it 4.6 and 46 000, and missing brings both to 0 whatever the
    // other marks say.
    for (const auto& [marked, factor] : {std::pair{element.substandard, kSubstandard},
                                         {element.aboveStandard, kAboveStandard}, {element.missing, 0.0L}}) {
      if (!marked) continue;
      share *= factor;
      price *= factor;
    }
    *element.adjustedShare = double(share);
    *element.price = double(price);
    NoteDescription(run, element);
    // The regulated cost adds up unrounded prices, unlike the catalogue pass.
    run.cost += price;
  }
  // Scaling moves the sum of shares away from 100: 50 and 50 with the first substandard leave 23
  // and 50. The prices were taken before this step and keep their values.
  NormalizeToPercent(ItemKey<"Vybaveni">().GetList(*run.data), ItemKey<"UP">(), kShareDecimals);
  ItemKey<"IsVecnaAC">().SetBool(*run.results, true);
}

// The shares price the elements to hundredths, unless a price was entered; the shares are
// then taken again from the prices.
void PriceByCatalogue(Run& run) {
  TKXList* elements = ItemKey<"Vybaveni">().GetList(*run.data);
  for (const costcomputation::CostElement& element : run.elements) {
    *element.adjustedShare = element.missing ? 0.0 : *element.share;
    NoteDescription(run, element);
  }
  // Missing elements have just dropped to 0, so the rest must be brought back to 100 before
  // pricing; otherwise their part of the price would be lost. Shares of 60, 30 and a missing 10
  // become 66.67 and 33.33.
  NormalizeToPercent(elements, ItemKey<"UP">(), kShareDecimals);
  for (const costcomputation::CostElement& element : run.elements) {
    double price = RoundTo2Decimals(double(*element.adjustedShare * run.price / 100.0L));
    // An entered price stays in the record and goes into the cost as it is; the prices of the
    // other elements do not move to make up for it.
    if (element.manual)
      price = *element.price;
    else
      *element.price = price;
    run.cost += price;
  }
  // Entered prices shift the proportions: prices of 600 and 900 give shares of 40 and 60. The test
  // for a positive cost keeps the division from running on zero.
  for (const costcomputation::CostElement& element : run.elements)
    *element.adjustedShare = run.cost > 0 ? RoundTo2Decimals(double(*element.price / run.cost * 100.0L)) : 0.0;
  // Rounding can miss 100, as three equal prices give 33.33 each and 99.99 together.
  NormalizeToPercent(elements, ItemKey<"UP">(), kShareDecimals);
  ItemKey<"IsVecnaTHU">().SetBool(*run.results, true);
}

// A budget brings its own prices, so nothing is written back to the elements. The description flag
// is set regardless, which makes "Is vybaveni" true for each budget.
void PriceByBudget(Run& run) {
  for (const costcomputation::CostElement& element : run.elements) run.cost += *element.price;
  ItemKey<"IsVecnaBudget">().SetBool(*run.results, true);
  run.described = true;
}

// The sum over the elements of share × value / 100, each term to four decimals.
long double WeightedSum(const std::vector<costcomputation::CostElement>& elements, double* costcomputation::CostElement::*share,
                        double* costcomputation::CostElement::*value) {
  // The member pointers choose which pair of items is weighted, so readiness and demolition share
  // this loop. A share of 25 with a value of 50 adds 12.5.
  long double sum = 0;
  for (const costcomputation::CostElement& element : elements)
    sum += RoundToDecimals(double(*(element.*share) * (long double)*(element.*value) / 100.0L), kReadinessDecimals);
  return sum;
}

// An empty list counts as complete. So does a readiness that is not a number, because the
// comparison is then false. 99.9995 passes, 99.99 does not.
bool AllElementsComplete(const std::vector<costcomputation::CostElement>& elements) {
  for (const costcomputation::CostElement& element : elements)
    if (std::fabs(*element.readiness - 100.0L) > kCompleteTolerance) return false;
  return true;
}

}  // namespace

namespace costcomputation {

// The result flags are cleared first, so that a variant chosen earlier leaves no flag behind; a
// variant without a case here leaves them all false. The passes add to the cost without resetting
// it, so a Run may go through here only once.
void PriceElements(Run& run) {
  for (TKXItemKey* flag :
       {&ItemKey<"IsVecnaAC">(), &ItemKey<"IsVecnaTHU">(), &ItemKey<"IsVecnaBudget">(), &ItemKey<"IsVecnaSimple">()})
    flag->SetBool(*run.results, false);
  run.described = false;
  run.elements = ElementsOf(ElementList(run));
  switch (run.context.variantIndex) {
    case cvPriceRegulation:
      PriceByRegulation(run);
      break;
    case cvCatalogue:
      PriceByCatalogue(run);
      break;
    case cvBudget:
      PriceByBudget(run);
      break;
  }
  // In state class 2 the elements are reported even without a description, unless the readiness
  // was entered by hand.
  const bool manualReadiness = ItemKey<"IsRozestavenostManualne">().GetBool(*run.data);
  ItemKey<"Is vybaveni">().SetBool(*run.results, run.described || (run.codes.stateClass == 2 && !manualReadiness));
}

void ComputeReadiness(Run& run) {
  TKXDataObject* data = run.data;
  using costcomputation::CostElement;
  // The budget pass never writes the adjusted shares, so a budget is weighted by the entered ones.
  const bool budget = run.context.variantIndex == cvBudget;
  run.readiness = WeightedSum(run.elements, budget ? &CostElement::share : &CostElement::adjustedShare,
                              &CostElement::readiness);
  const std::uint8_t state = run.codes.stateClass;
  // These cases override the weighted sum. A cost of 0 needs its own test because the catalogue
  // pass then sets the shares to 0, and the sum would read as nothing built. The "IsFuture" mark
  // does not count in state class 2.
  if (AllElementsComplete(run.elements) || state == 1 || (ItemKey<"IsFuture">().GetBool(*data) && state != 2) ||
      run.cost == 0)
    run.readiness = 100;
  // The entered value is used only when the bank's settings allow it as well; otherwise the
  // computed one overwrites it in the record. The results get whichever was used.
  if (ItemKey<"IsRozestavenostManualne">().GetBool(*data) && run.settings->manualReadiness)
    run.readiness = ItemKey<"Rozestavenost">().GetDouble(*data);
  else
    ItemKey<"Rozestavenost">().SetDouble(*data, double(run.readiness));
  ItemKey<"Rozestavenost">().SetDouble(*run.results, double(run.readiness));
}

// An entered figure is only copied to the results, while a computed one also replaces the figure
// in the record.
void ComputeDemolition(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  if (ItemKey<"IsBouraniManual">().GetBool(*data)) {
    ItemKey<"Bourani">().SetDouble(*results, ItemKey<"Bourani">().GetDouble(*data));
  } else {
    using costcomputation::CostElement;
    const double demolition = double(WeightedSum(run.elements, &CostElement::adjustedShare, &CostElement::demolition));
    ItemKey<"Bourani">().SetDouble(*data, demolition);
    ItemKey<"Bourani">().SetDouble(*results, demolition);
  }
  if (ItemKey<"IsCelkoveNakladyManual">().GetBool(*data)) {
    ItemKey<"Celkove_naklady">().SetDouble(*results, ItemKey<"Celkove_naklady">().GetDouble(*data));
  } else {
    ItemKey<"Celkove_naklady">().SetDouble(*data, 0.0);
    ItemKey<"Celkove_naklady">().SetDouble(*results, 0.0);
  }
}

}  // namespace costcomputation
