/*
 * Works out a municipality's base land price and writes it, with the address lines and place
 * names, into a report record. The municipality code may first replace the price class. The class
 * that results picks a table row, which gives the letter, the coefficient and whether a price is
 * computed from the population. The tables are constant and nothing is kept here between calls.
 */
#include "report/data/PropertyInformation.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

struct NamedMunicipalityClass {
  std::uint32_t municipalityCode;
  std::int8_t priceClass;
};

// A class has to fit a signed byte, so 127 is the highest that can be entered; the compiler
// rejects a larger constant inside these braces.
constexpr NamedMunicipalityClass kNamedMunicipalityClasses[] = {
    {599051, 102}, {507016, 102}, {585599, 103}, {575500, 103}, {567451, 104}, {567639, 104},
    {567256, 104}, {599069, 104}, {580031, 107}, {563099, 107}, {561860, 107},
};

// Where priced is false, the price stays 0 whatever the population.
struct PriceClassRow {
  std::int8_t priceClass;
  char letter;
  bool priced;
  double coefficient;
};

// Several classes may share a letter and still differ in price: 41, 51, 61 and 104 all give h, but
// 104 has neither price nor coefficient. Rows are therefore found by class, not by letter.
constexpr PriceClassRow kPriceClassRows[] = {
    {1, 'a', false, 0.0},  {11, 'b', true, 4.0},   {2, 'c', false, 0.0},  {21, 'd', true, 3.5},
    {102, 'd', false, 0.0}, {3, 'e', false, 0.0},  {31, 'f', true, 3.0},  {103, 'f', false, 0.0},
    {4, 'g', false, 0.0},  {5, 'g', false, 0.0},   {6, 'g', false, 0.0},  {41, 'h', true, 2.5},
    {51, 'h', true, 2.5},  {61, 'h', true, 2.5},   {104, 'h', false, 0.0}, {7, 'i', false, 0.0},
    {71, 'j', true, 2.0},  {107, 'j', false, 0.0},
};

// Any class the table lacks. A class the lexicon does not know is not one of them.
constexpr PriceClassRow kOtherPriceClass = {0, 'k', true, 0.0};

constexpr const char* kBaseLandPriceText = "Základní cena"_cp;

const PriceClassRow& PriceClassRowOf(std::int8_t priceClass) {
  for (const PriceClassRow& row : kPriceClassRows)
    if (row.priceClass == priceClass) return row;
  return kOtherPriceClass;
}

}  // namespace

// The named municipalities win even over an unknown class: code 599051 gives 102 whatever class is
// passed in.
std::int8_t EffectivePriceClass(std::int8_t priceClass, std::uint32_t municipalityCode) {
  for (const NamedMunicipalityClass& named : kNamedMunicipalityClasses)
    if (named.municipalityCode == municipalityCode) return named.priceClass;
  return priceClass;
}

BaseLandPrice ComputeBaseLandPrice(std::int8_t priceClass, std::uint32_t municipalityCode,
                                   std::uint32_t population) {
  const std::int8_t effective = EffectivePriceClass(priceClass, municipalityCode);
  BaseLandPrice result;
  // The unknown class has to be caught before the row look-up, which answers a class it lacks with
  // the letter k.
  if (effective == kPriceClassUnknown) {
    result.text = kBaseLandPriceText;
    result.price = KX_NaN;
    result.coefficient = KX_NaN;
    return result;
  }
  const PriceClassRow& row = PriceClassRowOf(effective);
  // Fewer than 1000 inhabitants count as 1000, which also keeps the difference below from going
  // negative. A population of 500 gives 35, one of 3000 gives 35 + 2000 x 0.007414 = 49.828.
  const double counted = double(std::max<std::uint32_t>(population, 1000));
  result.text = AnsiString(kBaseLandPriceText) + " podle §28 odst. 1 písm. "_cp + row.letter + ")";
  // An unpriced row leaves the price at the 0.0 the struct starts with. An unknown population
  // empties the price only; the letter and coefficient still hold.
  if (row.priced) result.price = IsKnownPopulation(population) ? 35 + (counted - 1000) * 0.007414 : KX_NaN;
  result.coefficient = row.coefficient;
  return result;
}

std::unique_ptr<TKXDataClassObject> TypedPropertyAddress(TKXDataObject& root, TKXDataObject* objectsMethod) {
  return AppraisedAddressRecord(root.GetDataObject("Listy vlastnictvi"), root.GetDataObject("Titulni strana"),
                                objectsMethod);
}

void FillPropertyInformation(TKXDataObject& described, TKXDataObject* address, const MunicipalityFacts& facts,
                             TKXDataObject& record) {
  const PropertyAddressLines lines = AddressLinesOf(address);
  record.SetString("Nem ulice", lines.street);
  record.SetString("Nem mesto", lines.postal);
  record.SetString("Region txt", facts.region);
  record.SetString("Okres txt", facts.district);
  record.SetString("Obec txt", facts.municipality);
  record.SetString("KU txt", facts.cadastralArea);
  const BaseLandPrice base = ComputeBaseLandPrice(facts.priceClass, facts.municipalityCode, facts.population);
  record.SetString("ZC text", base.text);
  record.SetDouble("ZC cena", base.price);
  record.SetDouble("ZC koef", base.coefficient);
  // The presence test comes first because the described record need not carry the item. Without
  // the flag, or with it false, "UCena SPoz" is not written at all; with it, a "Cena SPoz" of 1000
  // gives 650.
  if (described.HasItem("Is satelit", dtBool) && described.GetBool("Is satelit"))
    record.SetDouble("UCena SPoz", RoundTo2Decimals(0.65 * described.GetDouble("Cena SPoz")));
}
