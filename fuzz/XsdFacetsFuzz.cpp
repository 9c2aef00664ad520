// Values from appraisal files through the XML writer's value holders and a chain of every
// facet: a header of facet values (three signed bytes: length, fraction digits, total digits;
// two doubles: lower and upper bound), then the value, a 0 byte, the pattern, a 0 byte and the
// enumeration's items. The value runs through a text holder and a number holder read from it,
// and is given to both holders as text and as step.
#include "FuzzInput.h"

#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Facets.h"
#include "core/export/xsd/Log.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace xsdfacetsfuzz {

struct FacetValues {
  int length = 0;
  int fractionDigits = 0;
  int totalDigits = 0;
  double lower = 0;
  double upper = 0;
};

constexpr std::size_t kHeaderSize = 3 + 2 * sizeof(double);

FacetValues TakeFacetValues(std::string_view& bytes) {
  char header[kHeaderSize] = {};
  // An empty input has no bytes to copy, and its data() may be null.
  if (!bytes.empty()) std::memcpy(header, bytes.data(), std::min(bytes.size(), kHeaderSize));
  bytes.remove_prefix(std::min(bytes.size(), kHeaderSize));
  FacetValues values;
  values.length = static_cast<signed char>(header[0]);
  // Fraction digits come from code and stay small; a value of any length is the fuzzed part.
  values.fractionDigits = static_cast<signed char>(header[1]) % 48;
  values.totalDigits = static_cast<signed char>(header[2]);
  std::memcpy(&values.lower, header + 3, sizeof(double));
  std::memcpy(&values.upper, header + 3 + sizeof(double), sizeof(double));
  return values;
}

std::string TakePart(std::string_view& bytes) {
  const std::size_t end = std::min(bytes.find('\0'), bytes.size());
  std::string part(bytes.substr(0, end));
  bytes.remove_prefix(std::min(end + 1, bytes.size()));
  return part;
}

void RunChain(const FacetValues& values, const std::string& pattern, const std::string& items, XSD::BasicType& holder) {
  XSD::TEMPMaxLen maxLen(values.length);
  XSD::TEMPMaxTextLen maxTextLen(values.length + 3);
  XSD::TEMPMinLen minLen(values.length / 2);
  XSD::TEMPLength length(values.length);
  XSD::TEMPFracDigits fracDigits(values.fractionDigits);
  XSD::TEMPTotalDgts totalDgts(values.totalDigits);
  XSD::TEMPMinIncl minIncl(values.lower);
  XSD::TEMPMinExcl minExcl(values.lower);
  XSD::TEMPMaxIncl maxIncl(values.upper);
  XSD::TEMPMaxExcl maxExcl(values.upper);
  XSD::TEMPEnum tEnum(items.c_str());
  XSD::TEMPPattern tPattern(pattern.c_str());
  XSD::Restriction& chain = fracDigits | minExcl | maxExcl | minIncl | maxIncl | totalDgts | tEnum | tPattern |
                            maxTextLen | maxLen | minLen | length;
  XSD::Log::ReInit();
  chain.Evaluate(holder);
  (void)std::strlen(XSD::Log::GetMessage());
  (void)holder.GetString();
}

TAXARO_FUZZ_ENTRY(xsd_facets) {
  std::string_view bytes = BytesOf(data, size);
  const FacetValues values = TakeFacetValues(bytes);
  const std::string value = TakePart(bytes);
  const std::string pattern = TakePart(bytes);
  const std::string items(bytes);

  XSD::BasicTypeEx<std::string> text(value);
  RunChain(values, pattern, items, text);

  XSD::BasicTypeEx<double> number(0.0);
  number.SetString(value.c_str(), false);
  number.SetPrecision(values.fractionDigits);
  RunChain(values, pattern, items, number);

  for (XSD::BasicType* holder : {static_cast<XSD::BasicType*>(&text), static_cast<XSD::BasicType*>(&number)}) {
    holder->SetStep(value.c_str());
    (void)holder->GetStep();
    holder->SetString(value.c_str(), true);
    (void)holder->GetDouble();
    (void)holder->GetString();
  }
  return 0;
}

}  // namespace xsdfacetsfuzz
