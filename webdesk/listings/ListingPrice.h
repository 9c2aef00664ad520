#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QDate>

#include <cstdint>
#include <functional>
#include <vector>

// The price texts of the listing browsers' side panels.

// The euro rate of a day (kind 2 asks for the euro): GetEurRate's signature, so that tests can
// answer without the bank's site. Answers the hook it replaces; an empty one restores GetEurRate.
using TEurRateSource = std::function<std::int32_t(std::int32_t kind, double dateTime, double* rate)>;
TEurRateSource SetEurRateSourceForTests(TEurRateSource source);
// The date the conversion note names and the rate is asked for; tests may fix it.
using TListingToday = std::function<QDate()>;
TListingToday SetListingTodayForTests(TListingToday today);

// The real-estate price in whole crowns from the text of "Cena:" (code page 1250). Anything from
// the first "(" on is dropped; the first of "Kč" and "€" decides the currency and ends the
// number. A "," or "." followed by one or two final digits starts the decimal part. A price in
// euro is converted at the central bank's rate when the user agrees; the note (the listing's
// description) then gets a line with the original text, the rate and the date, and when the
// user declines, a line with the original text alone. When the rate cannot be had the price is
// 0 (empty) and the note gets the original text and the line kListingPriceMissingNote, which
// marks the listing as one whose price is still to be filled in.
std::int32_t ParseListingPrice(const AnsiString& priceText, AnsiString& note);
extern const AnsiString kListingPriceMissingNote;

// The prices a car listing's price text offers, each marked by "Kč" or "€": the koruna
// segments first, then the euro segments of what remains once they are removed.
struct TCarPriceChoice {
  // The non-zero prices found, with the label the price menu shows for each.
  std::vector<std::int32_t> prices;
  std::vector<AnsiString> labels;
  // The first price found with its label: the price when fewer than two were found (0 and no
  // label for none).
  std::int32_t price = 0;
  AnsiString label;
  bool Ambiguous() const { return prices.size() >= 2; }
};
TCarPriceChoice ReadCarPrices(const AnsiString& priceText);

// Whether a chosen car price's label is one in euro (it ends with " €").
bool IsEuroPriceLabel(const AnsiString& label);
