/*
 * Reads typed values out of a parsed JSON object or array by member name. Each getter looks the
 * name up with Find, checks the item's type and answers a fixed fallback when the member is
 * missing or of another type, so callers need not test first. Array getters go through
 * FindArrayElement, where a bad index raises instead. Nested objects are handed out as pointers to
 * what the item holds, not as copies.
 */
#include "core/export/KXJSON.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace {

// Truncated toward zero; -1 (no value) for NaN and for values no 32-bit integer holds.
int TruncatedInt(double value) {
  // NaN needs its own test, since both range comparisons below are false for it.
  if (std::isnan(value)) return -1;
  const double whole = std::trunc(value);
  // The range is tested after truncation, so 2147483647.9 still gives 2147483647, while infinities
  // and 2147483648 give -1. A stored -1 looks the same as no value.
  if (whole < double(INT32_MIN) || whole > double(INT32_MAX)) return -1;
  return int(whole);
}

// Days since 30 December 1899 of the date in the first ten characters ("yyyy-mm-dd",
// separators not examined); 0 when there is no valid date.
double DateOfText(const AnsiString& text) {
  if (text.size() < 10) return 0;
  int year = 0, month = 0, day = 0;
  if (!TryStrToInt(text.substr(0, 4), year) || !TryStrToInt(text.substr(5, 2), month) ||
      !TryStrToInt(text.substr(8, 2), day))
    return 0;
  // Negative numbers must be refused before the casts to unsigned below.
  if (year < 1 || month < 1 || month > 12 || day < 1) return 0;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                            std::chrono::day(unsigned(day))};
  // Refuses days that the month lacks, such as 30 February.
  if (!date.ok()) return 0;
  constexpr sys_days kEpoch = std::chrono::year(1899) / December / 30;
  // "1900-01-01" gives 2; earlier dates than the epoch are negative, and the epoch itself gives 0,
  // like an invalid date.
  return double((sys_days(date) - kEpoch).count());
}

}  // namespace

TKXJSON::TKXJSON(std::uint8_t mode) : Mode(mode) {}

TKXJSON::~TKXJSON() = default;

// A negative index turns into a huge unsigned one, so at() raises for it as well.
TKXJSONItem* TKXJSON::GetItem(int index) { return &Items.at(std::size_t(index)); }

const TKXJSONItem* TKXJSON::GetItem(int index) const { return &Items.at(std::size_t(index)); }

// A linear search in stored order; of duplicate names the first wins.
const TKXJSONItem* TKXJSON::Find(const AnsiString& name) const {
  for (const TKXJSONItem& item : Items)
    if (item.Name == name) return &item;
  return nullptr;
}

// Null when the member is missing or not an array; out of range raises.
const TKXJSONItem* TKXJSON::FindArrayElement(const AnsiString& name, int index) const {
  const TKXJSONItem* item = Find(name);
  if (!item || item->Type != JSON_ARRAY) return nullptr;
  return item->Array->GetItem(index);
}

// The first "." is the decimal point whatever the user's locale.
bool TKXJSON::ToNumber(const AnsiString& text, double& value) {
  return TryStrToFloat(text, value, TFormatSettings::Invariant());
}

// A scalar counts as one value; 0 means a missing member, an empty container or any other type.
int TKXJSON::GetSize(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  if (!item) return 0;
  switch (item->Type) {
    case JSON_OBJECT:
      return item->Object->GetCount();
    case JSON_ARRAY:
      return item->Array->GetCount();
    case JSON_STRING:
    case JSON_NUMBER:
    case JSON_BOOL:
      return 1;
    default:
      return 0;
  }
}

bool TKXJSON::GetBool(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  return item && item->Type == JSON_BOOL && item->Boolean;
}

int TKXJSON::GetInt(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  return item && item->Type == JSON_NUMBER ? TruncatedInt(item->Number) : -1;
}

double TKXJSON::GetDouble(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  if (!item) return KX_NaN;
  if (item->Type == JSON_NUMBER) return item->Number;
  double value = 0;
  // Unlike GetInt, this also accepts a number written as a string, so "2.5" in quotes gives 2.5
  // here and -1 there.
  if (item->Type == JSON_STRING && ToNumber(item->Text, value)) return value;
  return KX_NaN;
}

AnsiString TKXJSON::GetString(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  return item && item->Type == JSON_STRING ? item->Text : AnsiString();
}

double TKXJSON::GetDate(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  // The fallback 0 is the same value that DateOfText gives for unreadable text.
  return item && item->Type == JSON_STRING ? DateOfText(item->Text) : 0;
}

TKXJSON* TKXJSON::GetObject(const AnsiString& name) const {
  const TKXJSONItem* item = Find(name);
  return item && item->Type == JSON_OBJECT ? item->Object : nullptr;
}

TKXJSON* TKXJSON::GetArrayObject(const AnsiString& name, int index) const {
  const TKXJSONItem* element = FindArrayElement(name, index);
  return element ? element->Object : nullptr;
}

AnsiString TKXJSON::GetArrayString(const AnsiString& name, int index) const {
  const TKXJSONItem* element = FindArrayElement(name, index);
  return element ? element->Text : AnsiString();
}

int TKXJSON::GetArrayInt(const AnsiString& name, int index) const {
  const TKXJSONItem* element = FindArrayElement(name, index);
  return element ? TruncatedInt(element->Number) : -1;
}
