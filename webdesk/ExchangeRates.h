#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>

// The central bank's yearly exchange-rate file: the rate of one currency valid on a date, and
// the euro rate that the listing browsers convert prices with.

// Results of reading the yearly file (0: the rate was found).
enum ExchangeRateResult : std::int32_t {
  kRateFound = 0,
  kRateFileNotDownloaded = -1,
  kRateFileEmpty = -2,
  kRateCurrencyUnknown = -3,
  kRateRowWithoutDate = -4,
  kRateNoRowOnOrBefore = -5,
  kRateNotANumber = -6,
};

// The address of the year's file on the bank's site.
std::string ExchangeRateYearAddress(std::uint16_t year);

// Picks from the file's text the rate of the currency (the first header field containing its
// code) in the last row dated on or before the day; the rate is 1.0 unless the result is 0.
std::int32_t ReadExchangeRateYear(std::string_view fileText, const AnsiString& currency,
                                  std::uint16_t day, std::uint16_t month, std::uint16_t year,
                                  double* rate);

// Downloads the year's file and reads it as above; -1 when it cannot be downloaded.
std::int32_t LoadExchangeRateYear(const AnsiString& currency, std::uint16_t day, std::uint16_t month,
                                  std::uint16_t year, double* rate);

// The euro rate of the date (a date-time value: days since 30.12.1899) for currency kind 2: 0
// with the rate, falling back to the last rate of the year before; 1 for other kinds (the rate
// untouched); else the negative result of the last reading. The last rate found is remembered
// with its date, so that a second call for the same date downloads nothing.
std::int32_t GetEurRate(std::int32_t kind, double dateTime, double* rate);
