#pragma once

#include <cstdint>

// The calendar of the library's day numbers: the Gregorian rules carried back to a year 0,
// day 0 being its 1 January.
namespace kx_calendar {

constexpr bool IsLeapYear(std::int64_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

// The day number of 1 January; year 0 starts at 0 and has 365 days.
constexpr std::int64_t FirstDayOfYear(std::int64_t year) {
  const std::int64_t before = year > 0 ? year - 1 : 0;
  return 365 * year + before / 4 - before / 100 + before / 400;
}

inline constexpr int kDaysBeforeMonthCommon[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
inline constexpr int kDaysBeforeMonthLeap[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Days of the year before the month (1..12); month 13 gives the length of the year.
constexpr int DaysBeforeMonth(std::int64_t year, int month) {
  return (IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonthCommon)[month - 1];
}

// month must lie in 1..12.
constexpr int DaysInMonth(std::int64_t year, int month) {
  return DaysBeforeMonth(year, month + 1) - DaysBeforeMonth(year, month);
}

}  // namespace kx_calendar
