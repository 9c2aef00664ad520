#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Facets.h"
#include "core/text/RegexMatch.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <string_view>

// The text facets: an enumeration of allowed texts and a regular expression. Neither corrects
// the value.
namespace XSD {

Restriction* TEMPEnum::GetCopy() const { return CopyAs<TEMPEnum>(); }

bool TEMPEnum::EvaluateChild(BasicType& holder) const {
  const std::string value = holder.GetString();
  // Items end at "|" or at the end; a "|" at the very end adds no empty item.
  const std::string_view items = Text() ? std::string_view(*text) : std::string_view();
  std::string others;
  for (std::size_t at = 0; at < items.size();) {
    const std::size_t bar = std::min(items.find('|', at), items.size());
    const std::string_view item = items.substr(at, bar - at);
    if (item == value) return Passed(holder);
    others.append(item).append(",");
    at = bar + 1;
  }
  return Violated(holder, "Povolený obsah: "_cp + others + "\n" + ".Hodnota=" + value, true);
}

Restriction* TEMPPattern::GetCopy() const { return CopyAs<TEMPPattern>(); }

bool TEMPPattern::EvaluateChild(BasicType& holder) const {
  const std::string value = holder.GetString();
  // A zero byte would end the text the matcher sees, so a value holding one cannot match whole.
  if (value.find('\0') == std::string::npos && RegexMatch(Text(), value.c_str())) return Passed(holder);
  return Violated(holder, "Hodnota nevyhovuje požadovanému vzoru"_cp + std::string(". Hodnota=") + value, true);
}

}  // namespace XSD
