/*
 * Completes the risk part of a report with a closing sentence for each category that lists no
 * present risk. The stored marks are compared with those of a new record to tell an untouched
 * category from an assessed one. The report lines must already be in the result, because they
 * decide whether a risk was found.
 */
#include "report/data/RiskConclusions.h"

#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/sections/risks/RiskCategories.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

struct RiskConclusionTexts {
  const char* notAssessed;
  const char* notFound;
};

// By category id: legal, location, encumbrances, the state and use.
const RiskConclusionTexts kRiskConclusions[kRiskCategoryCount] = {
    {"Rizika spojená s právním stavem nebyla posouzena."_cp, "Rizika spojená s právním stavem nebyla zjištěna."_cp},
    {"Rizika spojená s umístěním nebyla posouzena."_cp, "Rizika spojená s umístěním nebyla zjištěna."_cp},
    {"Věcná břemena a obdobná zatížení nebyla posouzena."_cp, "Věcná břemena a obdobná zatížení nebyla zjištěna."_cp},
    {"Ostatní rizika nebyla posouzena."_cp, "Ostatní rizika nebyla zjištěna."_cp},
};

// Whether some mark of the category differs from the one a new appraisal starts with.
bool IsAnswered(TKXDataObject& risks, TKXDataObject& fresh, const RiskCategory& category) {
  for (std::uint8_t item = 0; item < kRiskMarksPerCategory; ++item)
    if (StoredRiskMark(risks, category, item) != StoredRiskMark(fresh, category, item)) return true;
  return false;
}

// A missing list counts as no present risk. One line with "Val1" true is enough.
bool ListsPresentRisk(TKXDataObject& result, const RiskCategory& category) {
  TKXList* lines = result.GetList(category.reportList);
  for (std::uint32_t i = 0; lines && i < lines->GetCount(); ++i)
    if (static_cast<TKXDataObject*>(lines->GetItem(i)->GetInternalData())->GetBool("Val1")) return true;
  return false;
}

}  // namespace

void FillRiskConclusions(TKXDataObject& risks, TKXDataObject& result) {
  // A new record supplies the starting marks, so the comparison follows any change in the defaults
  // of DC_RIZIKA.
  TKXDataClassObject fresh(&DC_RIZIKA);
  // The category table ends with an entry whose storedArray is null. Each id before it must be
  // below kRiskCategoryCount, as it indexes the texts.
  for (const RiskCategory* category = RiskCategories(); category->storedArray; ++category) {
    const RiskConclusionTexts& texts = kRiskConclusions[category->id];
    // A category that was answered and lists a present risk gets no sentence; its lines speak for
    // themselves.
    if (!IsAnswered(risks, fresh, *category)) {
      // Lines of marks a new appraisal starts with (the flood zone's) are no finding.
      if (TKXList* lines = result.GetList(category->reportList)) lines->Clear(true);
      result.SetString(category->resultItem, texts.notAssessed);
    } else if (!ListsPresentRisk(result, *category))
      result.SetString(category->resultItem, texts.notFound);
  }
}
