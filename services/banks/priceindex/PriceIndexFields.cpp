#include "services/banks/priceindex/PriceIndexFields.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cmath>
#include <cstdio>

const std::array<const char*, kPriceIndexFieldCount> kPriceIndexTitles = {
    "Typ nemovitosti",
    "Název kraje"_cp,
    "Okres",
    "Název obce"_cp,
    "Kód kat. území"_cp,
    "Název ulice"_cp,
    "Poloha v obci",
    "Okolí nemovitosti 1"_cp,
    "Okolí nemovitosti 2"_cp,
    "Okolí nemovitosti 3"_cp,
    "Okolí nemovitosti 4"_cp,
    "Dopravní dostupnost(do 10 min. pěšky) 1"_cp,
    "Dopravní dostupnost(do 10 min. pěšky) 2"_cp,
    "Dopravní dostupnost(do 10 min. pěšky) 3"_cp,
    "Dopravní dostupnost(do 10 min. autem) 1"_cp,
    "Dopravní dostupnost(do 10 min. autem) 2"_cp,
    "Riziko 1",
    "Riziko 2",
    "Riziko 3",
    "Riziko 4",
    "Riziko 5",
    "Riziko 6",
    "Riziko 7",
    "Riziko 8",
    "Riziko 9",
    "Riziko 10",
    "Riziko 11",
    "Počet bytů"_cp,
    "Typ bytu",
    "PočetPPdomu"_cp,
    "PočetNPdomu"_cp,
    "Podlaží bytu"_cp,
    "Podlahová plocha bytu"_cp,
    "Podlahová plocha balkonu/lodžie/terasy/předzahrádky"_cp,
    "Podlahová plocha přísl. mimo byt (sklep, komora, sklípek)"_cp,
    "Zastavěná podlahová plocha 1.NP"_cp,
    "Podlahová plocha RD - obytná část"_cp,
    "Podlahová plocha RD - nebytová část"_cp,
    "Obestavěný prostor"_cp,
    "Započitatelná plocha"_cp,
    "Počet garáží/gar. stání"_cp,
    "Typ konstrukce domu",
    "Vytápění"_cp,
    "Rok kolaudace (dokončení)"_cp,
    "Rok dílčí rekonstrukce"_cp,
    "Rok celkové rekonstrukce"_cp,
    "Opotřebení"_cp,
    "Technický stav stavby (RD, bytového domu)"_cp,
    "Technický stav bytu"_cp,
    "Rekonstrukce domu (RD, bytový dům) celková"_cp,
    "Rekonstrukce domu (RD, bytový dům) dílčí 1"_cp,
    "Rekonstrukce domu (RD, bytový dům) dílčí 2"_cp,
    "Rekonstrukce domu (RD, bytový dům) dílčí 3"_cp,
    "Rekonstrukce domu (RD, bytový dům) dílčí 4"_cp,
    "Rekonstrukce bytu celková"_cp,
    "Rekonstrukce bytu dílčí 1"_cp,
    "Rekonstrukce bytu dílčí 2"_cp,
    "Rekonstrukce bytu dílčí 3"_cp,
    "Rekonstrukce bytu dílčí 4"_cp,
    "Rekonstrukce bytu dílčí 5"_cp,
    "Napojení na veř. sítě 1"_cp,
    "Napojení na veř. sítě 2"_cp,
    "Napojení na veř. sítě 3"_cp,
    "Napojení na veř. sítě 4"_cp,
    "Napojení na veř. sítě 5"_cp,
    "Napojení na veř. sítě 6"_cp,
    "Výměra pozemku"_cp,
    "Celková cena pozemku"_cp,
    "Kupní cena celkem"_cp,
    "Obvyklá cena celkem"_cp,
    "Zástavní hodnota SS"_cp,
    "Zástavní hodnota BS"_cp,
    "Datum odhadu",
    "Účel úvěru 1"_cp,
    "Účel úvěru 2"_cp,
    "Účel úvěru 3"_cp,
    "Účel úvěru 4"_cp,
    "Účel úvěru 5"_cp,
    "Účel úvěru 6"_cp,
    "Id_záznamu"_cp,
    "Id_odhadce",
    "Jméno ext. odhadce"_cp,
    "Jméno zpracovatele CTP"_cp,
    "Datum supervize",
    "Číslo smlouvy"_cp,
    "Hodnoceni Odhadců"_cp,
    "Kvalita odhadu",
    "Výše úvěru"_cp,
    "Název souboru"_cp,
};

AnsiString PriceIndexHeaderLine() {
  AnsiString line;
  for (std::size_t i = 0; i < kPriceIndexTitles.size(); ++i) {
    if (i > 0) line += '|';
    line += kPriceIndexTitles[i];
  }
  return line + "\r\n";
}

std::optional<char> PriceIndexLineType(std::uint32_t group) {
  switch (group) {
    case 1: return '1';
    case 2:
    case 3: return '2';
    case 4: return '4';
    case 6:
    case 15: return '3';
    case 7:
    case 9:
    case 13:
    case 14: return '5';
    default: return std::nullopt;
  }
}

AnsiString PriceIndexText(const AnsiString& text) {
  AnsiString field = text;
  for (char& c : field) {
    if (c == '|') c = '/';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return field;
}

AnsiString PriceIndexInteger(std::uint64_t value, std::uint64_t empty) {
  return value == empty ? AnsiString() : std::to_string(value);
}

AnsiString PriceIndexSigned(std::int64_t value) { return std::to_string(value); }

AnsiString PriceIndexWhole(double value) {
  if (std::isnan(value)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", std::round(value));
  // Rounding a small negative value gives "-0".
  return AnsiString(text) == "-0" ? AnsiString("0") : AnsiString(text);
}

AnsiString PriceIndexDecimal(long double value) {
  const long double hundredths = std::round(value * 100.0L);
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", hundredths / 100.0L);
  AnsiString field = text;
  if (field == "-0.00") field = "0.00";
  if (const auto point = field.find('.'); point != AnsiString::npos) field[point] = FormatSettings.DecimalSeparator;
  return field;
}

namespace {

struct PriceIndexHeatingEntry {
  std::uint32_t heating;
  const char* code;
};

// The bank's codes: "1" district heating; central "21" gas, "22" electricity (heat pumps
// included), "23" solid fuel; local "31", "32", "33" the same. A source none of them names
// (geothermal, waste heat, oil, no heating) stays empty.
constexpr PriceIndexHeatingEntry kPriceIndexHeatingBankList[] = {
    {1, "1"}, {2, "21"}, {3, "22"}, {4, "23"}, {5, "31"}, {6, "32"}, {7, "33"}, {8, "22"}};

// The full list of the methodologies of group 1, grouped local and central by source.
constexpr PriceIndexHeatingEntry kPriceIndexHeatingFullList[] = {
    {1, "1"},    {51, "31"},  {52, "31"},  {121, "31"}, {122, "32"}, {123, "32"}, {124, "32"}, {61, "32"},
    {62, "32"},  {63, "32"},  {151, "33"}, {152, "33"}, {153, "33"}, {71, "33"},  {72, "33"},  {73, "33"},
    {74, "33"},  {21, "21"},  {22, "21"},  {81, "21"},  {82, "22"},  {83, "22"},  {84, "22"},  {31, "22"},
    {32, "22"},  {33, "22"},  {111, "23"}, {112, "23"}, {113, "23"}, {41, "23"},  {42, "23"},  {43, "23"},
    {44, "23"}};

// The list of the methodologies of group 3, by fuel.
constexpr PriceIndexHeatingEntry kPriceIndexHeatingFuelList[] = {
    {1, "1"},   {2, "21"},  {24, "21"}, {3, "22"},  {21, "22"}, {4, "23"},  {11, "23"}, {22, "23"},
    {5, "31"},  {28, "31"}, {6, "32"},  {7, "33"},  {15, "33"}, {26, "33"}};

template <std::size_t N>
AnsiString PriceIndexHeatingLookup(const PriceIndexHeatingEntry (&list)[N], std::uint32_t heating) {
  for (const PriceIndexHeatingEntry& entry : list)
    if (entry.heating == heating) return entry.code;
  return {};
}

}  // namespace

AnsiString PriceIndexHeatingCode(std::uint32_t heating, std::uint32_t methodologyGroup) {
  // The cost method offers each methodology group its own heating list with its own values.
  if (methodologyGroup == 1) return PriceIndexHeatingLookup(kPriceIndexHeatingFullList, heating);
  if (methodologyGroup == 3) return PriceIndexHeatingLookup(kPriceIndexHeatingFuelList, heating);
  return PriceIndexHeatingLookup(kPriceIndexHeatingBankList, heating);
}

AnsiString PriceIndexStateCode(std::uint8_t state) {
  return state <= 4 ? AnsiString(1, char('1' + state)) : AnsiString();
}

std::int64_t PriceIndexFloor(std::uint32_t floor) {
  return floor >= 100 ? 100 - std::int64_t(floor) : std::int64_t(floor);
}

AnsiString PriceIndexLayout(std::uint32_t rooms, std::uint32_t kitchens, std::uint32_t kitchenettes) {
  if (rooms == 0) return {};
  const char* kitchen = kitchens > 0 ? "1" : (kitchenettes > 0 ? "kk" : "0");
  return std::to_string(rooms) + "+" + kitchen;
}

PriceIndexUnitAreas SumPriceIndexUnitAreas(TKXList* rows) {
  PriceIndexUnitAreas areas;
  ForEachRecord(rows, [&areas](TKXDataObject* row) {
    const long double value = row->GetExpression("Plocha").Evaluate();
    if (std::isnan(value)) return;
    switch (row->GetByte("Typ_vymery")) {
      case 7: areas.outside += value; break;
      case 8: areas.balconies += value; break;
      default: areas.flat += value; break;
    }
  });
  return areas;
}

AnsiString PriceIndexFileName(const AnsiString& path) {
  const auto separator = path.find_last_of("\\/:");
  return separator == AnsiString::npos ? path : path.substr(separator + 1);
}
