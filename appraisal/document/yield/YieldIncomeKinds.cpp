/*
 * Maps an area code to an income kind by testing number ranges from the top down: space ids, then
 * import codes, then area types. The order matters, as each later test relies on the higher ranges
 * being gone.
 */
#include "appraisal/document/yield/YieldIncomeKinds.h"

namespace {

constexpr std::uint32_t kIncomeResidential = 0;
constexpr std::uint32_t kIncomeOffice = 1;
constexpr std::uint32_t kIncomeStorage = 2;
constexpr std::uint32_t kIncomeOperations = 3;
constexpr std::uint32_t kIncomeProduction = 4;
constexpr std::uint32_t kIncomeOther = 5;

constexpr std::uint32_t kFirstImportCode = 100;
constexpr std::uint32_t kNonLettableCode = 106;
constexpr std::uint32_t kFirstSpaceId = 1000;
constexpr std::uint32_t kNonLettableSpace = 9900;

// The residential area types of a room line: the kinds 0 to 11 and the residential twins of
// garage, terrace and illegal rooms; the non-residential twins are 12 to 23, 25, 27 and 29.
bool IncomeKindsResidentialAreaType(std::uint32_t areaType) {
  return areaType <= 11 || areaType == 24 || areaType == 26 || areaType == 28;
}

std::optional<std::uint32_t> IncomeKindOfSpaceCategory(std::uint32_t category) {
  switch (category) {
    case 1300: return kIncomeResidential;
    case 1000: case 1100: return kIncomeOffice;
    case 1200: return kIncomeStorage;
    case 1900: return kIncomeOperations;
    case 1400: return kIncomeProduction;
    case kNonLettableSpace: return std::nullopt;
    // Takes in 1500 to 1800 as well as categories not listed here.
    default: return kIncomeOther;
  }
}

}  // namespace

std::optional<std::uint32_t> YieldIncomeKindOfArea(std::uint32_t areaKind) {
  // For 1234 the remainder 34 is taken off, leaving 1200, which is storage. 9950 becomes 9900 and
  // gives no kind.
  if (areaKind >= kFirstSpaceId) return IncomeKindOfSpaceCategory(areaKind - areaKind % 100);
  if (areaKind == kNonLettableCode) return std::nullopt;
  // Code 103 gives 3, so the kinds 0 to 5 must keep the order of the import codes.
  if (areaKind >= kFirstImportCode && areaKind < kNonLettableCode) return areaKind - kFirstImportCode;
  // Only 107 to 999 get this far.
  if (areaKind >= kFirstImportCode) return kIncomeOther;
  return IncomeKindsResidentialAreaType(areaKind) ? kIncomeResidential : kIncomeOther;
}
