/*
 * Turns the downloaded exchange-rate text into records and looks them up by code. The bytes are
 * converted to code page 1250 first, then split into lines and fields. Lines that do not parse
 * drop out silently, and the rate stays text with its decimal comma.
 */
#include "program/startup/CnbRates.h"

#include "platform/rtl/text/Cp1250.h"

#include <charconv>

namespace {

// Accepts LF and CRLF ends. Blank lines are kept, since ParseCnbRates finds the headings by
// position; a final line break adds no extra line.
std::vector<AnsiString> SplitLines(const AnsiString& text) {
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == AnsiString::npos) end = text.size();
    AnsiString line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::optional<CnbRate> ParseLine(const AnsiString& line) {
  AnsiString fields[5];
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t bar = line.find('|', start);
    if (bar == AnsiString::npos) return std::nullopt;
    fields[i] = line.substr(start, bar - start);
    start = bar + 1;
  }
  // The last field takes the rest of the line, further bars included.
  fields[4] = line.substr(start);
  CnbRate rate{fields[0], fields[1], 0, fields[3], fields[4]};
  const AnsiString& amount = fields[2];
  const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), rate.amount);
  // The number must fill the whole field: "100" passes, while "1 000" stops at the blank and is
  // refused, as are 0 and overflow.
  if (error != std::errc() || end != amount.data() + amount.size() || rate.amount <= 0) return std::nullopt;
  return rate;
}

}  // namespace

AnsiString CnbRatesAddress() {
  return "https://www.cnb.cz/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt";
}

CnbRateList ParseCnbRates(const std::string& utf8) {
  const std::vector<AnsiString> lines = SplitLines(cp1250::FromUtf8(utf8));
  CnbRateList list;
  if (lines.empty()) return list;
  const AnsiString& first = lines[0];
  const std::size_t hash = first.find('#');
  const std::size_t blank = hash == AnsiString::npos ? AnsiString::npos : first.rfind(' ', hash);
  // "X #12" gives "X"; without a "#" or a blank before it, the whole line is taken.
  list.date = blank == AnsiString::npos ? first : first.substr(0, blank);
  // Starts at 2 to pass over the date and the headings.
  for (std::size_t i = 2; i < lines.size(); ++i)
    if (std::optional<CnbRate> rate = ParseLine(lines[i])) list.rates.push_back(std::move(*rate));
  return list;
}

std::optional<CnbRate> FindCnbRate(const CnbRateList& list, const AnsiString& code) {
  std::optional<CnbRate> found;
  // No early exit, so a later line with the same code replaces an earlier one.
  for (const CnbRate& rate : list.rates)
    if (rate.code == code) found = rate;
  return found;
}

AnsiString CnbRateUnit(const CnbRate& rate) {
  return "CZK/" + (rate.amount == 1 ? AnsiString() : std::to_string(rate.amount)) + rate.code;
}
