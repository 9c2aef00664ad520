/*
 * Splits a written parcel number into the record's fields and then has the whole number composed
 * from them.
 */
#include "services/banks/ParcelNumberText.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/ParcelNumber.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

void ParcelNumberFromText(TKXDataObject* record, const TKXString& text) {
  if (!record) return;
  const std::string number(text.c_str(), text.Length());
  // Only the first slash divides: "123/4/5" gives the trunk "123" and the part "4/5".
  const std::size_t slash = number.find('/');
  const std::string trunk = slash == std::string::npos ? number : number.substr(0, slash);
  const std::string part = slash == std::string::npos ? std::string() : number.substr(slash + 1);
  record->SetString("Kmen", trunk.c_str());
  record->SetString("Poz", part.c_str());
  record->SetString("PozDíl"_cp, part.c_str());
  ComposeParcelNumber(record, 0);
}
