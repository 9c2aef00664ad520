/*
 * Holds the column titles of a "|"-separated export and the conversions that turn single values
 * into column texts. Most conversions are plain functions of their arguments: an empty value or
 * one without a code becomes an empty text, so the column stays in place. The line builder picks
 * the conversion for each value and joins the results; the header line is joined here from the
 * titles. Numbers are rounded before they are printed, and free text loses the characters that
 * would split a line.
 */
#include "services/banks/priceindex/PriceIndexFields.h"

#include "appraisal/methods/cost/choices/HeatingMeanings.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cmath>
#include <cstdio>

// The order is that of the values PriceIndexLine appends, so a title moves together with its
// value. The array's size is fixed: a title too many does not compile, but one too few does and
// leaves a null pointer at the end, which PriceIndexHeaderLine would then read.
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
    // The bar goes between titles, which makes 88 for 89 titles, as many as a data line has.
    if (i > 0) line += '|';
    line += kPriceIndexTitles[i];
  }
  return line + "\r\n";
}

std::optional<char> PriceIndexLineType(std::uint32_t group) {
  // The line builder reads '2' as a unit and '3' as land, and its choice of columns hangs on that.
  // Groups 2 and 3 share a type, while group 5 has none and its appraisal is skipped.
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
  // Characters are replaced one for one, so the length stays: a CR LF pair becomes two blanks.
  for (char& c : field) {
    if (c == '|') c = '/';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return field;
}

AnsiString PriceIndexInteger(std::uint64_t value, std::uint64_t empty) {
  // Zero is a real value and gives "0". The caller passes the empty value of the item's own width,
  // since a word's differs from a dword's once both are widened.
  return value == empty ? AnsiString() : std::to_string(value);
}

AnsiString PriceIndexSigned(std::int64_t value) { return std::to_string(value); }

AnsiString PriceIndexWhole(double value) {
  if (std::isnan(value)) return {};
  char text[64];
  // Rounding comes first because printf takes an exact half to the even neighbour: 2.5 would print
  // as "2", while round makes it 3.
  std::snprintf(text, sizeof text, "%.0f", std::round(value));
  // Rounding a small negative value gives "-0".
  return AnsiString(text) == "-0" ? AnsiString("0") : AnsiString(text);
}

AnsiString PriceIndexDecimal(long double value) {
  // The sum is rounded as a whole number of hundredths, again to take halves away from zero: 0.125
  // becomes 12.5, then 13, and prints as 0.13, where printf alone gives 0.12.
  const long double hundredths = std::round(value * 100.0L);
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", hundredths / 100.0L);
  AnsiString field = text;
  // A value such as -0.001 rounds to negative zero, which would print with its sign.
  if (field == "-0.00") field = "0.00";
  if (const auto point = field.find('.'); point != AnsiString::npos) field[point] = FormatSettings.DecimalSeparator;
  return field;
}

namespace {

// The bank's digit of a heating's source: 1 gas (liquefied gas and gas heat pumps included),
// 2 electricity (electric heat pumps included), 3 solid fuel (wood and pellets included); none
// for a source the bank does not name (geothermal, waste heat, oil).
char PriceIndexFuelDigit(HeatingSource source) {
  switch (source) {
    case HeatingSource::Gas:
    case HeatingSource::Lpg:
    case HeatingSource::GasHeatPump:
      return '1';
    case HeatingSource::Electricity:
    case HeatingSource::HeatPump:
      return '2';
    case HeatingSource::SolidFuel:
    case HeatingSource::Wood:
    case HeatingSource::Pellets:
      return '3';
    default:
      // This is the null character, not the digit '0', so the caller can test it as false.
      return 0;
  }
}

// The bank's code: "1" district heating, "2" and the source's digit central heating, "3" and
// the digit local heating; empty for no heating or a source the bank does not name.
AnsiString PriceIndexHeatingCodeOf(const HeatingMeaning& meaning) {
  // District heating is settled before the source is looked at, so it gets its code with any
  // source. Otherwise both parts are needed: central heating by wood gives "23", local heating by
  // electricity "32".
  if (meaning.way == HeatingWay::District) return "1";
  const char fuel = PriceIndexFuelDigit(meaning.source);
  if (!fuel || (meaning.way != HeatingWay::Central && meaning.way != HeatingWay::Local)) return {};
  return AnsiString{meaning.way == HeatingWay::Central ? '2' : '3', fuel};
}

}  // namespace

AnsiString PriceIndexHeatingCode(std::uint32_t heating, std::uint32_t methodologyGroup) {
  // The cost method offers each methodology group its own heating list with its own values:
  // group 1 the detailed list, group 3 the list by fuel, the others the banks' list.
  const HeatingList list = methodologyGroup == 1   ? HeatingList::C
                           : methodologyGroup == 3 ? HeatingList::D
                                                   : HeatingList::E;
  const std::optional<HeatingMeaning> meaning = HeatingMeaningOf(list, heating);
  return meaning ? PriceIndexHeatingCodeOf(*meaning) : AnsiString();
}

AnsiString PriceIndexStateCode(std::uint8_t state) {
  // States 0 to 4 become "1" to "5".
  return state <= 4 ? AnsiString(1, char('1' + state)) : AnsiString();
}

std::int64_t PriceIndexFloor(std::uint32_t floor) {
  // 100 gives 0 and 103 gives -3; the cast to a signed type comes before the subtraction, which
  // would wrap otherwise. The caller sorts out the empty value first, as it would be converted
  // like a number.
  return floor >= 100 ? 100 - std::int64_t(floor) : std::int64_t(floor);
}

AnsiString PriceIndexLayout(std::uint32_t rooms, std::uint32_t kitchens, std::uint32_t kitchenettes) {
  if (rooms == 0) return {};
  // A kitchen outranks a kitchenette and its count does not show: 3 rooms with 2 kitchens give
  // "3+1".
  const char* kitchen = kitchens > 0 ? "1" : (kitchenettes > 0 ? "kk" : "0");
  return std::to_string(rooms) + "+" + kitchen;
}

PriceIndexUnitAreas SumPriceIndexUnitAreas(TKXList* rows) {
  PriceIndexUnitAreas areas;
  ForEachRecord(rows, [&areas](TKXDataObject* row) {
    const long double value = row->GetExpression("Plocha").Evaluate();
    // One NaN would turn the whole sum into NaN, so a row without a computable area is left out.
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
  // With the colon among the separators, "C:b.pos" gives "b.pos" as well.
  const auto separator = path.find_last_of("\\/:");
  return separator == AnsiString::npos ? path : path.substr(separator + 1);
}
