#include "services/banks/rb/RbRiskList.h"

#include "appraisal/sections/risks/RiskCategories.h"
#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataObject.h"
#include "platform/wp/rtf/PlainTextRtf.h"

#include <vector>

TRbRiskList BuildRbRiskList(TKXDataObject& root) {
  TRbRiskList list;
  TKXDataObject* risks = root.GetDataObject("Rizika");
  for (const RiskCategory* category = RiskCategories(); category->storedArray; ++category) {
    for (std::uint8_t item = category->firstItem; item < category->itemCount; ++item) {
      std::vector<TKXString> texts;
      const std::uint8_t kind = ListRiskDefinitions(&root, category->id, item, &texts);
      const std::uint8_t answer = risks ? StoredRiskMark(*risks, *category, item) : 0;
      if (kind != rdkStatement && kind != rdkPair) continue;
      if (texts.size() <= kRiskStatementText) continue;
      // A statement with one text prints only a present risk; an answered pair prints its other
      // text instead, a pair never answered nothing, as the appraiser stated nothing of it.
      if (answer == kRiskMarkPresent) {
        list.lines += AnsiString(texts[kRiskStatementText]) + "\r\n";
        list.anyRisk = true;
      } else if (kind == rdkPair && answer != 0) {
        list.lines += AnsiString(texts[0]) + "\r\n";
      }
    }
  }
  return list;
}

AnsiString RbRiskListRtf(const TRbRiskList& list) {
  // No line leaves the text empty, so that the page prints no risks heading over nothing.
  return list.lines.empty() ? AnsiString() : PlainTextRtf(list.lines, "Arial Narrow", 20);
}
