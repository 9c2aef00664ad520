#pragma once

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The walk over title deeds and their item lists that the finders share, and the texts they
// report when an item is missing.
namespace itemsearch {

using titledeed::RecordAt;

// The title deeds a search visits, in list order: every deed of the list, or only its first.
// A null list visits nothing.
class LvRange {
 public:
  LvRange(TKXList* lvs, bool onlyFirst) : lvs_(lvs), onlyFirst_(onlyFirst) {}

  std::uint16_t Count() const;
  TKXDataObject* At(std::uint16_t position) const { return RecordAt(lvs_, position); }

 private:
  TKXList* lvs_;
  bool onlyFirst_;
};

// Every deed of the list, whatever the identification's "LV mode" says.
inline LvRange AllLvs(TKXList* lvs) { return LvRange(lvs, false); }
// The deeds in use of the identification's current state: only the first deed with "LV mode"
// 0, all of them otherwise. A null identification visits nothing.
LvRange LvsInUse(TKXDataObject* identification);

// Taken into the appraisal and either validated against the cadastre or entered by hand.
inline bool IsUsable(TKXDataObject& item) {
  return item.GetBool("IsUsed") && (item.GetBool("IsValidated") || item.GetBool("IsManual"));
}

bool HasIndex(TKXDataObject& item, const char* key, std::uint32_t index);
// Byte for byte; with nonEmpty an item whose text is empty never matches.
bool HasText(TKXDataObject& item, const char* key, const AnsiString& text, bool nonEmpty);

// Calls visit with each record of the list in order until it answers true; that record, or
// null.
template <class Visit>
TKXDataObject* FirstInList(const TKXList* list, Visit visit) {
  const std::uint16_t count = list ? list->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject* item = RecordAt(list, i);
    if (item && visit(*item)) return item;
  }
  return nullptr;
}

// The first item of the named list of a visited deed that matches, deeds in order; its deed
// goes to lv when asked.
template <class Match>
TKXDataObject* FindItem(const LvRange& lvs, const char* listName, Match match, TKXDataObject** lv = nullptr) {
  for (std::uint16_t i = 0; i < lvs.Count(); ++i) {
    TKXDataObject* deed = lvs.At(i);
    if (!deed) continue;
    if (TKXDataObject* item = FirstInList(deed->GetList(listName), match)) {
      if (lv) *lv = deed;
      return item;
    }
  }
  return nullptr;
}

// Calls visit with every item of the named list of each visited deed, in order, and with the
// deed holding it.
template <class Visit>
void ForEachItem(const LvRange& lvs, const char* listName, Visit visit) {
  for (std::uint16_t i = 0; i < lvs.Count(); ++i) {
    TKXDataObject* deed = lvs.At(i);
    if (!deed) continue;
    FirstInList(deed->GetList(listName), [&](TKXDataObject& item) {
      visit(*deed, item);
      return false;
    });
  }
}

// The texts shown when the wanted parcel, building, building right or unit is missing, and
// when there is no list of title deeds at all.
const char* MissingParcelMessage();
const char* MissingBuildingMessage();
const char* MissingBuildingRightMessage();
const char* MissingUnitMessage();
const char* MissingLvListMessage();

// Sets the message and answers none, for the finders' not-found ends.
inline TKXDataObject* NotFound(AnsiString& message, const char* text) {
  message = text;
  return nullptr;
}

}  // namespace itemsearch
