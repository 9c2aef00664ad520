/*
 * Counts how many items a check of the deeds will visit, including the references it follows from
 * used items, without changing any record.
 */
#include "appraisal/identification/checks/FunctionalUnitChecks.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

namespace {

std::uint32_t CheckCountOfList(TKXDataObject& record, const char* listName) {
  // A field that is absent or not a list adds nothing.
  if (record.TestData(listName) != dtList) return 0;
  TKXList* list = record.GetList(listName);
  return list ? list->GetCount() : 0;
}

// Every item of the list counts once; a used one once more as used, with the references
// the currency check follows from it.
void CountCheckedItems(TKXDataObject& lv, const char* listName, std::initializer_list<const char*> references,
                       std::uint32_t& all, std::uint32_t& used) {
  if (lv.TestData(listName) != dtList) return;
  for (TKXDataObject* item : titledeed::RecordsOf(lv.GetList(listName))) {
    ++all;
    if (!item->GetBool("IsUsed")) continue;
    ++used;
    for (const char* reference : references) all += CheckCountOfList(*item, reference);
  }
}

}  // namespace

// Adds to all and used without resetting them, so the caller sets their start values. A deed with
// two owners and one used building on three parcels adds 2 + 1 + 3 = 6 to all and 1 to used; were
// the building unused, its parcels would not count and all would grow by 3. The deeds are not part
// of all; their number is returned.
std::uint32_t CountLvItemsForCheck(TKXList* lvs, std::uint32_t& all, std::uint32_t& used) {
  const std::vector<TKXDataObject*> deeds = titledeed::RecordsOf(lvs);
  for (TKXDataObject* lv : deeds) {
    all += CheckCountOfList(*lv, "Vlastnici");
    CountCheckedItems(*lv, "Stavby", {"NaPozemcich"}, all, used);
    CountCheckedItems(*lv, "Jednotky", {"Pozemky", "Budovy"}, all, used);
    CountCheckedItems(*lv, "Pozemky", {"StavbySoucasti"}, all, used);
    CountCheckedItems(*lv, "Prava stavby", {"StavbySoucasti"}, all, used);
  }
  return std::uint32_t(deeds.size());
}
