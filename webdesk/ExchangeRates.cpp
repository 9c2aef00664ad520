/*
 * Finds what a currency cost on a day from the text of a yearly rate file. GetEurRate checks the
 * date and its remembered rate, then has LoadExchangeRateYear fetch the file, whose text
 * ReadExchangeRateYear cuts into lines, taking the column from the first line and the row from the
 * dates. Lines, fields and the kept row are views into that text, usable only while it lives. A
 * negative result passes up unchanged to GetEurRate, which then tries the year before.
 */
#include "webdesk/ExchangeRates.h"

#include "webdesk/HttpDownload.h"
#include "webdesk/OutsideSites.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The bank's files hold a few hundred rows; anything far larger is not one of them.
constexpr std::size_t kRateFileLimit = 4u * 1024 * 1024;

bool IsBlankRateLine(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::vector<std::string_view> RateFileLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsBlankRateLine(line)) lines.push_back(line);
    // After a last line without a newline, end + 1 lies one past the size, and remove_prefix must
    // not be given more than the view holds.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// Field `number` (from 1) of a line split at "|"; empty when the line has fewer fields.
std::string_view RateField(std::string_view line, std::size_t number) {
  for (std::size_t field = 1; field < number; ++field) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return {};
    line.remove_prefix(bar + 1);
  }
  return line.substr(0, line.find('|'));
}

// Counts from 1 as RateField does, which leaves 0 to say that no field holds the code: "EUR" in
// "Datum|1 AUD|1 EUR" gives 3.
std::size_t CurrencyColumn(std::string_view header, std::string_view currency) {
  for (std::size_t number = 1;; ++number) {
    const std::size_t bar = header.find('|');
    if (header.substr(0, bar).find(currency) != std::string_view::npos) return number;
    if (bar == std::string_view::npos) return 0;
    header.remove_prefix(bar + 1);
  }
}

// 0, which no real day or month has, stands for an empty part, one with anything besides the
// number, or one too large for an int.
int RateDatePart(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Day, month and year of a data row; none when a separator the date needs is missing.
std::optional<std::tuple<int, int, int>> RateRowDate(std::string_view row) {
  const std::size_t firstDot = row.find('.');
  if (firstDot == std::string_view::npos) return std::nullopt;
  const std::size_t secondDot = row.find('.', firstDot + 1);
  const std::size_t bar = row.find('|');
  if (secondDot == std::string_view::npos || bar == std::string_view::npos) return std::nullopt;
  // A bar before the second dot leaves no year.
  const std::string_view yearText = bar > secondDot ? row.substr(secondDot + 1, bar - secondDot - 1) : "";
  // Year first, then month and day, so that comparing two tuples compares the dates: "03.01.2020|"
  // becomes (2020, 1, 3).
  return std::tuple{RateDatePart(yearText),
                    RateDatePart(row.substr(firstDot + 1, secondDot - firstDot - 1)),
                    RateDatePart(row.substr(0, firstDot))};
}

// The file writes its rates with a decimal comma whatever the reader's own separator is.
std::optional<double> RateValue(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string text(field.substr(first, field.find_last_not_of(' ') - first + 1));
  // "25,410" is read as 25.41. A point without a comma is refused, and "1.234,5" turns into
  // "1.234.5", where the parse stops early and the end test below fails.
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos) text[comma] = '.';
  else if (text.find('.') != std::string::npos) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

struct RememberedEurRate {
  double date;
  double rate = 0;
};

double TodayAsDateTime() {
  using namespace std::chrono;
  constexpr sys_days kDateTimeZero = year{1899} / December / 30;
  return double((floor<days>(system_clock::now()) - kDateTimeZero).count());
}

// Starts with today's date but a rate of 0, which the test against 0.1 in GetEurRate takes as
// nothing remembered yet.
RememberedEurRate& LastEurRate() {
  static RememberedEurRate remembered{TodayAsDateTime()};
  return remembered;
}

std::chrono::year_month_day DateOfDateTime(double dateTime) {
  using namespace std::chrono;
  constexpr sys_days kDateTimeZero = year{1899} / December / 30;
  // The floor drops the time of day, toward the earlier day also before day zero: 1.75 gives
  // 31.12.1899 and -0.25 gives 29.12.1899.
  return year_month_day{kDateTimeZero + days{static_cast<long>(std::floor(dateTime))}};
}

}  // namespace

std::string ExchangeRateYearAddress(std::uint16_t year) {
  return OutsideSiteRoot(OutsideSite::ExchangeRates) +
         "/cs/financni-trhy/devizovy-trh/kurzy-devizoveho-trhu/kurzy-devizoveho-trhu/rok.txt?rok=" +
         std::to_string(year);
}

std::int32_t ReadExchangeRateYear(std::string_view fileText, const AnsiString& currency,
                                  std::uint16_t day, std::uint16_t month, std::uint16_t year,
                                  double* rate) {
  *rate = 1.0;
  const std::vector<std::string_view> lines = RateFileLines(fileText);
  if (lines.empty()) return kRateFileEmpty;
  const std::size_t column = CurrencyColumn(lines.front(), currency);
  if (column == 0) return kRateCurrencyUnknown;
  const std::tuple<int, int, int> asked{year, month, day};
  std::optional<std::string_view> kept;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].find("Datum") != std::string_view::npos) continue;
    const std::optional<std::tuple<int, int, int>> date = RateRowDate(lines[i]);
    if (!date) return kRateRowWithoutDate;
    // The last fitting row in file order wins, which is the nearest day as long as the rows
    // ascend: with rows of 2.1., 3.1. and 6.1., asking for 5.1. keeps 3.1.
    if (*date <= asked) kept = lines[i];
  }
  if (!kept) return kRateNoRowOnOrBefore;
  const std::optional<double> value = RateValue(RateField(*kept, column));
  if (!value) return kRateNotANumber;
  *rate = *value;
  return kRateFound;
}

std::int32_t LoadExchangeRateYear(const AnsiString& currency, std::uint16_t day, std::uint16_t month,
                                  std::uint16_t year, double* rate) {
  *rate = 1.0;
  TMemoryStream file;
  if (!HttpGetToStream(ExchangeRateYearAddress(year), file, nullptr)) return kRateFileNotDownloaded;
  const std::string_view text(file.Memory(), std::size_t(file.GetSize()));
  if (text.size() > kRateFileLimit) return kRateFileNotDownloaded;
  return ReadExchangeRateYear(text, currency, day, month, year, rate);
}

std::int32_t GetEurRate(std::int32_t kind, double dateTime, double* rate) {
  if (kind != 2) return 1;
  // Only 1.1.0001 to 31.12.9999 name a year the bank could have a file for.
  if (!(dateTime >= -693593.0 && dateTime < 2958466.0)) {
    *rate = 1.0;
    // A NaN ends here too: it fails both comparisons, and the condition is their negation.
    return kRateFileNotDownloaded;
  }
  RememberedEurRate& remembered = LastEurRate();
  // The whole value is compared, time of day included, so another hour of the same day is read
  // anew.
  if (remembered.rate > 0.1 && remembered.date == dateTime) {
    *rate = remembered.rate;
    return 0;
  }
  const std::chrono::year_month_day date = DateOfDateTime(dateTime);
  const auto year = std::uint16_t(int(date.year()));
  std::int32_t result = LoadExchangeRateYear("EUR", unsigned(date.day()), unsigned(date.month()), year, rate);
  // Any failure leads here, a missing download as well as a day before the year's first row. For
  // 1.1.2024 with no row yet, asking for 31.12.2023 takes the last row of 2023.
  if (result < 0) result = LoadExchangeRateYear("EUR", 31, 12, std::uint16_t(year - 1), rate);
  if (result == 0) remembered = {dateTime, *rate};
  return result;
}
