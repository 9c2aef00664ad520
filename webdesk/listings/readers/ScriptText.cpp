/*
 * Turns the raw texts that page scripts return into titles, numbers and energy classes.
 * SplitHeading, and AreaFromText with SplitUnits, look for a line break still written as a
 * backslash and an n, so they need the text before UnescapeScriptText has decoded it. The
 * functions keep no state between calls, and a number or class that cannot be read comes back as
 * 0.
 */
#include "webdesk/listings/readers/ScriptText.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <limits>
#include <optional>

namespace {

// What one escape of a script's result (the character after the backslash) becomes in the
// variant; nothing when the escape stays as it is.
std::optional<QString> ScriptEscapeReplacement(QChar escape, TScriptUnescape variant) {
  const bool semicolons = variant == TScriptUnescape::Semicolon || variant == TScriptUnescape::SemicolonReturn;
  switch (escape.unicode()) {
    case u'n':
      return semicolons ? QStringLiteral(";") : variant == TScriptUnescape::Space ? QStringLiteral(" ") : QStringLiteral("\n");
    case u't':
      return semicolons ? QStringLiteral(";") : variant == TScriptUnescape::Space ? QStringLiteral(" ") : QStringLiteral("\t");
    case u'r':
      if (variant == TScriptUnescape::SemicolonReturn) return QStringLiteral(";");
      return std::nullopt;
    case u'"':
    case u'\\':
    case u'/':
      return QString(escape);
    default:
      return std::nullopt;
  }
}

// The UTF-16 unit of a "\uXXXX" escape starting at the backslash; nothing when the four
// characters after the u are not hexadecimal.
std::optional<QChar> ScriptUnicodeEscape(const QString& text, qsizetype backslash) {
  // An escape cut off by the end of the text is refused here, so the loop below never reads past
  // it.
  if (backslash + 6 > text.size()) return std::nullopt;
  char16_t unit = 0;
  for (qsizetype at = backslash + 2; at < backslash + 6; ++at) {
    const int digit = QStringView(u"0123456789abcdef").indexOf(text[at].toLower());
    if (digit < 0) return std::nullopt;
    unit = char16_t(unit * 16 + digit);
  }
  return QChar(unit);
}

void EraseFirstUnitMark(AnsiString& text, const char* part) {
  const std::size_t length = std::char_traits<char>::length(part);
  if (const auto at = text.find(part); at != AnsiString::npos) text.erase(at, length);
}

bool IsAreaDigit(char c) { return c >= '0' && c <= '9'; }

bool IsEnergyCapital(QChar c) { return c >= u'A' && c <= u'G'; }

}  // namespace

void UnescapeScriptText(QString& text, TScriptUnescape variant) {
  // One pass from left to right, so that an escaped backslash is one backslash and never the
  // start of another escape.
  QString decoded;
  decoded.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at] != u'\\' || at + 1 == text.size()) {
      decoded += text[at];
      continue;
    }
    const QChar escape = text[at + 1];
    if (escape == u'u') {
      if (const std::optional<QChar> unit = ScriptUnicodeEscape(text, at)) {
        decoded += *unit;
        // Five characters here and one from the loop's own step pass the six of the escape.
        at += 5;
        continue;
      }
    } else if (const std::optional<QString> replacement = ScriptEscapeReplacement(escape, variant)) {
      decoded += *replacement;
      ++at;
      continue;
    }
    // A backslash that starts no known escape is kept, and the character after it is taken as
    // ordinary text in the next round.
    decoded += text[at];
  }
  text = decoded;
}

// Works inwards from the end of the text: "1 234,5 m2" loses its mark and the trailing blank, the
// ",5" is cut off and sets the rounding, and the digits left give 1234, rounded up to 1235.
std::int32_t AreaFromText(const QString& text, TAreaUnits units) {
  AnsiString bytes = QStringToAnsi(text);
  EraseFirstUnitMark(bytes, "m2");
  // Left in place, the digit of the mark would count as part of the number, and 120 would become
  // 1202.
  if (units == TAreaUnits::SplitUnits) EraseFirstUnitMark(bytes, "m\\n2");
  EraseFirstUnitMark(bytes, "m3");
  if (units == TAreaUnits::SplitUnits) EraseFirstUnitMark(bytes, "m\\n3");
  // The number ends at its last digit; what follows (a unit, a "?" left of "²") is no part of it.
  std::size_t end = bytes.size();
  while (end > 0 && !IsAreaDigit(bytes[end - 1])) --end;
  std::size_t decimals = 0;
  while (decimals < end && IsAreaDigit(bytes[end - 1 - decimals])) ++decimals;
  bool roundUp = false;
  // Three final digits are no decimal part, so "1.250" gives 1250.
  if ((decimals == 1 || decimals == 2) && end > decimals &&
      (bytes[end - 1 - decimals] == ',' || bytes[end - 1 - decimals] == '.')) {
    // The first decimal alone settles the rounding: "99,49" gives 99 and "99,50" gives 100.
    roundUp = bytes[end - decimals] >= '5';
    end -= decimals + 1;
  }
  std::int64_t value = 0;
  bool anyDigit = false;
  for (std::size_t i = 0; i < end; ++i) {
    if (!IsAreaDigit(bytes[i])) continue;
    anyDigit = true;
    value = value * 10 + (bytes[i] - '0');
    // Leaving as soon as the 32-bit range is passed also keeps a long run of digits from
    // overflowing the 64-bit value.
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  }
  if (roundUp) ++value;
  if (!anyDigit && !roundUp) return 0;
  // Rounding up can still carry the largest 32-bit value out of range, hence the second test.
  return value > std::numeric_limits<std::int32_t>::max() ? 0 : std::int32_t(value);
}

void StripLabel(QString& text, const QString& label) {
  if (const qsizetype at = text.indexOf(label); at >= 0 && !label.isEmpty()) text.remove(at, label.size());
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 32) ++begin;
  while (end > begin && text[end - 1].unicode() <= 32) --end;
  text = text.mid(begin, end - begin);
}

TSplitHeading SplitHeading(const QString& result) {
  TSplitHeading heading;
  const qsizetype escape = result.indexOf(QLatin1StringView("\\n"));
  if (escape < 0) {
    heading.title = result;
    return heading;
  }
  heading.title = result.left(escape);
  heading.locality = result.mid(escape + 2);
  heading.split = true;
  return heading;
}

std::int32_t EnergyClassOfValue(const QString& value) {
  if (value.isEmpty() || !IsEnergyCapital(value[0])) return 0;
  return value[0].unicode() - u'A' + 1;
}

// In "Energetická náročnost budovy: B" the first E is passed over because a letter follows it, and
// the lone B gives 2. Digits are not letters, so "B2" counts as B.
std::int32_t EnergyClassInText(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsEnergyCapital(text[i])) continue;
    const bool letterBefore = i > 0 && text[i - 1].isLetter();
    const bool letterAfter = i + 1 < text.size() && text[i + 1].isLetter();
    if (!letterBefore && !letterAfter) return text[i].unicode() - u'A' + 1;
  }
  return 0;
}

bool HoldsNull(const QString& result) { return result.contains(QLatin1StringView("null")); }
