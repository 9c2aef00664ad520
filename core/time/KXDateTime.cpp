/*
 * Keeps a date and time as one double, whose whole part is the day number and whose fraction is
 * the time of day. EncodeDate replaces the whole value, whereas EncodeTime replaces only the
 * fraction, so a date must be set before its time. The decoders reverse this and bring damaged
 * values into range first, since Read accepts any double from a stream. The clock methods take
 * local time and go through the same encoders, and day arithmetic simply adds to the value.
 */
#include "core/time/KXDateTime.h"

#include "core/data/KXStreamIO.h"
#include "core/time/KXCalendar.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

using namespace kx_calendar;

// Null until RegisterClass has run, and _get_class_desc returns it as it is.
_class_description* TKXDateTime::class_desc = nullptr;

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr std::uint8_t kDateTimeStreamVersion = 0;
// The last day that a 16-bit year can hold.
constexpr std::int64_t kLastDay = FirstDayOfYear(65536) - 1;

// Values read from streams may be anything: out-of-range and NaN values saturate instead of
// making the conversion undefined.
std::int32_t TruncToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  if (value >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(value);
}

// Clamping before the cast keeps the day within the years 0 to 65535, so the decoded year fits the
// 16 bits of TKXDate.
std::int64_t DayOf(double value) {
  if (std::isnan(value)) return 0;
  return std::int64_t(std::clamp(std::floor(value), 0.0, double(kLastDay)));
}

struct LocalClock {
  std::tm calendar;
  int millisecond;
};

LocalClock LocalNow() {
  const rtl_clock::TimePoint now = rtl_clock::Now();
  // Rounds down even for times before the epoch, so the milliseconds taken from the difference lie
  // in 0 to 999.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
  LocalClock local{};
  localtime_r(&time, &local.calendar);
  local.millisecond = int(std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count());
  return local;
}

}  // namespace

void TKXDateTime::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXDateTime", "TKXBasic", CreateObj, CopyObj);
}

TKXBasic* TKXDateTime::CreateObj() { return new TKXDateTime; }

TKXBasic* TKXDateTime::CopyObj(const TKXBasic* source) {
  const auto* from = static_cast<const TKXDateTime*>(source);
  auto* copy = new TKXDateTime;
  copy->value_ = from->value_;
  copy->kind_ = from->kind_;
  return copy;
}

_class_description* TKXDateTime::_get_class_desc() const { return class_desc; }

void TKXDateTime::Write(TStream* stream) {
  ::Write(stream, kDateTimeStreamVersion);
  ::Write(stream, std::int32_t(kind_));
  ::Write(stream, value_);
}

void TKXDateTime::Read(TStream* stream) {
  std::uint8_t version = 0;
  ::Read(stream, version);
  if (version > kDateTimeStreamVersion) throw Exception("Chybná verze třídy TKXDataTime"_cp);
  // Both values are read into locals and stored only after the last read, so an exception on the
  // way leaves the object unchanged.
  std::int32_t kind = 0;
  double value = 0;
  ::Read(stream, kind);
  ::Read(stream, value);
  kind_ = std::int8_t(kind & 0xFF);
  value_ = value;
}

void TKXDateTime::EncodeDate(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  const int knownMonth = std::clamp<int>(month, 1, 12);
  // The day is not limited, it just counts on from the start of the month: 30 February 2023
  // becomes 2 March, and day 0 the last day of the month before.
  value_ = double(FirstDayOfYear(year) + DaysBeforeMonth(year, knownMonth) + day - 1);
}

void TKXDateTime::EncodeDate(const TKXDate& date) { EncodeDate(date.year, date.month, date.day); }

TKXDate TKXDateTime::DecodeDate() const {
  const std::int64_t day = DayOf(value_);
  // Only an estimate, which the two loops correct. Day 693960 gives 1899, and the first loop
  // raises it to 1900, because that year starts exactly on this day.
  std::int64_t year = std::int64_t(double(day) / 365.25);
  while (FirstDayOfYear(year + 1) <= day) ++year;
  while (FirstDayOfYear(year) > day) --year;
  const int dayOfYear = int(day - FirstDayOfYear(year));
  // Walks back to the last month that starts on or before the day, ending at January at the
  // latest, since it starts at 0. Day 59 is 1 March in a common year and 29 February in a leap
  // year.
  int month = 12;
  while (DaysBeforeMonth(year, month) > dayOfYear) --month;
  return TKXDate{std::uint8_t(dayOfYear - DaysBeforeMonth(year, month) + 1), std::uint8_t(month),
                 std::uint16_t(year)};
}

void TKXDateTime::EncodeTime(std::uint8_t hour, std::uint8_t minute, std::uint8_t second,
                             std::uint16_t millisecond) {
  const double milliseconds = hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond;
  // Nothing is range-checked, so hour 25 runs over into 1:00 of the next day.
  value_ = std::floor(value_) + milliseconds / kMillisecondsPerDay;
}

void TKXDateTime::EncodeTime(const TKXTime& time) { EncodeTime(time.hour, time.minute, time.second, time.millisecond); }

TKXTime TKXDateTime::DecodeTime() const {
  // Rounded, not truncated: a day number near 740 000 leaves the fraction only about 10
  // microseconds of precision, and truncation would turn 12:30:15 into 12:30:14.999.
  const double fraction = std::isnan(value_) ? 0 : value_ - std::floor(value_);
  // The upper limit stops a fraction just below 1 from rounding up to 24:00:00.000. For 12:30:15 t
  // is 45015000, which the divisions below split into 12, 30 and 15.
  const std::int64_t t = std::clamp<std::int64_t>(std::llround(fraction * kMillisecondsPerDay), 0, 86399999);
  return TKXTime{std::uint8_t(t / 3600000), std::uint8_t(t % 3600000 / 60000), std::uint8_t(t % 60000 / 1000),
                 std::uint16_t(t % 1000)};
}

void TKXDateTime::CurrentDate() {
  const LocalClock now = LocalNow();
  // The C calendar counts years from 1900 and months from 0.
  EncodeDate(std::uint16_t(now.calendar.tm_year + 1900), std::uint8_t(now.calendar.tm_mon + 1),
             std::uint8_t(now.calendar.tm_mday));
}

void TKXDateTime::CurrentTime() {
  const LocalClock now = LocalNow();
  // A leap second may be reported as 60 and is held at 59. The division drops the last digit, so
  // 987 milliseconds become 980.
  EncodeTime(std::uint8_t(now.calendar.tm_hour), std::uint8_t(now.calendar.tm_min),
             std::uint8_t(std::min(now.calendar.tm_sec, 59)), std::uint16_t(now.millisecond / 10 * 10));
}

void TKXDateTime::CurrentDateTime() {
  // Has to come first: EncodeDate drops the fraction and would erase a time set before it.
  CurrentDate();
  CurrentTime();
}

std::int32_t TKXDateTime::operator-(const TKXDateTime& other) const {
  // Each side is truncated before subtracting: 11.1 minus 10.9 gives 1 day, where truncating the
  // difference would give 0.
  return TruncToInt32(std::trunc(value_) - std::trunc(other.value_));
}

TKXDateTime TKXDateTime::operator+(std::int32_t days) const {
  TKXDateTime result;
  result.value_ = value_ + days;
  // The kind goes along with the value, but the error text of the source does not.
  result.kind_ = kind_;
  return result;
}

TKXDateTime TKXDateTime::operator-(std::int32_t days) const {
  TKXDateTime result;
  result.value_ = value_ - days;
  result.kind_ = kind_;
  return result;
}

TKXDateTime TKXDateTime::operator++(int) {
  const TKXDateTime previous(*this);
  value_ += 1;
  return previous;
}

TKXDateTime TKXDateTime::operator--(int) {
  const TKXDateTime previous(*this);
  value_ -= 1;
  return previous;
}

// Adding 0.5 cancels the half day in the offset. 1 January 1900 is 693960 from EncodeDate and
// 693960.5 from SetVCLDate(2), and both give 2 here.
std::int32_t TKXDateTime::GetVCLDate() const { return TruncToInt32(value_ - kVCLOffset + 0.5); }

// Returns false so that a failing parse can record its reason and leave in one statement.
bool TKXDateTime::Fail(const char* message) {
  errorText_ = message;
  return false;
}

TKXDateTime Today() {
  TKXDateTime today;
  today.CurrentDate();
  return today;
}
