/*
 * Supplies the parts of the search that need no template: how many deeds a range covers, which
 * deeds an identification puts in use, the field comparisons and the missing-item texts. A range
 * stores the list pointer and a first-only flag fixed when it is made, while Count asks the list
 * again at each call.
 */
#include "appraisal/identification/search/ItemSearch.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace itemsearch {

std::uint16_t LvRange::Count() const {
  if (!lvs_) return 0;
  const std::uint16_t count = lvs_->GetCount();
  // With the flag set, a list of 5 deeds counts as 1 and an empty list stays 0.
  return onlyFirst_ ? std::min<std::uint16_t>(count, 1) : count;
}

LvRange LvsInUse(TKXDataObject* identification) {
  if (!identification) return LvRange(nullptr, true);
  return LvRange(identification->GetList("Listy vlastnictvi"), titledeed::OnlyFirstDeedCounts(*identification));
}

bool HasIndex(TKXDataObject& item, const char* key, std::uint32_t index) { return item.GetDword(key) == index; }

bool HasText(TKXDataObject& item, const char* key, const AnsiString& text, bool nonEmpty) {
  const TKXString& value = item.GetString(key);
  // Without this test an empty search text would match the first item whose field is empty.
  if (nonEmpty && value.IsEmpty()) return false;
  return value.Length() == text.size() && value == text;
}

const char* MissingParcelMessage() {
  return "Na záložce Identifikace nemovitosti chybí vyplněn pozemek na kterém se nachází stavba"_cp;
}

const char* MissingBuildingMessage() {
  return "Na záložce Identifikace nemovitosti chybí vyplněna Stavba ve které se nachází jednotka"_cp;
}

const char* MissingBuildingRightMessage() {
  return "Na záložce Identifikace nemovitosti chybí vyplněno Právo stavby ve které se nachází jednotka"_cp;
}

const char* MissingUnitMessage() { return "Tato stavba neobsahuje žádnou jednotku"_cp; }

const char* MissingLvListMessage() { return "Seznam listů vlastnictví je prázdný"_cp; }

}  // namespace itemsearch
