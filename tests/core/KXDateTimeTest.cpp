/*
 * Checks a date-and-time value class through its public methods: conversion between calendar dates
 * and day numbers, parsing and printing Czech text, day arithmetic, streaming, creation by class
 * name and reading the clock. The value is one number whose whole part counts days and whose
 * fraction is the time of day, so many tests change one half and then check that the other stayed
 * or was cleared. Small helpers build and compare dates, and tables of cases run through shared
 * loops that name the failing row. Each test builds its own objects, but the time zone is
 * process-wide and has to be restored after use.
 */
#include "core/time/KXDateTime.h"

#include "core/data/KXStreamIO.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Date {
  int day, month, year;
};

// Compares field by field, so a failure shows which of day, month or year differs. The time of day
// is ignored, which lets callers use it on values with a fraction.
void ExpectDate(const TKXDateTime& dt, Date expected) {
  const TKXDate d = dt.DecodeDate();
  EXPECT_EQ(d.day, expected.day);
  EXPECT_EQ(d.month, expected.month);
  EXPECT_EQ(d.year, expected.year);
}

// The casts narrow silently: a month of 257 would arrive as 1. Tests of out-of-range months
// therefore call EncodeDate directly.
TKXDateTime DateOf(int day, int month, int year) {
  TKXDateTime dt;
  dt.EncodeDate(std::uint16_t(year), std::uint8_t(month), std::uint8_t(day));
  return dt;
}

// Text with Czech letters goes through _cp so that it is in the same encoding as the class's own
// messages; plain ASCII text needs no conversion.
const char* const kFormatMessage = "Zadané datum je ve špatném formátu."_cp;
const char* const kDayMessage = "Zadaný den je neplatný."_cp;
const char* const kMonthMessage = "Zadaný měsíc je neplatný."_cp;
const char* const kYearMessage = "Zadaný rok je neplatný."_cp;
const char* const kTimeFormatMessage = "Zadaný čas je ve špatném formátu."_cp;

struct ParseCase {
  const char* text;
  EDateFormat format;
  std::optional<Date> date;  // empty: refused with the message
  // Null when a date is expected, and read only in the refusal branch.
  const char* message;
};

// Sets the time zone for one test and puts the previous one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // Changing TZ alone does not have to affect local time conversion; tzset makes the C library
    // read it again.
    tzset();
  }
  ~ZoneScope() {
    // An unset variable and an empty one mean different things to the C library, so a zone that
    // was not set before is removed, not set to empty text.
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// The parameters hide the chrono types of the same names, hence the qualified std::chrono::year,
// month and day. The date must be a valid calendar date, since nothing here checks it.
rtl_clock::TimePoint ClockUtc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                       std::chrono::day(unsigned(day))};
  return date + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

// Builds the string byte by byte so that zero bytes are kept; a string made from a plain literal
// would end at the first zero.
std::string ByteString(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += char(b);
  return s;
}

}  // namespace

TEST(KXDateTime, DayNumbersCountFromYearZero) {
  // This is the day that platform dates count from; the platform conversion test relies on the
  // same number.
  EXPECT_EQ(DateOf(30, 12, 1899).GetValue(), 693958);
  EXPECT_EQ(DateOf(1, 1, 2020).GetValue(), 737789);
  // Day 0 is 1 January of year 0, and year 0 takes 365 days, so year 1 starts at 365.
  EXPECT_EQ(DateOf(1, 1, 1).GetValue(), 365);
  ExpectDate(TKXDateTime(), {1, 1, 0});
  // The dates sit on the edges of leap rules: 1900 has no 29 February, 2000 has one, and 31
  // December 2020 is the 366th day of its year.
  const std::vector<Date> dates = {{1, 1, 1},    {28, 2, 1900}, {1, 3, 1900},  {29, 2, 2000}, {1, 3, 2000},
                                   {31, 12, 2019}, {29, 2, 2020}, {31, 12, 2020}, {1, 1, 2021}, {31, 12, 2999}};
  for (const Date& d : dates) {
    SCOPED_TRACE(testing::Message() << d.day << "." << d.month << "." << d.year);
    ExpectDate(DateOf(d.day, d.month, d.year), d);
  }
  EXPECT_EQ(DateOf(1, 3, 2020) - DateOf(28, 2, 2020), 2);
  EXPECT_EQ(DateOf(1, 3, 2019) - DateOf(28, 2, 2019), 1);
  // 2100 is divisible by 100 but not by 400, so 1 March directly follows 28 February.
  EXPECT_EQ(DateOf(1, 3, 2100) - DateOf(28, 2, 2100), 1);
  // 2000 is divisible by 400 and therefore has 366 days.
  EXPECT_EQ(DateOf(1, 1, 2001) - DateOf(1, 1, 2000), 366);
}

TEST(KXDateTime, OutsideValuesDecodeWithinRange) {
  TKXDateTime dt;
  // Numbers far outside the calendar are clamped when decoded: below zero gives the first day, and
  // above the range the year stops at 65535, the largest 16-bit value.
  dt.SetVCLDateTime(-1e300);
  ExpectDate(dt, {1, 1, 0});
  dt.SetVCLDateTime(1e300);
  EXPECT_EQ(dt.DecodeDate().year, 65535);
  EXPECT_EQ(dt.GetVCLDate(), 2147483647);
  // A month outside 1 to 12 is pulled to the nearest end, so 0 becomes January and 200 becomes
  // December. DateFromString, by contrast, refuses such months.
  dt.EncodeDate(2020, 0, 1);
  ExpectDate(dt, {1, 1, 2020});
  dt.EncodeDate(2020, 200, 1);
  ExpectDate(dt, {1, 12, 2020});
}

TEST(KXDateTime, TimeOfDayIsTheFraction) {
  TKXDateTime dt = DateOf(5, 10, 2020);
  // 9:05:07.250 has no exact binary form as a fraction of a day, so decoding must absorb the
  // rounding error to return the same fields.
  dt.EncodeTime(9, 5, 7, 250);
  const TKXTime t = dt.DecodeTime();
  EXPECT_EQ(t.hour, 9);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 7);
  EXPECT_EQ(t.millisecond, 250);
  ExpectDate(dt, {5, 10, 2020});
  dt.EncodeTime(TKXTime{23, 59, 59, 0});
  EXPECT_EQ(dt.TimeToString(etfHHMMSS), "23:59:59");
  // Encoding a date replaces the whole value: the 23:59:59 set before is gone and the result
  // equals a plain midnight date.
  dt.EncodeDate(TKXDate{6, 10, 2020});
  EXPECT_EQ(dt.GetValue(), DateOf(6, 10, 2020).GetValue());
}

TEST(KXDateTime, ReadsDates) {
  // Rows fix the order of checks as well as the results. "32.13.0" is wrong in three ways and
  // reports the year, so the year is tested first. 257 must be refused before it is narrowed to
  // eight bits, where it would become 1. A number too large to read counts as a format error, not
  // a bad year. A short year is taken literally, so "20" gives year 20. Text after the date, such
  // as a time or a zone offset, is accepted only in some formats.
  const std::vector<ParseCase> cases = {
      {"5.10.2020", edfAny, Date{5, 10, 2020}, nullptr},
      {"5. 10. 2020", edfAny, Date{5, 10, 2020}, nullptr},
      {"5-10-2020", edfAny, Date{5, 10, 2020}, nullptr},
      {"5/10/2020", edfAny, Date{5, 10, 2020}, nullptr},
      {"  05.10.2020  ", edfAny, Date{5, 10, 2020}, nullptr},
      {"5.10-2020", edfAny, std::nullopt, kFormatMessage},
      {"5. října 2020"_cp, edfAny, Date{5, 10, 2020}, nullptr},
      {"5.ŘÍJNA.2020"_cp, edfAny, Date{5, 10, 2020}, nullptr},
      {"5-Říjen-2020"_cp, edfAny, Date{5, 10, 2020}, nullptr},
      {"5 října 2020"_cp, edfAny, std::nullopt, kFormatMessage},
      {"5.10", edfAny, std::nullopt, kFormatMessage},
      {"5", edfAny, std::nullopt, kFormatMessage},
      {"5.x.2020", edfAny, std::nullopt, kFormatMessage},
      {"5.10.20x0", edfAny, std::nullopt, kFormatMessage},
      {"5.10.2020 12:30", edfAny, Date{5, 10, 2020}, nullptr},
      {"5.10.2020", edfDot, Date{5, 10, 2020}, nullptr},
      {"5-10-2020", edfDot, std::nullopt, kFormatMessage},
      {"5.10.20", edfDotShortYear, Date{5, 10, 20}, nullptr},
      {"5/10/2020", edfSlash, Date{5, 10, 2020}, nullptr},
      {"5.10.2020", edfSlashShortYear, std::nullopt, kFormatMessage},
      {"5-10-2020", edfDash, Date{5, 10, 2020}, nullptr},
      {"5/10/2020", edfDashShortYear, std::nullopt, kFormatMessage},
      {"2020-10-05", edfYearMonthDay, Date{5, 10, 2020}, nullptr},
      {"2020-10-05+02:00", edfYearMonthDay, Date{5, 10, 2020}, nullptr},
      {"2020-10-05-05:00", edfYearMonthDay, Date{5, 10, 2020}, nullptr},
      {"2020-10-05+02:00", edfDash, std::nullopt, kFormatMessage},
      {"5. října 2020"_cp, edfMonthName, Date{5, 10, 2020}, nullptr},
      {"5.10.2020", edfMonthName, std::nullopt, kFormatMessage},
      {"5. října 2020"_cp, edfDot, std::nullopt, kFormatMessage},
      {"5.10.2020", EDateFormat(9), std::nullopt, kFormatMessage},
      {"29.2.2020", edfAny, Date{29, 2, 2020}, nullptr},
      {"29.2.2000", edfAny, Date{29, 2, 2000}, nullptr},
      {"29.2.2019", edfAny, std::nullopt, kDayMessage},
      {"29.2.1900", edfAny, std::nullopt, kDayMessage},
      {"31.4.2020", edfAny, std::nullopt, kDayMessage},
      {"0.4.2020", edfAny, std::nullopt, kDayMessage},
      {"257.1.2020", edfAny, std::nullopt, kDayMessage},
      {"1.13.2020", edfAny, std::nullopt, kMonthMessage},
      {"1.0.2020", edfAny, std::nullopt, kMonthMessage},
      {"1.1.3000", edfAny, std::nullopt, kYearMessage},
      {"1.1.0", edfAny, std::nullopt, kYearMessage},
      {"1.1.99999999999", edfAny, std::nullopt, kFormatMessage},
      {"32.13.0", edfAny, std::nullopt, kYearMessage},
      {"", edfAny, std::nullopt, "Není zadáno žádné datum."_cp},
      {"     ", edfAny, std::nullopt, "Není zadáno žádné datum."_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text '" << c.text << "' format " << int(c.format));
    TKXDateTime dt;
    // Equals 694058.75 inside, that is 18:00, so the later check for hour 0 proves that a
    // successful read clears the time.
    dt.SetVCLDateTime(100.25);
    const bool read = dt.DateFromString(c.text, c.format);
    EXPECT_EQ(read, c.date.has_value());
    if (c.date) {
      ExpectDate(dt, *c.date);
      EXPECT_EQ(dt.DecodeTime().hour, 0);
      EXPECT_EQ(dt.GetErrorText(), "");
    } else {
      // A refused text must leave the old value untouched, including its fraction.
      EXPECT_EQ(dt.GetVCLDateTime(), 100.25);
      EXPECT_EQ(dt.GetErrorText(), c.message);
    }
  }
}

TEST(KXDateTime, AcceptsEveryCzechMonthNameInAnyCase) {
  // Both the basic form and the form used in dates are accepted, for example "leden" and "ledna"
  // for month 1.
  const std::vector<std::pair<const char*, int>> names = {
      {"leden"_cp, 1},     {"Ledna"_cp, 1},     {"ÚNOR"_cp, 2},       {"února"_cp, 2},     {"březen"_cp, 3},
      {"BŘEZNA"_cp, 3},    {"duben"_cp, 4},     {"dubna"_cp, 4},      {"květen"_cp, 5},    {"května"_cp, 5},
      {"červen"_cp, 6},    {"června"_cp, 6},    {"červenec"_cp, 7},   {"července"_cp, 7},  {"srpen"_cp, 8},
      {"srpna"_cp, 8},     {"září"_cp, 9},      {"říjen"_cp, 10},     {"října"_cp, 10},    {"listopad"_cp, 11},
      {"listopadu"_cp, 11}, {"prosinec"_cp, 12}, {"PROSINCE"_cp, 12},
  };
  for (const auto& [name, month] : names) {
    SCOPED_TRACE(name);
    TKXDateTime dt;
    const std::string text = std::string("1. ") + name + " 2021";
    ASSERT_TRUE(dt.DateFromString(text.c_str(), edfMonthName));
    ExpectDate(dt, {1, month, 2021});
  }
  TKXDateTime dt;
  // Accents are significant: the name without them is not recognised.
  EXPECT_FALSE(dt.DateFromString("1. rijna 2021", edfMonthName));
  EXPECT_FALSE(dt.DateFromString("1. září. 2021"_cp, edfDot));
}

TEST(KXDateTime, KeepsTheMessageOfTheLastFailure) {
  TKXDateTime dt;
  EXPECT_FALSE(dt.DateFromString("1.13.2020", edfAny));
  EXPECT_TRUE(dt.DateFromString("1.12.2020", edfAny));
  // A later success does not clear the text, so callers must go by the returned bool and not by
  // whether the message is empty.
  EXPECT_EQ(dt.GetErrorText(), kMonthMessage);
}

TEST(KXDateTime, WritesEveryDateForm) {
  const TKXDateTime october = DateOf(5, 10, 2020);
  // Days are written without a leading zero, even in the year-first form. The EDateFormat(9) row,
  // made by a cast, and edfAny both give empty text.
  const std::vector<std::pair<EDateFormat, const char*>> forms = {
      {edfAny, ""},           {edfDotShortYear, "5.10.20"}, {edfDot, "5.10.2020"},      {edfSlashShortYear, "5/10/20"},
      {edfSlash, "5/10/2020"}, {edfDashShortYear, "5-10-20"}, {edfDash, "5-10-2020"},   {edfYearMonthDay, "2020-10-5"},
      {edfMonthName, "5. Říjen 2020"_cp}, {EDateFormat(9), ""},
  };
  for (const auto& [format, text] : forms) {
    SCOPED_TRACE(int(format));
    EXPECT_EQ(october.DateToString(format), text);
  }
  // The short year is the remainder after dividing by 100, without padding: 2005 gives 5, not 05.
  EXPECT_EQ(DateOf(1, 1, 2005).DateToString(edfDotShortYear), "1.1.5");
  const char* const printed[] = {"Ledna"_cp, "Února"_cp, "Března"_cp, "Dubna"_cp,  "Května"_cp,    "Června"_cp,
                                 "Července"_cp, "Srpna"_cp, "Září"_cp, "Říjen"_cp, "Listopadu"_cp, "Prosince"_cp};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(DateOf(2, month, 2021).DateToString(edfMonthName), std::string("2. ") + printed[month - 1] + " 2021");
}

TEST(KXDateTime, ReadsTimes) {
  struct TimeCase {
    const char* text;
    bool read;
    int hour, minute, second;
    const char* message;
  };
  // Seconds are optional and a trailing colon counts as none given. "-1:00" is read as a number
  // and then fails the hour range, so it gets the hour message and not the format one.
  const std::vector<TimeCase> cases = {
      {"12:30", true, 12, 30, 0, nullptr},
      {"12:30:15", true, 12, 30, 15, nullptr},
      {" 7 : 05 : 09 ", true, 7, 5, 9, nullptr},
      {"12:30:", true, 12, 30, 0, nullptr},
      {"12", false, 0, 0, 0, kTimeFormatMessage},
      {"12:30:15:10", false, 0, 0, 0, kTimeFormatMessage},
      {"12:x", false, 0, 0, 0, kTimeFormatMessage},
      {"24:00", false, 0, 0, 0, "Zadaná hodina je neplatná."_cp},
      {"-1:00", false, 0, 0, 0, "Zadaná hodina je neplatná."_cp},
      {"12:60", false, 0, 0, 0, "Zadané minuty jsou neplatné."_cp},
      {"12:30:60", false, 0, 0, 0, "Zadané sekundy jsou neplatné."_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKXDateTime dt = DateOf(5, 10, 2020);
    // A non-zero starting time shows that a refused text keeps the old time, while the date must
    // survive in both outcomes.
    dt.EncodeTime(1, 2, 3, 0);
    EXPECT_EQ(dt.TimeFromString(c.text, etfNone), c.read);
    ExpectDate(dt, {5, 10, 2020});
    const TKXTime t = dt.DecodeTime();
    if (c.read) {
      EXPECT_EQ(t.hour, c.hour);
      EXPECT_EQ(t.minute, c.minute);
      EXPECT_EQ(t.second, c.second);
    } else {
      EXPECT_EQ(t.hour, 1);
      EXPECT_EQ(dt.GetErrorText(), c.message);
    }
  }
}

TEST(KXDateTime, WritesEveryTimeForm) {
  TKXDateTime dt = DateOf(5, 10, 2020);
  dt.EncodeTime(9, 5, 7, 0);
  const std::vector<std::pair<ETimeFormat, const char*>> forms = {
      {etfNone, ""},       {etfHMS, "9:5:7"},        {etfHHMMSS, "09:05:07"},           {etfHM, "9:5"},
      {etfHHMM, "09:05"},  {etfHHMMUnderscore, "09_05"}, {etfHHMMSSUnderscore, "09_05_07"}, {ETimeFormat(7), ""},
  };
  for (const auto& [format, text] : forms) {
    SCOPED_TRACE(int(format));
    EXPECT_EQ(dt.TimeToString(format), text);
  }
}

TEST(KXDateTime, DayArithmetic) {
  TKXDateTime late = DateOf(6, 10, 2020);
  late.EncodeTime(1, 0, 0, 0);
  TKXDateTime early = DateOf(5, 10, 2020);
  early.EncodeTime(23, 0, 0, 0);
  // Only two hours lie between these moments, yet the result is 1, because subtraction compares
  // calendar days and ignores the time.
  EXPECT_EQ(late - early, 1);
  EXPECT_EQ(early - late, -1);

  // October has 31 days, so 5 + 27 = 32 becomes 1 November.
  ExpectDate(early + 27, {1, 11, 2020});
  ExpectDate(early - 5, {30, 9, 2020});
  EXPECT_EQ((early + 1).DecodeTime().hour, 23);

  TKXDateTime counter = DateOf(31, 12, 2020);
  // The postfix forms return the value from before the step, so each pair checks the returned copy
  // first and then the changed object.
  ExpectDate(counter++, {31, 12, 2020});
  ExpectDate(counter, {1, 1, 2021});
  ExpectDate(counter--, {1, 1, 2021});
  ExpectDate(counter, {31, 12, 2020});

  TKXDateTime failed;
  failed.DateFromString("x", edfAny);
  // The result of arithmetic is a new value that does not take over the error text of its operand.
  EXPECT_EQ((failed + 1).GetErrorText(), "");
}

TEST(KXDateTime, PlatformDatesAreHalfADayOff) {
  const TKXDateTime origin = DateOf(30, 12, 1899);
  // Platform date-times are the inner value minus 693958.5, so midnight of the origin day gives
  // -0.5.
  EXPECT_EQ(origin.GetVCLDateTime(), -0.5);
  EXPECT_EQ(origin.GetVCLDate(), 0);
  TKXDateTime dt;
  dt.SetVCLDate(43843);  // 13 January 2020
  // 43843 + 693958.5 = 737801.5. The half lands at noon, so the date still decodes to the right
  // day.
  EXPECT_EQ(dt.GetValue(), 737801.5);
  ExpectDate(dt, {13, 1, 2020});
  EXPECT_EQ(dt.GetVCLDate(), 43843);
  // Midnight and noon of one day give the same whole platform date, although the fractional form
  // below differs by a half.
  EXPECT_EQ(DateOf(13, 1, 2020).GetVCLDate(), 43843);
  EXPECT_EQ(DateOf(13, 1, 2020).GetVCLDateTime(), 43842.5);
  dt.SetVCLDateTime(43843.25);
  EXPECT_EQ(dt.GetVCLDateTime(), 43843.25);
}

TEST(KXDateTime, StreamForm) {
  TKXDateTime dt;
  dt.SetVCLDate(43843);
  TMemoryStream stream;
  dt.Write(&stream);
  double value = 737801.5;
  // The layout is one version byte, the kind as a four-byte little-endian integer, then the eight
  // raw bytes of the double. Changing it would make stored data unreadable.
  std::string expected = ByteString({0, 2, 0, 0, 0});
  expected.append(reinterpret_cast<const char*>(&value), sizeof value);
  EXPECT_EQ(stream.Bytes(), expected);

  stream.SetPosition(0);
  TKXDateTime read;
  read.Read(&stream);
  EXPECT_EQ(read.GetValue(), 737801.5);
  EXPECT_EQ(read.GetKind(), 2);

  // The kind keeps the low byte of the stored number.
  TMemoryStream negative;
  ::Write(&negative, std::uint8_t(0));
  ::Write(&negative, std::int32_t(0x1FF));
  ::Write(&negative, 1.0);
  negative.SetPosition(0);
  read.Read(&negative);
  // 0x1FF has the low byte 0xFF, which is -1 as a signed byte. Writing extends the sign back to
  // four bytes, so the output differs from the number that was read.
  EXPECT_EQ(read.GetKind(), -1);
  TMemoryStream back;
  read.Write(&back);
  EXPECT_EQ(back.Bytes().substr(0, 5), ByteString({0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(KXDateTime, ReadRefusesNewerVersionsAndShortStreams) {
  TKXDateTime dt;
  dt.SetVCLDate(1);
  TMemoryStream newer;
  // The leading 1 is a version above the 0 that Write produces; the rest of the record is
  // complete, so only the version can cause the refusal.
  newer.Write(ByteString({1, 2, 0, 0, 0}).data(), 5);
  ::Write(&newer, 5.0);
  newer.SetPosition(0);
  try {
    dt.Read(&newer);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Chybná verze třídy TKXDataTime"_cp);
  }

  TMemoryStream shortStream;
  // The kind, 3, is complete but only two of the eight value bytes follow. Since the kind stays 2
  // afterwards, Read must not store anything until the whole record has been read.
  shortStream.Write(ByteString({0, 3, 0, 0, 0, 1, 2}).data(), 7);
  shortStream.SetPosition(0);
  EXPECT_THROW(dt.Read(&shortStream), EReadError);
  EXPECT_EQ(dt.GetVCLDate(), 1);
  EXPECT_EQ(dt.GetKind(), 2);
}

TEST(KXDateTime, RegisteredClassCreatesAndCopies) {
  const TKXClass cls("TKXDateTime");
  ASSERT_FALSE(cls.IsNull());
  EXPECT_TRUE(cls.IsParent(TKXClass("TKXBasic")));
  // CreateInstance and Duplicate hand ownership to the caller, so both results go straight into a
  // unique_ptr.
  std::unique_ptr<TKXBasic> created(cls.CreateInstance());
  auto* fresh = dynamic_cast<TKXDateTime*>(created.get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetValue(), 0);
  EXPECT_EQ(fresh->GetKind(), 2);
  EXPECT_EQ(fresh->GetName(), "TKXDateTime");

  TKXDateTime source = DateOf(5, 10, 2020);
  source.DateFromString("x", edfAny);
  std::unique_ptr<TKXBasic> duplicate(source.Duplicate());
  auto* copy = dynamic_cast<TKXDateTime*>(duplicate.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetValue(), source.GetValue());
  // A duplicate carries the value but not the message of the earlier failed parse.
  EXPECT_EQ(copy->GetErrorText(), "");
}

TEST(KXDateTime, TodayComesFromTheProgramsClockInLocalTime) {
  // In this POSIX notation the sign is reversed: CET-1 is one hour ahead of UTC. Summer time runs
  // from the last Sunday in March to the last Sunday in October.
  const ZoneScope prague("CET-1CEST,M3.5.0,M10.5.0/3");
  // 22:30 UTC is already the next day in Prague (summer time, two hours ahead).
  const rtl_clock::FixedTime fixed(ClockUtc(2020, 10, 5, 22, 30, 15, 567));
  ExpectDate(Today(), {6, 10, 2020});
  EXPECT_EQ(Today().GetKind(), 2);
  EXPECT_EQ(Today().DecodeTime().hour, 0);

  TKXDateTime dt;
  dt.CurrentDateTime();
  ExpectDate(dt, {6, 10, 2020});
  const TKXTime t = dt.DecodeTime();
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.minute, 30);
  EXPECT_EQ(t.second, 15);
  // The clock's 567 milliseconds are cut down to a multiple of ten.
  EXPECT_EQ(t.millisecond, 560);

  TKXDateTime timeOnly = DateOf(1, 1, 2000);
  timeOnly.CurrentTime();
  ExpectDate(timeOnly, {1, 1, 2000});
  // Only the time is replaced. The offset follows the clock's date in October, not the stored
  // January date, for which 22:30 UTC would have been 23:30.
  EXPECT_EQ(timeOnly.TimeToString(etfHHMMSS), "00:30:15");
}
