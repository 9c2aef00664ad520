/*
 * Keeps one process-wide map from soil code to stored integer value, filled by an explicit load or
 * by the first lookup. Lookups, the row count and the final step of a load take the same mutex,
 * and values are scaled only when they are handed out.
 */
#include "appraisal/methods/comparison/agricultural/HrreTable.h"

#include <mutex>
#include <optional>
#include <unordered_map>

#include "appraisal/methods/comparison/agricultural/LandTableFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Codes and values as the decree's table can hold them, with room to spare.
constexpr std::int32_t kHrreLowestCode = 1;
constexpr std::int32_t kHrreHighestCode = 99999;
constexpr std::int32_t kHrreValueBound = 9999999;

using HrreRows = std::unordered_map<std::int32_t, std::int32_t>;

std::mutex hrreMutex;
std::optional<HrreRows>& LoadedHrre() {
  static std::optional<HrreRows> rows;
  return rows;
}

HrreRows ReadHrreRows(const AnsiString& path) {
  HrreRows rows;
  ReadLandTableFile(path, "Soubor tabulky HRRE", [&rows](const std::vector<std::string_view>& fields) {
    std::int32_t code = 0;
    std::int32_t value = 0;
    // The emplace comes last, so only a fully parsed row enters the map; its second member is
    // false for a repeated code, which makes a duplicate a format error.
    return fields.size() == 2 && ParseLandInteger(fields[0], kHrreLowestCode, kHrreHighestCode, code) &&
           ParseLandInteger(fields[1], -kHrreValueBound, kHrreValueBound, value) && rows.emplace(code, value).second;
  });
  return rows;
}

// The caller must hold hrreMutex and keep it while using the reference. A failed first read leaves
// the optional empty, so a later call tries again.
const HrreRows& HrreRowsInUse() {
  if (!LoadedHrre()) LoadedHrre() = ReadHrreRows(HrreTableFile());
  return *LoadedHrre();
}

}  // namespace

AnsiString HrreTableFile() { return LandTableFilePath("pozemky/hrre.tsv"); }

void LoadHrreTable(const AnsiString& path) {
  HrreRows rows = ReadHrreRows(path);
  std::lock_guard lock(hrreMutex);
  LoadedHrre() = std::move(rows);
}

std::size_t HrreTableRowCount() {
  std::lock_guard lock(hrreMutex);
  return HrreRowsInUse().size();
}

double HrreForBpej(std::int32_t bpej) {
  std::lock_guard lock(hrreMutex);
  const HrreRows& rows = HrreRowsInUse();
  const auto found = rows.find(bpej);
  // A stored 123456 gives 1.23456. Since a stored 0 also gives 0, HrreTableHolds is what tells a
  // missing code from a zero value.
  return found == rows.end() ? 0.0 : found->second * 0.00001;
}

bool HrreTableHolds(std::int32_t bpej) {
  std::lock_guard lock(hrreMutex);
  return HrreRowsInUse().count(bpej) != 0;
}
