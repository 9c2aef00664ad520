/*
 * Hands out numbers from counters stored in the identification and keeps "IdxLV" references in
 * step when a deed's number changes. SetLvId and RenumberLvIds both read the old number before
 * overwriting it, because the items are matched by it. Renumbering also gathers a map from old to
 * new numbers, applied at the end to the items kept beside the deeds. The duplicate check only
 * reads and reports.
 */
#include "appraisal/identification/deeds/TitleDeedNumbering.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <map>
#include <set>

namespace {

// The counter holds the last number given, not the next: from 4 it stores and answers 5.
std::uint32_t TakeNext(TKXDataObject& identification, const char* counter) {
  const std::uint32_t next = identification.GetDword(counter) + 1;
  identification.SetDword(counter, next);
  return next;
}

// The items of a deed's lists that name their deed by "IdxLV".
constexpr const char* kDeedItemLists[] = {"Vlastnici", "Stavby", "Pozemky", "Jednotky", "Prava stavby",
                                          "Neregistrovane", "Sekce B1", "Sekce C", "Sekce D", "Sekce D1",
                                          "Sekce E"};

template <class Visit>
void ForEachReferringItem(TKXDataObject& owner, const char* listName, Visit visit) {
  // Missing lists, and items whose "IdxLV" is no dword, are passed over.
  if (owner.TestData(listName) != dtList) return;
  TKXList* items = owner.GetList(listName);
  for (std::uint16_t i = 0; items && i < items->GetCount(); ++i) {
    TKXDataObject* item = titledeed::RecordAt(items, i);
    if (item && item->TestData("IdxLV") == dtDword) visit(*item);
  }
}

// The items standing on the deed follow its new number.
void FollowDeedsNumber(TKXDataObject& deed, std::uint32_t old, std::uint32_t renumbered) {
  for (const char* listName : kDeedItemLists)
    ForEachReferringItem(deed, listName, [&](TKXDataObject& item) {
      // Items that name some other number are left as they are.
      if (item.GetDword("IdxLV") == old) item.SetDword("IdxLV", renumbered);
    });
}

// Items kept beside the deeds follow the new number of the (first) deed they named.
void FollowNewNumbers(TKXDataObject& identification, const char* listName,
                      const std::map<std::uint32_t, std::uint32_t>& renumbered) {
  ForEachReferringItem(identification, listName, [&](TKXDataObject& item) {
    // Each item is looked up once, after all deeds are numbered, so swapped numbers do not chain:
    // with 2 to 1 and 1 to 2, an item naming 2 ends at 1.
    const auto found = renumbered.find(item.GetDword("IdxLV"));
    if (found != renumbered.end()) item.SetDword("IdxLV", found->second);
  });
}

}  // namespace

std::uint32_t TakeNextLvId(TKXDataObject& identification) { return TakeNext(identification, "Last LV Index"); }

std::uint32_t TakeNextLvItemIndex(TKXDataObject& identification) { return TakeNext(identification, "Last LV ID"); }

void SetLvId(TKXDataObject& deed, std::uint32_t id) {
  const std::uint32_t old = deed.GetDword("Id");
  deed.SetDword("Id", id);
  FollowDeedsNumber(deed, old, id);
}

bool CheckDuplicateLvIds(TKXDataObject& identification, TKXList* deeds, TKXConsistList& consistList) {
  std::set<std::uint32_t> seen;
  bool unique = true;
  for (TKXDataObject* deed : titledeed::DeedsInUse(identification, deeds)) {
    // The first holder of a number passes; three deeds sharing one give two errors.
    if (seen.insert(deed->GetDword("Id")).second) continue;
    consistList.AddError("Duplicitní výskyt identifikátoru listu vlastnictví."_cp, "Listy vlastnictvi");
    unique = false;
  }
  return unique;
}

void RenumberLvIds(TKXDataObject& identification, TKXList* deeds) {
  std::uint32_t counter = 0;
  std::map<std::uint32_t, std::uint32_t> renumbered;
  for (TKXDataObject* deed : titledeed::DeedsInUse(identification, deeds)) {
    const std::uint32_t old = deed->GetDword("Id");
    deed->SetDword("Id", ++counter);
    // emplace keeps the first entry for a repeated number: two deeds numbered 5 become 1 and 2,
    // and an outside item naming 5 follows to 1.
    renumbered.emplace(old, counter);
    FollowDeedsNumber(*deed, old, counter);
  }
  identification.SetDword("Last LV Index", counter);
  // The future state is told by the list's identity, so the caller must pass the identification's
  // own list, not a copy.
  const bool future = deeds && deeds == identification.GetList("Listy vlastnictvi BS");
  FollowNewNumbers(identification, future ? "Neregistrovane BS" : "Neregistrovane", renumbered);
}
