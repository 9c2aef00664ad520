/*
 * Judges the text of a number against two limits: how many decimals it has and how many digits in
 * all. Both EvaluateChild methods read the text from the holder, may store a rewritten text there
 * unless IsAltNotChangeData holds, and end with Passed or Violated.
 */
#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Facets.h"
#include "core/export/xsd/XsdNumberText.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cmath>

// The digit facets: the decimals of a value and the count of its digits.
namespace XSD {

Restriction* TEMPFracDigits::GetCopy() const { return CopyAs<TEMPFracDigits>(); }

int TEMPFracDigits::ExtractFractionDigits(const std::string text) const {
  const std::size_t point = text.find('.');
  // "12" gives -1 and "12." gives 0; EvaluateChild treats both as no decimals.
  if (point == std::string::npos) return -1;
  return int(std::min<std::size_t>(text.size() - point - 1, 0x7fffffff));
}

bool TEMPFracDigits::EvaluateChild(BasicType& holder) const {
  // A negative count of decimals asks for none.
  const int digits = std::max(value, 0);
  if (holder.GetStep() == "1") holder.SetStep(GeneralText(std::pow(10.0, -digits)).c_str());
  holder.SetPrecision(digits);
  std::string text = holder.GetString();
  const int found = std::max(ExtractFractionDigits(text), 0);
  if (found < digits) {
    // Missing decimals are filled in and are no violation: for two decimals "12" becomes "12.00"
    // and "12.5" becomes "12.50".
    if (text.find('.') == std::string::npos) text += '.';
    text.append(std::size_t(digits - found), '0');
    if (!IsAltNotChangeData()) holder.SetString(text.c_str(), false);
    return Passed(holder);
  }
  if (found == digits) return Passed(holder);
  // Surplus decimals are cut off, not rounded: for two decimals "12.349" becomes "12.34".
  text.resize(text.size() - std::size_t(found - digits));
  // Taken before SetString replaces it, so that the message can show the value as it was.
  const std::string old = holder.GetString();
  if (!IsAltNotChangeData()) holder.SetString(text.c_str(), false);
  return Violated(holder,
                  "Hodnota musí být pro odeslání upravena na hodnotu s platným počtem "_cp + std::to_string(value) +
                      " desetinných míst:"_cp + text + ".Hodnota = " + old,
                  false);
}

Restriction* TEMPTotalDgts::GetCopy() const { return CopyAs<TEMPTotalDgts>(); }

bool TEMPTotalDgts::EvaluateChild(BasicType& holder) const {
  const std::string text = holder.GetString();
  const std::size_t first = text.find_first_not_of('0');
  const std::string collected = first == std::string::npos ? std::string() : text.substr(first);
  const bool hasPoint = text.find('.') != std::string::npos;
  // The point is no digit: "007.50" is collected as "7.50", four characters less the point, so
  // three digits.
  const long long count = static_cast<long long>(collected.size()) - (hasPoint ? 1 : 0);
  if (count <= value) {
    if (!IsAltNotChangeData()) holder.SetString(collected.c_str(), false);
    return Passed(holder);
  }
  return Violated(holder,
                  "Hodnota neobsahuje platný počet číslic:"_cp + std::to_string(value) + ". Hodnota=" + text, true);
}

}  // namespace XSD
