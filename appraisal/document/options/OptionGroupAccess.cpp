#include "appraisal/document/options/OptionGroups.h"

#include "core/data/KXDataClassObject.h"

#include <iterator>

namespace {

struct GroupEntry {
  const char* item;
  TKXDataClass* dataClass;
};

// Indexed by group number; callers everywhere use these numbers. Numbers 10 and 11 run
// against the record's order, and 13 was never assigned.
const GroupEntry kGroups[] = {
    {nullptr, &DC_OPTIONS},
    {"Adresar", &DC_ADRESAR},
    {"Program", &DC_PROGRAM},
    {"Page", &DC_PAGE},
    {"Print", &DC_PRINT},
    {"User", &DC_USER},
    {"User2", &DC_USER},
    {"Count", &DC_COUNT},
    {"Color", &DC_COLOR},
    {"Banky", &DC_BANKY_OPTION},
    {"Komunikace", &DC_KOMUNIKACE},
    {"Znalecky denik", &DC_ZD_OPTIONS},
    {"DPN", &DC_DPN_OPTIONS},
    {nullptr, nullptr},
    {"Browser", &DC_BROWSER},
    {"User metodiky", &DC_USER_MET},
};

constexpr std::uint8_t kGroupCount = std::uint8_t(std::size(kGroups));

// Owned here and deleted only by FreeOptions: the classes it uses are globals, so it must
// not outlive them as a static object could.
TKXDataClassObject* root = nullptr;

}  // namespace

const char* OptionGroupItem(std::uint8_t group) { return group < kGroupCount ? kGroups[group].item : nullptr; }

TKXDataClass* OptionGroupClass(std::uint8_t group) {
  return group > 0 && group < kGroupCount && kGroups[group].item ? kGroups[group].dataClass : nullptr;
}

TKXDataClassObject* OptionsRoot() {
  if (!root) root = new TKXDataClassObject(&DC_OPTIONS);
  return root;
}

TKXDataObject* OptionGroup(std::uint8_t group) {
  if (group == ogOptions) return OptionsRoot();
  const char* item = OptionGroupItem(group);
  return item ? OptionsRoot()->GetDataObject(item) : nullptr;
}

void FreeOptions() {
  delete root;
  root = nullptr;
}
