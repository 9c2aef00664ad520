#include "webdesk/listings/ListingPrice.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/ExchangeRates.h"

#include <QLocale>

#include <limits>
#include <optional>

namespace {

TEurRateSource& EurRateSource() {
  static TEurRateSource source;
  return source;
}

TListingToday& ListingToday() {
  static TListingToday today;
  return today;
}

QDate TodayOfListing() { return ListingToday() ? ListingToday()() : QDate::currentDate(); }

std::int32_t AskEurRate(double dateTime, double* rate) {
  return EurRateSource() ? EurRateSource()(2, dateTime, rate) : GetEurRate(2, dateTime, rate);
}

// Days since 30.12.1899, the date-time the rate is asked with.
double DateTimeOfDate(const QDate& date) { return double(QDate(1899, 12, 30).daysTo(date)); }

bool IsPriceDigit(char c) { return c >= '0' && c <= '9'; }

// The digits read as a whole number; nothing when there are none or they do not fit.
std::optional<std::int32_t> PriceDigitsValue(const AnsiString& digits) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return std::int32_t(value);
}

AnsiString DigitsOf(const AnsiString& text) {
  AnsiString digits;
  for (const char c : text)
    if (IsPriceDigit(c)) digits += c;
  return digits;
}

bool IsPriceBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0'; }

// The whole part and the decimal part (as a fraction) of a price's number: a "," or "." that
// one or two final digits follow opens the decimal part; any other point, comma or blank only
// groups the digits.
struct TPriceNumber {
  AnsiString whole;
  double fraction = 0.0;
};

TPriceNumber SplitPriceNumber(AnsiString text) {
  while (!text.empty() && IsPriceBlank(text.back())) text.pop_back();
  std::size_t decimals = 0;
  while (decimals < text.size() && IsPriceDigit(text[text.size() - 1 - decimals])) ++decimals;
  TPriceNumber number;
  if ((decimals == 1 || decimals == 2) && text.size() > decimals) {
    const char mark = text[text.size() - 1 - decimals];
    if (mark == ',' || mark == '.') {
      number.fraction = double(std::stoi(text.substr(text.size() - decimals))) / (decimals == 1 ? 10.0 : 100.0);
      text.resize(text.size() - decimals - 1);
    }
  }
  number.whole = DigitsOf(text);
  return number;
}

AnsiString RateText(double rate) {
  QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
  czech.setNumberOptions(QLocale::OmitGroupSeparator);
  return czech.toString(rate, 'g', 15).toStdString();
}

// The short date of the Czech systems the program serves.
AnsiString ShortDateText(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")).toStdString(); }

}  // namespace

const AnsiString kListingPriceMissingNote = "Cenu v Kč je třeba doplnit: kurz ČNB se nepodařilo získat."_cp;

TEurRateSource SetEurRateSourceForTests(TEurRateSource source) {
  TEurRateSource previous = std::move(EurRateSource());
  EurRateSource() = std::move(source);
  return previous;
}

TListingToday SetListingTodayForTests(TListingToday today) {
  TListingToday previous = std::move(ListingToday());
  ListingToday() = std::move(today);
  return previous;
}

std::int32_t ParseListingPrice(const AnsiString& priceText, AnsiString& note) {
  const AnsiString original = priceText;
  AnsiString text = priceText;
  if (const auto bracket = text.find('('); bracket != AnsiString::npos) text.resize(bracket);
  std::erase(text, '?');
  bool euro = false;
  if (const auto crowns = text.find("Kč"_cp); crowns != AnsiString::npos) text.resize(crowns);
  if (const auto euros = text.find("€"_cp); euros != AnsiString::npos) {
    text.resize(euros);
    euro = true;
  }
  const TPriceNumber number = SplitPriceNumber(text);
  const std::int32_t value = PriceDigitsValue(number.whole).value_or(0);
  if (value == 0 || !euro) return value;
  // Whatever happens below, the description keeps the price as the portal gave it.
  const AnsiString originalNote = "\r"_cp + AnsiString("Původní cena "_cp) + original;
  if (ShowMessageBox("Cena nemovitosti je v eurech. Má se provést automatický přepočet na Kč kurzem ČNB?"_cp,
                     "Převést eura na koruny?"_cp, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    note += originalNote;
    return value;
  }
  const QDate today = TodayOfListing();
  double rate = 1.0;
  if (AskEurRate(DateTimeOfDate(today), &rate) < 0) {
    // The euro amount taken for crowns would be a price some twenty-five times too low: the
    // price stays empty, and the description says that it is still to be filled in.
    ShowMessageBox("Aktuální kurz se nepodařilo získat, cena v Kč zůstane prázdná a je třeba ji doplnit."_cp,
                   "Informace"_cp, MB_OK | MB_ICONWARNING);
    note += originalNote + "\r"_cp + kListingPriceMissingNote;
    return 0;
  }
  note += originalNote + " převedena kurzem ČNB "_cp + RateText(rate) + " k " + ShortDateText(today);
  const double crowns = (double(value) + number.fraction) * rate;
  if (!(crowns < double(std::numeric_limits<std::int32_t>::max()) + 1.0) || !(crowns > -1.0)) return 0;
  return std::int32_t(crowns);
}

TCarPriceChoice ReadCarPrices(const AnsiString& priceText) {
  TCarPriceChoice choice;
  AnsiString rest = priceText;
  // One pass per marker; each takes the segments up to its marker off the front of the text.
  const auto readSegments = [&choice, &rest](const AnsiString& marker, const AnsiString& suffix) {
    for (auto found = rest.find(marker); found != AnsiString::npos; found = rest.find(marker)) {
      AnsiString label;
      for (std::size_t i = 0; i < found; ++i)
        if (rest[i] != ';' && rest[i] != '&' && rest[i] != '\n') label += rest[i];
      label += suffix;
      const std::int32_t price = PriceDigitsValue(DigitsOf(rest.substr(0, found))).value_or(0);
      if (price != 0) {
        choice.prices.push_back(price);
        choice.labels.push_back(label);
      }
      rest.erase(0, found + marker.size());
    }
  };
  readSegments("Kč"_cp, " Kč"_cp);
  readSegments("€"_cp, " €"_cp);
  if (!choice.prices.empty()) {
    choice.price = choice.prices.front();
    choice.label = choice.labels.front();
  }
  return choice;
}

bool IsEuroPriceLabel(const AnsiString& label) {
  const AnsiString suffix = " €"_cp;
  return label.size() >= suffix.size() && label.compare(label.size() - suffix.size(), suffix.size(), suffix) == 0;
}
