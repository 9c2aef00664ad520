/*
 * Turns the prices and areas typed in the recapitulation into euro, per-area and total figures.
 * The functions keep no state between calls, and two of them read their input from records or
 * lists. The single-figure functions answer missing input with 0 or false, while the agricultural
 * total passes a missing price on as NaN.
 */
#include "appraisal/sections/recap/RecapitulationPrices.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

const char* const kPurchasePriceRefused = "Zadaná hodnota je chybná nebo příliš malá."_cp;

const char* const kTypedDocumentKindMenu[kTypedDocumentKindCount] = {
    "Budoucí kupní smlouva - návrh"_cp, "Budoucí kupní smlouva - podepsaná"_cp, "Kupní smlouva - zavkladová v KN"_cp,
    "Kupní smlouva - návrh"_cp,         "Kupní smlouva - podepsaná"_cp,         "Dle sdělení"_cp,
};
const char* const kTypedDocumentKindTexts[kTypedDocumentKindCount] = {
    "Budoucí kupní smlouva - návrh"_cp, "Budoucí kupní smlouva - podepsaná"_cp, "Kupní smlouva - zavkladovaná v KN"_cp,
    "Kupní smlouva - návrh"_cp,         "Kupní smlouva - podepsaná"_cp,         "Dle sdělení"_cp,
};

namespace {

bool RecapAreaFilled(std::uint32_t area) { return area != kEmptyDword && area != 0; }

struct RecapPriceAgriculturalKind {
  const char* area;
  const char* price;
};

constexpr RecapPriceAgriculturalKind kRecapPriceAgriculturalKinds[] = {
    {"Vymera orna", "JC orna"},   {"Vymera travni", "JC travni porost"}, {"Vymera vinice", "JC vinice"},
    {"Vymera chmelnice", "JC chmelnice"}, {"Vymera sady", "JC sady"},    {"Vymera lesy", "JC lesy"},
    {"Vymera ostatni", "JC ostatni"},
};

}  // namespace

// An empty rate needs its own test, because NaN <= 1 is false and would let the division run.
bool EuroValueAtRate(double value, double rate, double& euro) {
  if (std::isnan(rate) || rate <= 1) return false;
  euro = RoundHalfUp(value / rate);
  return true;
}

// The empty-area marker is the largest DWORD, so it is tested like 0; dividing by it would give a
// tiny but plausible price.
double AcceptedPurchasePrice(double usualPrice, std::uint32_t area) {
  if (std::isnan(usualPrice) || usualPrice == 0 || !RecapAreaFilled(area)) return 0;
  return usualPrice / area;
}

double UnitPurchasePrice(double purchasePrice, std::uint32_t area) {
  if (std::isnan(purchasePrice) || std::fabs(purchasePrice) <= 0.05 || !RecapAreaFilled(area)) return 0;
  return purchasePrice / area;
}

// An empty price passes for everyone; for other users 99.99 is refused and 100 accepted.
bool PurchasePriceAccepted(double purchasePrice, bool bankInternalUser) {
  return bankInternalUser || std::isnan(purchasePrice) || purchasePrice >= 100;
}

bool PurchaseDateIsChecked(const AnsiString& documentKind) { return documentKind != "BKSN" && documentKind != "KSN"; }

double AgriculturalUsualPrice(TKXDataObject& recapitulation) {
  double total = 0;
  for (const RecapPriceAgriculturalKind& kind : kRecapPriceAgriculturalKinds) {
    const std::uint32_t stored = recapitulation.GetDword(kind.area);
    const double area = stored == kEmptyDword ? 0 : double(stored);
    const double price = recapitulation.GetDouble(kind.price);
    // Skipped before the price is tested, so a kind without an area may lack a price without
    // emptying the total.
    if (area == 0) continue;
    if (std::isnan(price)) return KX_NaN;
    total += area * price;
  }
  // Areas of 12000 at 20 and 3000 at 15 total 285000; 28.5 rounds up to 29, giving 290000.
  return RoundHalfUp(total / 10000) * 10000;
}

double PartsUsualPriceSum(TKXList* rows) {
  double sum = 0;
  if (!rows) return sum;
  for (std::uint16_t i = 0; i < rows->GetCount(); ++i) {
    auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i));
    // An element that is not a data object counts as an empty price.
    const double price = row ? row->GetDouble("Obvykla cena") : KX_NaN;
    if (!std::isnan(price)) sum += price;
  }
  return sum;
}
