#include "appraisal/identification/deeds/LexiconFill.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

// The trend looks two years back from the day the latest figure was counted for. 730 days from
// 31 December reach the 31 December two years before, or the 1 January after it across a leap
// day: the figure of two years before was counted for that day or the day before it. An older
// figure found there means that one was withheld, and comparing with it would span three years.
constexpr LONG kTrendDays = 730;

constexpr char kDistrictDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

AnsiString LexiconPostcode(TCOMILexikonT& lexikon) {
  const DWORD code = lexikon.get_PSC();
  return code == 0 ? AnsiString() : AnsiString(std::to_string(code));
}

bool IsKnownPopulation(DWORD population) { return population != 0 && population != kEmptyDword; }

void ClearPopulation(TKXDataObject& place) {
  for (const char* item : {"Pocet obyvatel", "Demograficky vyvoj"}) place.SetDword(item, kEmptyDword);
  place.SetString("Demograficky vyvoj txt", "");
}

DWORD LexiconPopulation(TCOMILexikonT& lexikon) {
  const DWORD population = lexikon.get_PocetObyvatel();
  return IsKnownPopulation(population) ? population : kEmptyDword;
}

DWORD PopulationTwoYearsBefore(TCOMILexikonT& lexikon) {
  const LONG counted = lexikon.get_DatumPoctuObyvatel();
  if (counted == 0) return kEmptyDword;
  const LONG today = lexikon.get_Datum();
  lexikon.SelectDate(counted - kTrendDays);
  const bool twoYearsApart = lexikon.get_DatumPoctuObyvatel() >= counted - kTrendDays - 1;
  const DWORD past = twoYearsApart ? LexiconPopulation(lexikon) : kEmptyDword;
  lexikon.SelectDate(today);
  return past;
}

AnsiString KrajCode(BYTE kraj) {
  if (kraj == 0 || kraj == kEmptyByte) return AnsiString();
  const unsigned statistical = kraj == 11 || kraj == 21 || kraj == 81 ? kraj - 1u : kraj;
  return "CZ0" + std::to_string(statistical);
}

AnsiString OkresCode(BYTE kraj, BYTE okres) {
  AnsiString code = KrajCode(kraj);
  if (!code.empty() && okres < sizeof kDistrictDigits - 1) code += kDistrictDigits[okres];
  return code;
}

PopulationTrend PopulationTrendOf(DWORD current, DWORD twoYearsBefore) {
  if (!IsKnownPopulation(current) || !IsKnownPopulation(twoYearsBefore)) return {kEmptyDword, ""};
  const double change = (double(current) - double(twoYearsBefore)) * 100.0 / double(current);
  if (change >= 2) return {2, "růst"_cp};
  if (change > -2) return {1, "stagnace"};
  return {0, "pokles"};
}

double FillLvMunicipalityData(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU) {
  lexikon.SelectKU(kodKU);
  if (!lexikon.get_ValidData()) return 0;

  const BYTE kraj = lexikon.get_KodKraje();
  const BYTE okres = lexikon.get_KodOkresu();
  const DWORD obec = lexikon.get_KodObce();
  record.SetByte("Kraj", kraj);
  record.SetByte("Okres", okres);
  record.SetDword("Obec", obec);
  record.SetDword("KU", kodKU);
  record.SetString("Kraj code", KrajCode(kraj));
  record.SetString("Okres code", OkresCode(kraj, okres));
  record.SetDword("Obec code", obec);
  record.SetString("KU TXT", lexikon.get_NazevKU());
  record.SetString("Kraj TXT", lexikon.get_NazevKraje());
  record.SetString("Okres TXT", lexikon.get_NazevOkresu());
  record.SetString("Obec TXT", lexikon.get_NazevObce());

  const DWORD current = LexiconPopulation(lexikon);
  record.SetDword("Pocet obyvatel", current);
  const PopulationTrend trend = PopulationTrendOf(current, PopulationTwoYearsBefore(lexikon));
  record.SetDword("Demograficky vyvoj", trend.code);
  record.SetString("Demograficky vyvoj txt", trend.text);

  return lexikon.get_PrumCenaZem();
}
