/*
 * Computes the figures of a cost-indicator record and turns them into grid and status texts.
 * Pricing by an RTS column writes the element shares and prices into the indexed fields "OP.%" and
 * "PC.%", and the sums and the grid cells read them back from there. One 0-based position ties an
 * element's name, share and price together. "U CENA" is written in two ways: as a product with the
 * indices, or directly by the column pricing.
 */
#include "appraisal/methods/cost/indicators/ThuIndicators.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// The grid uses its line both as the position here and as the index of "OP.%" and "PC.%". Moving a
// name would therefore set it beside another element's figures.
constexpr const char* kThuElementNames[kThuGridLines] = {
    "Zemní práce"_cp,
    "Základy"_cp,
    "Svislé a kompletní konstrukce"_cp,
    "Vodorovné konstrukce"_cp,
    "Komunikace",
    "Úpravy povrchu"_cp,
    "Trubní vedení"_cp,
    "Ostatní konstrukce a práce"_cp,
    "Přesun hmot HSV"_cp,
    "Žárotechnické práce"_cp,
    "Izolace proti vodě"_cp,
    "Povlakové krytiny"_cp,
    "Izolace tepelné"_cp,
    "Izolace akustické a protiotřes."_cp,
    "Izolace chemické"_cp,
    "Vnitřní kanalizace"_cp,
    "Vnitřní vodovod"_cp,
    "Vnitřní plynovod"_cp,
    "Strojní vybavení"_cp,
    "Zařizovací předměty"_cp,
    "Instalační pefabrikáty"_cp,
    "Kotelny",
    "Strojovny",
    "Rozvod potrubí"_cp,
    "Armatury",
    "Otopná tělěsa"_cp,
    "Konstrukce sklobetonové"_cp,
    "Konstrukce tesařské"_cp,
    "Dřevostavby"_cp,
    "Konstrukce klempířské"_cp,
    "Krytiny tvrdé"_cp,
    "Konstrukce truhlářské"_cp,
    "Konstrukce zámečnické"_cp,
    "Podlahy z dlaždic a obklady"_cp,
    "Kamenné dlažby"_cp,
    "Podlahy teracové"_cp,
    "Podlahy vlysové a parketové"_cp,
    "Podlahy povlakové"_cp,
    "Podlahy ze syntetických hmot"_cp,
    "Obklady keramické"_cp,
    "Konstrukce z přírodního kamene"_cp,
    "Nátěry"_cp,
    "Malby",
    "Čalounické úpravy"_cp,
    "Zasklívání"_cp,
    "Montáž zařízení velkokuchyní, prádelen"_cp,
    "Montáž zařízení prádelen a čistíren"_cp,
    "Lokální vytápění"_cp,
    "Ostatní"_cp,
    "Silnoproud",
    "Slaboproud",
    "Potrubí"_cp,
    "Vzduchotechnika",
    "Dopravní zařízení"_cp,
    "Čerpadla a kompresory"_cp,
    "Regulační zařízení"_cp,
    "Ocelové konstrukce"_cp,
    "Zemní práce pro M"_cp,
    "Ostatní práce dle ceníku M"_cp,
};

constexpr double kUrsShownQuantity = 0.001;

std::string ThuIndexed(const char* item, int index) { return std::string(item) + ".#" + std::to_string(index); }

}  // namespace

const char* ThuElementName(std::uint8_t position) {
  return position < kThuGridLines ? kThuElementNames[position] : "";
}

double UrsAdjustedPrice(TKXDataObject* item) {
  // "VRN" is a percentage added on top: 1000 with indices 1.1 and 1 and "VRN" 20 gives 1000 × 1.1
  // × 1 × 120 × 0.01 = 1320. Nothing is rounded here.
  double price = item->GetDouble("JC.#0") * item->GetDouble("C INDEX");
  price = price * item->GetDouble("P INDEX");
  price = price * (item->GetDouble("VRN") + 100);
  return price * 0.01;
}

void RecomputeUrsAdjustedPrice(TKXDataObject* item) { item->SetDouble("U CENA", UrsAdjustedPrice(item)); }

bool UrsMeasureShown(TKXDataObject* item, std::uint8_t row) {
  // The row number becomes part of the field name, so row 2 reads "MN.#2". A NaN quantity hides
  // the row, and so does 0.0005, while -0.5 shows it.
  const double quantity = item->GetDouble(ThuIndexed("MN", row).c_str());
  return !std::isnan(quantity) && std::fabs(quantity) >= kUrsShownQuantity;
}

void PriceRtsColumn(const TRTS& catalogue, TKXDataObject* item) {
  const std::uint8_t column = item->GetByte("KMCH");
  const std::uint8_t year = item->GetByte("ROCNIK");
  const auto object = std::int32_t(item->GetDword("INDEX"));
  item->SetDouble("JC.#0", catalogue.UnitPrice(year, object, column));
  // Only the local price is rounded; "JC.#0" keeps the catalogue's figure. The element prices
  // below are all taken from the rounded one.
  const double price = RoundTo2Decimals(item->GetDouble("JC.#0"));
  const std::array<std::uint16_t, kRtsElementCount> shares = catalogue.VolumeShares(year, object, column);
  for (int i = 0; i < kRtsElementCount; ++i) {
    // The catalogue counts shares in tenths of a per cent: 125 becomes 12.5.
    const double share = shares[i] * 0.1;
    item->SetDouble("OP.%", share, std::uint16_t(i));
    // Fractions are cut, not rounded: 12.5 % of 4321.50 is 540.1875 and is stored as 540. The
    // element prices can therefore add up to less than the unit price.
    item->SetDword("PC.%", std::uint32_t(std::trunc(price * share * 0.01)), std::uint16_t(i));
  }
  // The indices and "VRN" are not applied on this path.
  item->SetDouble("U CENA", RoundTo2Decimals(price));
}

ThuShareSums SumThuShares(TKXDataObject* item) {
  ThuShareSums sums;
  for (int i = 0; i < kThuGridLines; ++i) {
    const double share = item->GetDouble("OP.%", std::uint16_t(i));
    const std::uint32_t price = item->GetDword("PC.%", std::uint16_t(i));
    // A single NaN added in would turn the whole sum into NaN.
    if (!std::isnan(share)) sums.shares += share;
    // The price is an integer, so its empty state is a marker value that is_NaN recognises and
    // that must not be summed as an amount.
    if (!is_NaN(price)) sums.price += price;
  }
  return sums;
}

AnsiString ThuGridCellText(TKXDataObject* item, std::uint8_t line, std::uint8_t column, bool wholePrices) {
  switch (column) {
    case 0:
      return ThuElementName(line);
    case 1:
      return FloatToStrF(item->GetDouble("OP.%", line), ffFixed, 8, 4);
    case 2:
      return "%";
    case 3: {
      const std::uint32_t price = item->GetDword("PC.%", line);
      // An empty price leaves the cell blank instead of showing the marker as a number.
      if (is_NaN(price)) return AnsiString();
      return wholePrices ? IntToStr(price) : FloatToStrF(price, ffFixed, 18, 2);
    }
    case 4:
      return "Kč"_cp;
    default:
      return AnsiString();
  }
}

const char* RtsPriceUnit(std::uint8_t unit) {
  switch (unit) {
    case 0:
      return "Kč/m3"_cp;
    case 1:
      return "Kč/m2"_cp;
    case 2:
      return "Kč/m"_cp;
    default:
      return "";
  }
}

AnsiString UrsShareSumText(double shares) {
  // General format with five significant digits: 100 appears without decimals, and 99.9512 as
  // 99.951.
  return AnsiString(" Součet objemových podílů: "_cp) + FloatToStrF(shares, ffGeneral, 5, 2) + " %";
}

AnsiString UrsTotalPriceText(double price) {
  return AnsiString(" Celková cena: "_cp) + FloatToStrF(price, ffNumber, 18, 0) + " " + "Kč"_cp;
}
