/*
 * Looks up rows in sentinel-ended tables by linear search and packs two halves or the clock into
 * single numbers.
 */
#include "core/classes/KXBasic.h"

#include "platform/rtl/system/Clock.h"

#include <chrono>

const SelItem* FindSelItem(std::uint32_t id, const SelItem* table) {
  if (!table) return nullptr;
  // The end test comes before the comparison, so a search for kSelItemEnd itself gives null.
  for (const SelItem* row = table; row->id != kSelItemEnd; ++row)
    if (row->id == id) return row;
  return nullptr;
}

std::int32_t CodeOfText(std::string_view text, const CodeTextItem* table) {
  if (!table) return -1;
  for (const CodeTextItem* row = table; row->text; ++row)
    if (text == row->text) return row->code;
  return -1;
}

double QwordToDouble(std::uint32_t low, std::uint32_t high) { return double(low) + double(high) * 4294967296.0; }

std::uint32_t GetTimeStamp() {
  using namespace std::chrono;
  const auto now = floor<seconds>(rtl_clock::Now());
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  const auto year = std::uint32_t(int(date.year()));
  const auto month = unsigned(date.month());
  // The day is not reduced by one, so 2000 starts at 86400; 3 February 2001 at midnight gives
  // 32140800 + 2678400 + 259200 = 35078400.
  return (year - 2000u) * 32140800u + (month - 1u) * 2678400u + unsigned(date.day()) * 86400u +
         std::uint32_t(time.hours().count()) * 3600u + std::uint32_t(time.minutes().count()) * 60u +
         std::uint32_t(time.seconds().count());
}
