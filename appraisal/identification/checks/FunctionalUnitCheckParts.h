#pragma once

#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/records/RecordText.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// Small readings that the functional-unit checks share.
namespace fccheck {

inline bool IsSet(std::uint32_t index) { return index != kEmptyDword; }

// Used and not removed from the functional unit; whether it was added is not asked.
inline bool IsCounted(TKXDataObject& item) { return item.GetBool("IsUsed") && !item.GetBool("FCDelItem"); }

inline bool IsUnitAppraisal(TKXDataObject& titlePage) {
  return PropertySubjectCode(std::int16_t(titlePage.GetWord("Typ nemovitosti"))) == psUnit;
}

// The state a check runs in: where it searches and where it reports.
struct Walk {
  TKXDataObject& identification;
  TKXList* lvs;
  TKXConsistList& consistList;
  bool result = true;

  void Error(const AnsiString& text) {
    consistList.AddError(text.c_str(), "");
    result = false;
  }
  void Warning(const AnsiString& text) { consistList.AddWarning(text.c_str(), ""); }
};

// Calls visit with every item of the named list of every deed of the list, in order.
template <class Visit>
void ForEachItemOf(TKXList* lvs, const char* listName, Visit visit) {
  itemsearch::ForEachItem(itemsearch::AllLvs(lvs), listName, [&](TKXDataObject&, TKXDataObject& item) { visit(item); });
}

}  // namespace fccheck
