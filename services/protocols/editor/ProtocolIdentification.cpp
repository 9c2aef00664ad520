/*
 * Works out how the title-deed sheets are laid out and how large the progress display of the
 * functional unit's check must be. CountLvItems walks the deeds and their lists, and its totals go
 * into FunctionalUnitCheckProgressOf, which turns them into steps and a bar maximum.
 * LvFormLayoutOf is independent of the counting and starts from the defaults of LvFormLayout,
 * changing only what a case needs.
 */
#include "services/protocols/editor/ProtocolIdentification.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"

namespace {

// The cast is unchecked, so the list's elements must hold a TKXDataObject as their internal data.
TKXDataObject* ElementAt(TKXList& list, std::uint16_t index) {
  return static_cast<TKXDataObject*>(list.GetItem(index)->GetInternalData());
}

// The type is tested before the list is fetched; an item of another type or a null list counts as
// 0.
std::uint32_t CountOf(TKXDataObject& record, const char* list) {
  return record.TestData(list) == dtList && record.GetList(list) ? record.GetList(list)->GetCount() : 0;
}

// The inner lists whose elements a used item adds to all.
struct CountedList {
  const char* list;
  const char* inner[2];
};
// Null inner slots are skipped. An owner has no inner lists and so adds only itself.
constexpr CountedList kCountedLists[] = {{"Vlastnici", {nullptr, nullptr}},
                                         {"Stavby", {"NaPozemcich", nullptr}},
                                         {"Jednotky", {"Pozemky", "Budovy"}},
                                         {"Pozemky", {"StavbySoucasti", nullptr}},
                                         {"Prava stavby", {"StavbySoucasti", nullptr}}};

}  // namespace

LvFormLayout LvFormLayoutOf(std::uint16_t propertyType, std::uint32_t methodologyGroup, std::uint8_t lvMode,
                            bool buildingRight) {
  // Integer division drops the last digit, so 73 and 74 both fall in group 7.
  const std::uint32_t typeGroup = propertyType / 10;
  const bool units = typeGroup == 2 || typeGroup == 3;
  LvFormLayout layout;
  if (units) {
    layout = {2, 1, true, false};
    // LV mode 0 swaps the two numbers, hides the region panel and collapses the frame.
    if (lvMode == 0) layout = {1, 2, false, true};
  } else if (typeGroup == 7 || typeGroup == 9 || propertyType == 83 || propertyType == 85) {
    layout.formType = 2;
    layout.sheetLayout = 1;
    // Types 73 and 74 go back to 0 and 0, so this has to follow the assignments made for their
    // whole group.
    if (propertyType == 73 || propertyType == 74) layout.formType = layout.sheetLayout = 0;
  } else if (propertyType == 161 && GroupHasTrait(TBankTrait::AgriculturalLandForm, methodologyGroup)) {
    layout.formType = 3;
  }
  // Stands last because a building right overrides the numbers chosen above. For units in LV mode
  // 0 the panel is shown again but regionCollapsed stays true, which gives {5, 5, true, true}.
  if (buildingRight) {
    layout.formType = layout.sheetLayout = units ? 5 : 4;
    if (units) layout.regionPanelShown = true;
  }
  return layout;
}

LvItemCounts CountLvItems(TKXList* deeds) {
  LvItemCounts counts;
  for (std::uint16_t i = 0; deeds && i < deeds->GetCount(); ++i) {
    TKXDataObject& deed = *ElementAt(*deeds, i);
    for (const CountedList& counted : kCountedLists) {
      if (deed.TestData(counted.list) != dtList || !deed.GetList(counted.list)) continue;
      TKXList& items = *deed.GetList(counted.list);
      for (std::uint16_t j = 0; j < items.GetCount(); ++j) {
        TKXDataObject& item = *ElementAt(items, j);
        ++counts.all;
        // An unused item is already in all, but its inner lists are not counted. A used building
        // with two parcels and an unused one with three give used 1 and all 4.
        if (!item.GetBool("IsUsed")) continue;
        ++counts.used;
        for (const char* inner : counted.inner)
          if (inner) counts.all += CountOf(item, inner);
      }
    }
  }
  return counts;
}

// With used 4 and all 10, a future state gives 7 steps and a maximum of 7; without one it is 10
// steps and a maximum of 16.
FunctionalUnitCheckProgress FunctionalUnitCheckProgressOf(const LvItemCounts& counts, bool future) {
  if (future) return {counts.used + 3, counts.used + 3};
  return {2 * counts.used + 2, counts.used + counts.all + 2};
}

const TFcCheckStepPlan& ProtocolFcCheckSteps() {
  static const TFcCheckStepPlan steps{"Kontroluje se existence hlavní nemovitosti."_cp,
                                      "Kontroluje se integrita funkčního celku v současném stavu."_cp,
                                      "Kontroluje se integrita funkčního celku v budoucím stavu."_cp, nullptr, nullptr,
                                      true};
  return steps;
}
