/*
 * Translates the program's codes into the bank's numbers, file name codes and appraisal code. Most
 * functions are pure lookups or bit conversions on the value passed in; only the appraisal code
 * taken from the root data also reads the bank options. The lookup tables are constant, and the
 * search in the property types relies on their order.
 */
#include "services/banks/lb/ZaziCodes.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Program code, bank code; sorted by the program code.
constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 48> zaziPropertyTypes = {{
    {11, 0},   {12, 1},   {21, 2},   {22, 2},   {31, 7},   {32, 4},   {33, 5},   {34, 7},   {35, 6},   {36, 7},
    {41, 21},  {42, 22},  {43, 23},  {51, 24},  {52, 25},  {53, 26},  {61, 8},   {71, 27},  {72, 28},  {84, 9},
    {91, 32},  {92, 36},  {111, 45}, {112, 46}, {113, 47}, {114, 48}, {115, 49}, {116, 50}, {131, 37}, {132, 38},
    {133, 39}, {134, 39}, {135, 40}, {136, 41}, {137, 42}, {138, 43}, {139, 44}, {141, 17}, {142, 18}, {143, 19},
    {144, 20}, {151, 10}, {152, 11}, {153, 12}, {161, 13}, {162, 14}, {163, 15}, {164, 16},
}};

// The file names' codes of the property groups 0 to 19.
constexpr std::array<const char*, 20> lbPropertyGroupCodes = {
    "",   "RD",  "BYT", "NB",  "OIR", "JS",  "PV", "JS", "GRP", "PBB",
    "",   "HAL", "ARL", "SOV", "SUR", "PV",  "PO", "OST", "OST", "OST",
};

// Bank bit, and the program bits that set it.
struct ZaziConnectionBit {
  std::uint32_t bank;
  std::uint32_t program;
};

// The first four bank bits can each be set by either of two program bits. The rows may stand in
// any order, as their results are joined with OR.
constexpr ZaziConnectionBit zaziConnectionBits[] = {
    {0x02, 0x0001 | 0x0400}, {0x04, 0x0002 | 0x0800}, {0x08, 0x0004 | 0x1000},
    {0x01, 0x0008 | 0x2000}, {0x10, 0x0010},          {0x20, 0x0020},
};

AnsiString ZaziTwoDigitYear(const AnsiString& date) {
  if (date.empty()) return AnsiString();
  TKXDateTime reader;
  if (!reader.DateFromString(TKXString(date), edfAny)) return AnsiString();
  // Room for two digits and the terminating zero; the remainder stays below 100, so it fits. The
  // year 2005 gives "05".
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02u", unsigned(reader.DecodeDate().year % 100));
  return AnsiString(digits);
}

}  // namespace

// The binary search needs the table sorted by program code. Code 35 finds its row and gives 6;
// code 37 stops at the row of 41, does not match, and comes back as 37.
std::uint16_t ZaziPropertyTypeCode(std::uint16_t programCode) {
  const auto found = std::lower_bound(zaziPropertyTypes.begin(), zaziPropertyTypes.end(), programCode,
                                      [](const auto& row, std::uint16_t code) { return row.first < code; });
  return found != zaziPropertyTypes.end() && found->first == programCode ? found->second : programCode;
}

std::uint16_t ZaziValuationTypeCode(std::uint8_t buildingState) {
  switch (buildingState) {
    case 1:
    case 3:
      return 0;
    case 2:
      return 1;
    case 4:
    case 5:
      return 2;
    default:
      return buildingState;
  }
}

std::uint32_t ZaziVicinityCode(std::uint8_t situation) {
  std::uint32_t code = 1;
  // The lowest set bit wins: 0x18 gives 2, from bit 0x08. The bits 0x01 and 0x02 are not looked
  // at, so 0x03 gives the empty dword.
  for (std::uint8_t bit = 0x04; bit <= 0x20; bit <<= 1, ++code)
    if (situation & bit) return code;
  return kEmptyDword;
}

// For example 0x0408 gives 0x03: 0x0400 sets 0x02 and 0x0008 sets 0x01. Bits outside the table are
// ignored, and no connection gives 0, not the empty dword.
std::uint32_t ZaziConnectionCode(std::uint32_t connections) {
  std::uint32_t code = 0;
  for (const ZaziConnectionBit& bit : zaziConnectionBits)
    if (connections & bit.program) code |= bit.bank;
  return code;
}

std::uint32_t ZaziReconstructionCode(std::uint32_t flags) {
  if (is_NaN(flags)) return kEmptyDword;
  std::uint32_t code = 0;
  // Doubling moves the higher flags up too, but only when bit 0x1 is set: 0x1 gives 2, 0x2 gives
  // 1, 0x3 gives 6 and then 7, 0x5 gives 10, while 0x4 alone gives 0.
  if (flags & 0x1) code = flags * 2;
  if (flags & 0x2) code |= 0x1;
  return code;
}

// The caller names the empty value because a narrower code, once widened, need not hold the empty
// dword when it is unset.
std::uint32_t ZaziCountedFromOne(std::uint32_t code, std::uint32_t emptyCode) {
  return code == emptyCode ? kEmptyDword : code + 1;
}

const char* ZaziUnitLayoutText(std::uint32_t code) {
  const SelItem* item = FindSelItem(code, FlatLayoutItems());
  return item ? item->text : nullptr;
}

const char* LbPropertyTypeCode(std::uint16_t propertyType) {
  const std::uint32_t group = PropertyTypeGroup(std::int16_t(propertyType));
  // The bounds test comes before the access, so a group of 20 or more gives the empty text.
  return group < lbPropertyGroupCodes.size() ? lbPropertyGroupCodes[group] : "";
}

AnsiString LbAppraisalCode(const AnsiString& personalNumber, const AnsiString& date, const AnsiString& number,
                           char separator) {
  // Both separators stay even when a part is empty: 123, a date in 2024, number 17 and '/' give
  // "123/24/17", and an unreadable date gives "123//17".
  return personalNumber + separator + ZaziTwoDigitYear(date) + separator + number;
}

AnsiString LbAppraisalCode(TKXDataObject& root, char separator) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  const AnsiString personal = banks ? AnsiString(banks->GetString("ZAZI.Osobni cislo")) : AnsiString();
  return LbAppraisalCode(personal, root.GetString("Titulni strana.Datum vyhotoveni"),
                         root.GetString("Titulni strana.Cislo odhadu"), separator);
}
