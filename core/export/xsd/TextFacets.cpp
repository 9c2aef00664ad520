#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Facets.h"
#include "core/export/xsd/Log.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

// The length facets. A length counts the bytes of the holder's text (code page 1250).
namespace XSD {

namespace {

// The first `count` characters of the text; none for a count below zero.
std::string TextCutTo(const std::string& text, int count) { return text.substr(0, std::size_t(std::max(count, 0))); }

bool LengthAtMost(const std::string& text, int count) { return count >= 0 && text.size() <= std::size_t(count); }

std::string QuotedText(const std::string& text) { return '"' + text + '"'; }

}  // namespace

Restriction* TEMPMaxLen::GetCopy() const { return CopyAs<TEMPMaxLen>(); }

bool TEMPMaxLen::EvaluateChild(BasicType& holder) const {
  const std::string text = holder.GetString();
  if (LengthAtMost(text, value)) return Passed(holder);
  const std::string cut = TextCutTo(text, value);
  if (!IsAltNotChangeData()) holder.SetString(cut.c_str(), true);
  return Violated(holder,
                  "Řetězec musí být pro odeslání zarovnán na délku "_cp + std::to_string(value) + " znaků."_cp +
                      "Zarovnaný řetězec="_cp + QuotedText(cut),
                  false);
}

Restriction* TEMPMaxTextLen::GetCopy() const { return CopyAs<TEMPMaxTextLen>(); }

bool TEMPMaxTextLen::EvaluateChild(BasicType& holder) const {
  const std::string text = holder.GetString();
  if (!LengthAtMost(text, value)) holder.SetString(TextCutTo(text, value).c_str(), true);
  return true;
}

Restriction* TEMPMinLen::GetCopy() const { return CopyAs<TEMPMinLen>(); }

bool TEMPMinLen::EvaluateChild(BasicType& holder) const {
  const std::string text = holder.GetString();
  if (value <= 0 || text.size() >= std::size_t(value)) return Passed(holder);
  // A text too short cannot be corrected: the export stops here even when the log is blocked.
  Log::SetTerminate(true);
  return Violated(holder,
                  "Řetězec musí mít minimální délku "_cp + std::to_string(value) + " znaků."_cp + " Hodnota=" +
                      QuotedText(text),
                  false);
}

Restriction* TEMPLength::GetCopy() const { return CopyAs<TEMPLength>(); }

bool TEMPLength::EvaluateChild(BasicType& holder) const {
  const std::string text = holder.GetString();
  if (value >= 0 && text.size() == std::size_t(value)) return Passed(holder);
  return Violated(holder,
                  "Řetězec musí mít délku "_cp + std::to_string(value) + " znaků."_cp + " Hodnota=" + text, true);
}

}  // namespace XSD
