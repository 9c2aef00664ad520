/*
 * Answers forest land prices from a table held once for the whole process and filled either by an
 * explicit load or by the first lookup. A file row passes through the row reader into a
 * per-species slot chosen by age, and a lookup derives its slot by the same division by ten. One
 * mutex guards the shared tables, and lookups validate species, age and site class before any
 * indexing. Parsing finishes before the shared tables are assigned, so a failed read never leaves
 * them half filled.
 */
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <vector>

#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/comparison/agricultural/LandTableFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

const ForestSpecies ForestSpeciesTable[kForestSpeciesCount] = {
    {"smrk", 120, 8}, {"jedle", 120, 8},   {"borovice", 120, 8}, {"modřín"_cp, 120, 8},
    {"buk", 140, 8},  {"dub", 160, 8},     {"akát"_cp, 80, 8},   {"topol", 50, 8},
    {"osika", 80, 3}, {"bříza"_cp, 80, 3}, {"olše"_cp, 80, 5},   {"jasan", 120, 3},
};

namespace {

constexpr std::int32_t kForestValueBound = 99999999;

// One species' rows of ages 0, 10, ... its maximum, each with a value per site class; a row
// the file did not give is absent.
struct ForestSpeciesPrices {
  std::vector<std::optional<std::vector<std::int32_t>>> rows;
};
using ForestPriceTables = std::array<ForestSpeciesPrices, kForestSpeciesCount>;

std::mutex forestMutex;
// An empty optional means that nothing has been read yet, which differs from a file that was read
// and held no rows. Access it only with forestMutex held.
std::optional<ForestPriceTables>& LoadedForestPrices() {
  static std::optional<ForestPriceTables> tables;
  return tables;
}

bool ReadForestRow(ForestPriceTables& tables, const std::vector<std::string_view>& fields) {
  std::int32_t species = 0;
  std::int32_t age = 0;
  if (fields.size() < 3 || !ParseLandInteger(fields[0], 1, kForestSpeciesCount, species)) return false;
  const ForestSpecies& known = ForestSpeciesTable[species - 1];
  // The age must be a multiple of ten within the species' maximum, and the field count must match
  // exactly: "smrk" with 8 site classes needs 2 + 8 = 10 fields.
  if (!ParseLandInteger(fields[1], 0, known.maxAge, age) || age % 10 != 0 ||
      fields.size() != std::size_t(2 + known.siteClasses))
    return false;
  std::optional<std::vector<std::int32_t>>& row = tables[species - 1].rows[std::size_t(age / 10)];
  // A second row for the same species and age is refused, not allowed to overwrite the first.
  if (row) return false;
  std::vector<std::int32_t> values(known.siteClasses);
  for (std::size_t k = 0; k < values.size(); ++k)
    if (!ParseLandInteger(fields[2 + k], -kForestValueBound, kForestValueBound, values[k])) return false;
  // Stored only after all values have parsed, so a present row has a value for each site class of
  // its species.
  row = std::move(values);
  return true;
}

ForestPriceTables ReadForestPrices(const AnsiString& path) {
  ForestPriceTables tables;
  // Sizes the slots before any row arrives, because the row reader indexes them directly: a
  // maximum age of 120 gives 120 / 10 + 1 = 13 slots, for ages 0 to 120.
  for (std::size_t s = 0; s < kForestSpeciesCount; ++s) tables[s].rows.resize(ForestSpeciesTable[s].maxAge / 10 + 1);
  ReadLandTableFile(path, "Soubor cen lesů"_cp,
                    [&tables](const std::vector<std::string_view>& fields) { return ReadForestRow(tables, fields); });
  return tables;
}

// The row of a known species at the age (taken down to its ten years, at most the species'
// maximum), the shipped file read at the first call; the caller holds the lock.
const std::optional<std::vector<std::int32_t>>& ForestRowInUse(std::uint8_t species, std::uint16_t age) {
  // If the read throws, the optional stays empty and the next lookup tries the file again.
  if (!LoadedForestPrices()) LoadedForestPrices() = ReadForestPrices(ForestPriceFile());
  const ForestSpecies& known = ForestSpeciesTable[species - 1];
  // For "smrk", age 47 gives slot 4 and age 200 is capped to 120, slot 12. The species must
  // already be checked, since species - 1 is used as an index.
  return (*LoadedForestPrices())[species - 1].rows[std::min(age, known.maxAge) / 10];
}

}  // namespace

const char* ForestSpeciesName(std::uint8_t species) {
  return species >= 1 && species <= kForestSpeciesCount ? ForestSpeciesTable[species - 1].name : "";
}

AnsiString ForestPriceFile() { return LandTableFilePath("pozemky/les.tsv"); }

void LoadForestPrices(const AnsiString& path) {
  // Reads outside the lock, so lookups are not held up by the file and an exception leaves the
  // tables in use alone.
  ForestPriceTables tables = ReadForestPrices(path);
  std::lock_guard lock(forestMutex);
  LoadedForestPrices() = std::move(tables);
}

bool ForestRowExpected(std::uint8_t species, std::uint16_t age, std::uint8_t siteClass) {
  // An empty age has to be refused here, because ForestRowInUse would treat it as an ordinary
  // number and cap it.
  if (species < 1 || species > kForestSpeciesCount || age == kEmptyWord) return false;
  return siteClass >= 1 && siteClass <= ForestSpeciesTable[species - 1].siteClasses;
}

double ForestUnitPrice(std::uint8_t species, std::uint16_t age, std::uint8_t siteClass) {
  if (!ForestRowExpected(species, age, siteClass)) return 0;
  std::lock_guard lock(forestMutex);
  // The reference points into the shared tables, which a load may replace, so it must not outlive
  // the lock.
  const auto& row = ForestRowInUse(species, age);
  return row ? (*row)[siteClass - 1] * 0.0001 : 0.0;
}

bool ForestPriceRowFound(std::uint8_t species, std::uint16_t age, std::uint8_t siteClass) {
  if (!ForestRowExpected(species, age, siteClass)) return false;
  std::lock_guard lock(forestMutex);
  return ForestRowInUse(species, age).has_value();
}
