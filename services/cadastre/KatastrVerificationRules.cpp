/*
 * Looks a registry code up in a code list and stores the row found as two items, with empty text
 * replacing null.
 */
#include "services/cadastre/KatastrVerificationRules.h"

#include "core/data/KXDataObject.h"

#include <string>

namespace knverify {

void WriteKnCodePair(TKXDataObject& item, const char* name, const KnCodeRow* codes, const AnsiString& codeText) {
  const KnCodeRow& row = FindKnCodeByText(codes, codeText);
  item.SetString(name, row.shortText ? row.shortText : "");
  item.SetDword((std::string(name) + "Code").c_str(), row.code);
}

}  // namespace knverify
