/*
 * Turns calendar dates into day counts from kDayZero, so that 31 December 1899 is 1 and 1 January
 * 1900 is 2.
 */
#include "LexikonDate.h"

#include <chrono>
#include <ctime>

#include "platform/rtl/system/Clock.h"

namespace {

constexpr std::chrono::sys_days kDayZero{std::chrono::year(1899) / 12 / 30};

}  // namespace

std::optional<LONG> LexikonDayCount(int year, unsigned month, unsigned day) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  // Refuses dates such as 30 February, which the conversion to sys_days would carry over into
  // March.
  if (!date.ok()) return std::nullopt;
  return static_cast<LONG>((std::chrono::sys_days(date) - kDayZero).count());
}

LONG LexikonToday() {
  const std::time_t now = std::chrono::system_clock::to_time_t(rtl_clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return *LexikonDayCount(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday));
}
