/*
 * Implements the text and number holders that let facets read and correct a value without knowing
 * how it is stored. Input follows the rules of C++ stream extraction, where a blank ends a word
 * and a failed read leaves the target unchanged. Both constructors set a step of 1, which the
 * exclusive bounds use until another is given.
 */
#include "core/export/xsd/BasicType.h"

#include "core/export/xsd/XsdNumberText.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace XSD {

namespace {

// The blanks of the "C" locale, at which a stream ends a word.
bool IsStreamBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A string_view must not be built from a null pointer.
std::string_view TextOrEmpty(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// Does not skip blanks itself: "12 34" from 0 gives "12", while " 12" from 0 gives an empty word.
std::string_view FirstWordAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && !IsStreamBlank(text[end])) ++end;
  return text.substr(at, end - at);
}

// Returns the text's size when it is all blanks, which is still a valid start for an empty word.
std::size_t SkipStreamBlanks(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsStreamBlank(text[at])) ++at;
  return at;
}

}  // namespace

BasicTypeEx<std::string>::BasicTypeEx(std::string value_) : value(std::move(value_)) { SetStep("1"); }

void BasicTypeEx<std::string>::SetString(const char* text, bool verbatim) {
  const std::string_view given = TextOrEmpty(text);
  value = verbatim ? std::string(given) : std::string(FirstWordAt(given, 0));
}

double BasicTypeEx<std::string>::GetDouble() const {
  double number = 0;
  // Invariant settings keep the result independent of the user's regional decimal separator.
  if (!TryStrToFloat(value, number, TFormatSettings::Invariant())) return std::numeric_limits<double>::quiet_NaN();
  return number;
}

void BasicTypeEx<std::string>::SetStep(const char* text) {
  const std::string_view given = TextOrEmpty(text);
  const std::string_view word = FirstWordAt(given, SkipStreamBlanks(given));
  // A stream that finds no word leaves the step as it was.
  if (!word.empty()) step = std::string(word);
}

BasicTypeEx<double>::BasicTypeEx(double value_) : value(value_) { SetStep("1"); }

std::string BasicTypeEx<double>::GetString() const { return FixedText(value, precision); }

void BasicTypeEx<double>::SetString(const char* text, bool) { ReadLeadingNumber(TextOrEmpty(text), value); }

void BasicTypeEx<double>::SetStep(const char* text) {
  const std::string_view given = TextOrEmpty(text);
  // Blanks are skipped here because ReadLeadingNumber does not accept them; SetString deliberately
  // passes them on.
  ReadLeadingNumber(given.substr(SkipStreamBlanks(given)), step);
}

std::string BasicTypeEx<double>::GetStep() { return GeneralText(step); }

}  // namespace XSD
