/*
 * Parses and rounds the decimal numbers of the forest pages; text that is no number counts as 0
 * instead of failing.
 */
#include "webdesk/lookups/ForestNumbers.h"

#include <cmath>

int StandInteger(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? value : 0;
}

namespace {

// A part of a decimal text: 0 when it is no decimal integer.
double DecimalPart(const QString& digits) {
  bool ok = false;
  const qlonglong value = digits.trimmed().toLongLong(&ok, 10);
  return ok ? double(value) : 0.0;
}

}  // namespace

// The fraction is scaled by its length, so leading zeros count: "12,05" gives 12 + 5 * 0.01 =
// 12.05.
double ParseDecimalText(const QString& text) {
  qsizetype separator = text.indexOf(QLatin1Char('.'));
  if (separator < 0) separator = text.indexOf(QLatin1Char(','));
  if (separator < 0) return RoundTo2(DecimalPart(text));
  const QString fraction = text.mid(separator + 1);
  const double value = DecimalPart(text.left(separator)) +
                       DecimalPart(fraction) * std::pow(0.1, double(fraction.size()));
  return RoundTo2(value);
}

// For 2.499999999999 the floor is 2 and the remainder passes the threshold, so the result is 3.
double RoundHalfAway(double value) {
  const double below = std::floor(value + 0.5);
  if (value >= 0) return value - below >= 0.49999999999 ? below + 1 : below;
  return value - below <= -0.49999999999 ? below - 1 : below;
}

double RoundTo2(double value) { return RoundHalfAway(value * 100) / 100; }
