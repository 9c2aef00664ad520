#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <optional>
#include <vector>

// The Czech National Bank's daily exchange-rate list: a first line with the date, " #" and
// the serial number, a line of headings, then one line per currency: country|currency|
// amount|code|rate, the rate with a decimal comma, in crowns for that amount.

struct CnbRate {
  AnsiString country;
  AnsiString currency;
  int amount = 1;
  AnsiString code;
  // As the list writes it ("24,335").
  AnsiString rate;
};

struct CnbRateList {
  AnsiString date;
  std::vector<CnbRate> rates;
};

// Where the list is fetched.
AnsiString CnbRatesAddress();

// Reads the list from the bytes the bank sent (UTF-8); the texts come out in code page 1250.
// A line without its five fields, or whose amount is not a positive whole number, is passed
// over.
CnbRateList ParseCnbRates(const std::string& utf8);

// The last line of the code (exact letter case), if any.
std::optional<CnbRate> FindCnbRate(const CnbRateList& list, const AnsiString& code);

// The unit of a rate: "CZK/" and the code, with the amount in front of it when it is not 1
// ("CZK/EUR", "CZK/100JPY").
AnsiString CnbRateUnit(const CnbRate& rate);
