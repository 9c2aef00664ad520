/*
 * Turns a measure code into the label, unit and price unit that go with a quantity. The code space
 * has two parts: codes below kUrsFileUnitCodes index the fixed table here, and codes from there
 * upward index the unit texts one catalogue holds in items_. Only QuantityUnit reads items_; the
 * other two functions give such codes one general text. A failed lookup gives an empty string, not
 * null.
 */
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstddef>
#include <iterator>

namespace {

// The compiled-in measures by code: label, unit and price unit.
struct UrsMeasure {
  // Carries its own colon; a few rows, such as "Plocha", have none.
  const char* label;
  // Empty for some counts, such as "Počet strávníků:", whose price unit is then the bare "Kč".
  const char* unit;
  // Written out in full because it can't be derived from unit: "bytů" goes with "Kč/byt", "lůžek"
  // with "Kč/lůžko".
  const char* priceUnit;
};

// A row's position is its code, so inserting, removing or sorting rows changes what the later
// codes mean. Code 0 is "Prostor:" and code 17 is "Plocha" in m2. Rows at positions from
// kUrsFileUnitCodes upward would not be reached, because the functions below branch on that limit
// first.
constexpr UrsMeasure kUrsMeasures[] = {
    {"Prostor:", "m3", "Kč/m3"_cp},
    {"Obestavěný prostor:"_cp, "m3", "Kč/m3"_cp},
    {"Obestavěný prostor UP:"_cp, "m3", "Kč/m3"_cp},
    {"Objem vnitřku van:"_cp, "m3", "Kč/m3"_cp},
    {"Objem vodojemu:", "m3", "Kč/m3"_cp},
    {"Objem nádrže:"_cp, "m3", "Kč/m3"_cp},
    {"Objem hráze:"_cp, "m3", "Kč/m3"_cp},
    {"Užitný prostor:"_cp, "m3", "Kč/m3"_cp},
    {"Užitný objem:"_cp, "m3", "Kč/m3"_cp},
    {"Objem zdiva:", "m3", "Kč/m3"_cp},
    {"Objem aktivační a dosazovací části:"_cp, "m3", "Kč/m3"_cp},
    {"Kapacita nádrží:"_cp, "m3", "Kč/m3"_cp},
    {"Kapacita seníku:"_cp, "m3", "Kč/m3"_cp},
    {"Kapacita jímky:"_cp, "m3", "Kč/m3"_cp},
    {"Kapacita žlabu:"_cp, "m3", "Kč/m3"_cp},
    {"Kapacita hnojiště:"_cp, "m3", "Kč/m3"_cp},
    {"Bezpečnostní rezerva:"_cp, "m3", "Kč/m3"_cp},
    {"Plocha", "m2", "Kč/m2"_cp},
    {"Zastavěná plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Zpevněná plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Podlahová plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Prodejní plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Půdorysná plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Provozní plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha mostovky:", "m2", "Kč/m2"_cp},
    {"Užitková plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Užitková plocha bytu:"_cp, "m2", "Kč/m2"_cp},
    {"Hrací plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Účelová plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha kal. polí:"_cp, "m2", "Kč/m2"_cp},
    {"Upravená plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Čistá užitná plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha hlavních místností:"_cp, "m2", "Kč/m2"_cp},
    {"Obytná plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha tělocvičen:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha restaurace:", "m2", "Kč/m2"_cp},
    {"Plocha stěny:"_cp, "m2", "Kč/m2"_cp},
    {"Skladová plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha území:"_cp, "m2", "Kč/m2"_cp},
    {"Ozvučená hrací plocha:"_cp, "m2", "Kč/m2"_cp},
    {"Plocha komunikace:", "m2", "Kč/m2"_cp},
    {"Komunikace, plocha:", "m2", "Kč/m2"_cp},
    {"plocha chodníků"_cp, "m2", "Kč/m2"_cp},
    {"Osvětlovací zařízení"_cp, "m2", "Kč/m2"_cp},
    {"Délka oplocení:"_cp, "m", "Kč/m"_cp},
    {"Délka trasy:"_cp, "m", "Kč/m"_cp},
    {"Délka komunikace:"_cp, "m", "Kč/m"_cp},
    {"Délka chodníku:"_cp, "m", "Kč/m"_cp},
    {"Délka hráze:"_cp, "m", "Kč/m"_cp},
    {"Délka protlaku:"_cp, "m", "Kč/m"_cp},
    {"Délka mostu:"_cp, "m", "Kč/m"_cp},
    {"Délka dráhy:"_cp, "m", "Kč/m"_cp},
    {"Délka kabelu:"_cp, "m", "Kč/m"_cp},
    {"Délka úpravy:"_cp, "m", "Kč/m"_cp},
    {"Délka objektu:"_cp, "m", "Kč/m"_cp},
    {"Délka:"_cp, "m", "Kč/m"_cp},
    {"Hloubka studny:", "m", "Kč/m"_cp},
    {"Výška komínu:"_cp, "m", "Kč/m"_cp},
    {"Počet ekvivalentních obyvatel:"_cp, "obyv.", "Kč/obyv."_cp},
    {"Počet bytových jednotek:"_cp, "bytů"_cp, "Kč/byt"_cp},
    {"Počet žáků:"_cp, "žáků"_cp, "Kč/žáka"_cp},
    {"Počet strávníků:"_cp, "", "Kč"_cp},
    {"Počet zaměstnanců:"_cp, "", "Kč"_cp},
    {"Počet lůžek:"_cp, "lůžek"_cp, "Kč/lůžko"_cp},
    {"Počet lékařských pracovišť:"_cp, "", "Kč"_cp},
    {"Počet míst v sále:"_cp, "míst"_cp, "Kč/místo"_cp},
    {"Počet míst u stolu:"_cp, "míst"_cp, "Kč/místo"_cp},
    {"Počet garáží:"_cp, "garáží"_cp, "Kč/garáž"_cp},
    {"Počet stání:"_cp, "stání"_cp, "Kč/stání"_cp},
    {"Počet pracovních míst:"_cp, "míst"_cp, "Kč/místo"_cp},
    {"Počet jídel:"_cp, "jídel"_cp, "Kč/jídlo"_cp},
    {"Počet ustajených míst:"_cp, "míst"_cp, "Kč/místo"_cp},
    {"Počet stožárů:"_cp, "", "Kč"_cp},
    {"Denní frekvence osob:"_cp, "osob", "Kč/osobu"_cp},
    {"Denní kapacita návštěvníků:"_cp, "", "Kč"_cp},
    {"Kapacita skladu:", "l", "Kč/l"_cp},
    {"Délka drenáží:"_cp, "m", "Kč/m"_cp},
    {"Odvodněné plochy:"_cp, "ha", "Kč/ha"_cp},
    {"Kapacita školy v žácích:"_cp, "", "Kč"_cp},
};

}  // namespace

const char* TURS::QuantityLabel(std::uint8_t code) {
  if (code >= kUrsFileUnitCodes) return "Množství:"_cp;
  // The size check covers codes that lie past the last row but still below kUrsFileUnitCodes.
  return code < std::size(kUrsMeasures) ? kUrsMeasures[code].label : "";
}

// The catalogue matters only for codes from kUrsFileUnitCodes upward; for lower codes it is
// ignored, even when out of range.
const char* TURS::QuantityUnit(std::uint8_t catalogue, std::uint8_t code) const {
  if (code < kUrsFileUnitCodes) return code < std::size(kUrsMeasures) ? kUrsMeasures[code].unit : "";
  if (catalogue >= items_.size()) return "";
  const std::vector<AnsiString>& units = items_[catalogue].units;
  // Can't wrap below zero, because smaller codes have returned above; code kUrsFileUnitCodes
  // itself gives index 0, the catalogue's first unit.
  const std::size_t unit = code - kUrsFileUnitCodes;
  // The pointer refers to the string stored in items_, so it must not be kept across a change to
  // that catalogue's units.
  return unit < units.size() ? units[unit].c_str() : "";
}

// Takes no catalogue, so a code from kUrsFileUnitCodes upward can't name its unit and gets the
// bare currency.
const char* TURS::PriceUnit(std::uint8_t code) {
  if (code >= kUrsFileUnitCodes) return "Kč"_cp;
  return code < std::size(kUrsMeasures) ? kUrsMeasures[code].priceUnit : "";
}
