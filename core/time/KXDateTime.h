#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"

#include <cstdint>

class TStream;

struct TKXDate {
  std::uint8_t day;
  std::uint8_t month;
  std::uint16_t year;
};

struct TKXTime {
  std::uint8_t hour;
  std::uint8_t minute;
  std::uint8_t second;
  std::uint16_t millisecond;
};

// The date forms that DateToString writes and DateFromString reads; see the table at
// DateFromString.
enum EDateFormat {
  edfAny = 0,
  edfDotShortYear = 1,
  edfDot = 2,
  edfSlashShortYear = 3,
  edfSlash = 4,
  edfDashShortYear = 5,
  edfDash = 6,
  edfYearMonthDay = 7,
  edfMonthName = 8,
};

// The time forms of TimeToString: "9:5:7", "09:05:07", "9:5", "09:05", "09_05", "09_05_07".
enum ETimeFormat {
  etfNone = 0,
  etfHMS = 1,
  etfHHMMSS = 2,
  etfHM = 3,
  etfHHMM = 4,
  etfHHMMUnderscore = 5,
  etfHHMMSSUnderscore = 6,
};

// A date with an optional time of day: days counted from 1 January of a year 0, plus the
// fraction of the day. Parses the Czech forms users type and keeps the Czech message of the
// last failed parse.
class TKXDateTime : public TKXBasic {
 public:
  // The platform's day 0 (30 December 1899) lies half a day later, so that a platform date
  // read back by GetVCLDate gives the right day whichever way it was set.
  static constexpr double kVCLOffset = 693958.5;

  static _class_description* class_desc;
  // Registers "TKXDateTime" under "TKXBasic"; a further call changes nothing.
  static void RegisterClass();
  static TKXBasic* CreateObj();
  // Copies value and kind, not the error text.
  static TKXBasic* CopyObj(const TKXBasic* source);

  TKXDateTime() = default;

  _class_description* _get_class_desc() const override;
  // Stream form: version byte 0, the kind as a signed 32-bit number, the value as a double.
  void Write(TStream* stream) override;
  // A version above 0 raises Exception; a stream too short raises EReadError. Either way the
  // object is left as it was.
  void Read(TStream* stream) override;

  double GetValue() const { return value_; }
  std::int8_t GetKind() const { return kind_; }
  // The message of the last failed DateFromString or TimeFromString.
  const TKXString& GetErrorText() const { return errorText_; }

  // Not validated; the time of day is lost. A month outside 1..12 counts as the nearest one.
  void EncodeDate(std::uint16_t year, std::uint8_t month, std::uint8_t day);
  void EncodeDate(const TKXDate& date);
  TKXDate DecodeDate() const;
  // Keeps the day.
  void EncodeTime(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, std::uint16_t millisecond);
  void EncodeTime(const TKXTime& time);
  TKXTime DecodeTime() const;

  // The local date and time of the program's clock; the time to hundredths of a second.
  void CurrentDate();
  void CurrentTime();
  void CurrentDateTime();

  // Format edfAny reads day, month and year separated by ".", "-" or "/" (the same twice),
  // the month also as a Czech name; edfMonthName needs the name; the others need their own
  // separator and, for edfYearMonthDay, the order year-month-day, where the day may be
  // followed by a time-zone suffix. Text after the date and a blank is ignored. On failure
  // the value is unchanged, the error text holds the Czech reason and the result is false.
  bool DateFromString(const TKXString& text, EDateFormat format);
  // Empty for edfAny and unknown formats. No zero padding; short years are modulo 100.
  TKXString DateToString(EDateFormat format) const;
  // Reads "h:m" or "h:m:s"; the day is kept. The format is not used.
  bool TimeFromString(const TKXString& text, ETimeFormat format);
  TKXString TimeToString(ETimeFormat format) const;

  // Whole days between the two, whatever their times.
  std::int32_t operator-(const TKXDateTime& other) const;
  TKXDateTime operator+(std::int32_t days) const;
  TKXDateTime operator-(std::int32_t days) const;
  // Postfix: returns the previous value.
  TKXDateTime operator++(int);
  TKXDateTime operator--(int);

  // The platform's date-time: days since 30 December 1899 with the fraction of the day.
  double GetVCLDateTime() const { return value_ - kVCLOffset; }
  void SetVCLDateTime(double value) { value_ = value + kVCLOffset; }
  std::int32_t GetVCLDate() const;
  void SetVCLDate(std::int32_t date) { value_ = date + kVCLOffset; }

 private:
  bool Fail(const char* message);

  double value_ = 0;
  TKXString errorText_;
  std::int8_t kind_ = 2;
};

// Today's date, without a time.
TKXDateTime Today();
