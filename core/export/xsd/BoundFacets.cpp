#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Facets.h"
#include "core/export/xsd/XsdNumberText.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

// The bound facets. A bound corrects the value onto itself (the exclusive ones one step
// beyond), stored exactly, so that a bound of more than six digits is not rounded on the way.
namespace XSD {

namespace {

// The holder's step, read from its text as a stream reads a number; 0 when it holds none.
double StepOfHolder(BasicType& holder) {
  const std::string text = holder.GetStep();
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  double step = 0;
  ReadLeadingNumber(std::string_view(text).substr(at), step);
  return step;
}

// Stores the corrected number (unless the facet leaves the data alone) and composes the
// facet's message from the value written before and after.
std::string CorrectBound(const Restriction& facet, BasicType& holder, double corrected, const char* lead) {
  const std::string old = holder.GetString();
  if (!facet.IsAltNotChangeData()) holder.SetString(ExactText(corrected).c_str(), false);
  return std::string(lead) + holder.GetString() + ". Hodnota=" + old;
}

const char* const MinimumLead = "Hodnota musí být pro odeslání upravena minimálně na "_cp;
const char* const MaximumLead = "Hodnota musí být pro odeslání upravena maximálně na "_cp;

int CompareWithHolder(double bound, const BasicType& holder) {
  return CompareWithPrecision(bound, holder.GetDouble(), holder.GetPrecision());
}

}  // namespace

int CompareWithPrecision(double bound, double value, int precision) {
  const double written = RoundedToDecimals(value, precision);
  if (std::isnan(bound) || std::isnan(written)) return 0;
  if (bound > written) return 1;
  if (bound < written) return -1;
  return 0;
}

Restriction* TEMPMinIncl::GetCopy() const { return CopyAs<TEMPMinIncl>(); }

bool TEMPMinIncl::EvaluateChild(BasicType& holder) const {
  if (CompareWithHolder(value, holder) != 1) return Passed(holder);
  return Violated(holder, CorrectBound(*this, holder, value, MinimumLead), false);
}

Restriction* TEMPMinExcl::GetCopy() const { return CopyAs<TEMPMinExcl>(); }

bool TEMPMinExcl::EvaluateChild(BasicType& holder) const {
  if (CompareWithHolder(value, holder) == -1) return Passed(holder);
  return Violated(holder, CorrectBound(*this, holder, value + StepOfHolder(holder), MinimumLead), false);
}

Restriction* TEMPMaxIncl::GetCopy() const { return CopyAs<TEMPMaxIncl>(); }

bool TEMPMaxIncl::EvaluateChild(BasicType& holder) const {
  if (CompareWithHolder(value, holder) != -1) return Passed(holder);
  return Violated(holder, CorrectBound(*this, holder, value, MaximumLead), true);
}

Restriction* TEMPMaxExcl::GetCopy() const { return CopyAs<TEMPMaxExcl>(); }

bool TEMPMaxExcl::EvaluateChild(BasicType& holder) const {
  if (CompareWithHolder(value, holder) == 1) return Passed(holder);
  return Violated(holder, CorrectBound(*this, holder, value - StepOfHolder(holder), MaximumLead), true);
}

}  // namespace XSD
