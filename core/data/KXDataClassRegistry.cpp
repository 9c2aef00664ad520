/*
 * Keeps the program's registry of record classes, finds classes by current or former name, and
 * checks that a row's sub-type fits its type. EnsureRegistry creates the registry on the first
 * registration, and it stores plain pointers without owning the classes. IsRegistredDC,
 * ImportClasses and IsCorrectSubType all rest on FindDataClass, so they follow former names too.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXContainer.h"
#include "core/data/KXDataClass.h"

#include <algorithm>
#include <cstring>

// Classes by name in registration order. Records are read by class name all the time, so the
// name is hashed rather than compared with every registered class.
class TKXDataClass::Registry {
 public:
  // The first class registered under a name wins. A refused duplicate is not added to order_
  // either, so both containers hold the same classes.
  bool Insert(TKXDataClass* dataClass) {
    if (!byName_.emplace(std::string_view(dataClass->name_), dataClass).second) return false;
    order_.push_back(dataClass);
    return true;
  }
  // Removes the entry only when it is this very class: a refused duplicate never takes the
  // registered class's entry with it.
  void Remove(const TKXDataClass* dataClass) {
    const auto found = byName_.find(std::string_view(dataClass->name_));
    if (found == byName_.end() || found->second != dataClass) return;
    byName_.erase(found);
    order_.erase(std::find(order_.begin(), order_.end(), dataClass));
  }
  TKXDataClass* Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }
  std::uint32_t GetCount() const { return std::uint32_t(order_.size()); }
  TKXDataClass* At(std::uint32_t index) const { return index < order_.size() ? order_[index] : nullptr; }

 private:
  std::vector<TKXDataClass*> order_;
  // The keys are views of each class's name_, not copies, so a name must stay alive and unchanged
  // until its class is removed.
  std::unordered_map<std::string_view, TKXDataClass*> byName_;
};

TKXDataClass::Registry* TKXDataClass::classes = nullptr;

namespace {

// Classes renamed over the years: a stream that names the old class is read into the new one.
struct ClassAlias {
  const char* stored;
  const char* current;
};

constexpr ClassAlias kAliases[] = {
    {"DC_HB_KONSTRUKCE", "DC_KONSTRUKCE"},
    {"DC_HB_POZEMEK", "DC_POZEMEK"},
    {"DC_HB_PROTOKOLY_ITEM", "DC_PROTOKOLY_ITEM"},
    {"DC_HB_PROTOKOLY_SUBITEM", "DC_PROTOKOLY_SUBITEM"},
    {"DC_HB_PODKLADY", "DC_PODKLADY"},
    {"DC_HB_SOUBOR", "DC_SOUBOR"},
    {"DC_PODLAZI_VECNA", "DC_PODLAZI"},
    {"DC_ROZVOD_ITEM", "DC_ROZVOD_TUV_ITEM"},
};

}  // namespace

void TKXDataClass::EnsureRegistry() {
  if (!classes) classes = new Registry;
}

void TKXDataClass::DeleteRegistryWhenEmpty() {
  // Deletes only the registry object, never a class; a later registration creates it anew.
  if (classes && classes->GetCount() == 0) {
    delete classes;
    classes = nullptr;
  }
}

std::uint32_t TKXDataClass::GetRegisteredCount() { return classes ? classes->GetCount() : 0; }

TKXDataClass* TKXDataClass::GetRegisteredClass(std::uint32_t index) { return classes ? classes->At(index) : nullptr; }

TKXDataClass* TKXDataClass::FindDataClass(const char* name) {
  return name ? FindDataClass(std::string_view(name)) : nullptr;
}

TKXDataClass* TKXDataClass::FindDataClass(std::string_view name) {
  if (!classes) return nullptr;
  // The name as given goes first: DC_HB_POZEMEK leads to DC_POZEMEK only when no class is
  // registered as DC_HB_POZEMEK itself.
  if (TKXDataClass* found = classes->Find(name)) return found;
  for (const ClassAlias& alias : kAliases)
    if (name == alias.stored)
      if (TKXDataClass* found = classes->Find(alias.current)) return found;
  return nullptr;
}

bool TKXDataClass::IsRegistredDC(const TKXDataClass* dataClass) {
  // Compares names, not addresses, so a different class with the same name also counts as
  // registered.
  return dataClass && dataClass->name_ && classes && classes->Find(dataClass->name_) != nullptr;
}

void TKXDataClass::RegisterDataClass(TKXDataClass* dataClass) {
  if (!dataClass || !dataClass->register_ || !dataClass->name_) return;
  EnsureRegistry();
  classes->Insert(dataClass);
}

void TKXDataClass::UnRegisterDataClass(TKXDataClass* dataClass) {
  if (!dataClass || !dataClass->register_ || !dataClass->name_ || !classes) return;
  classes->Remove(dataClass);
}

void TKXDataClass::ImportClasses(const TKXContainer<TKXDataClass>& imported) {
  for (std::uint32_t i = 0; i < imported.GetSize(); ++i) {
    TKXDataClass* dataClass = imported.GetItem(i);
    // An imported class named DC_ROZVOD_ITEM is passed over when DC_ROZVOD_TUV_ITEM is registered,
    // because the alias already answers for it.
    if (dataClass && !IsRegistredDC(dataClass)) RegisterDataClass(dataClass);
  }
}

bool TKXDataClass::IsCorrectSubType(const DataItem* row) {
  if (!row) return false;
  switch (row->type) {
    case dtBundle:
      return row->sub.Name() && TKXClass::FindClass(row->sub.Name()) != nullptr;
    case dtList:
    case dtReserved20:
      // The class is required here, since a null class is never registered; sub-records and links
      // below may leave theirs open.
      return IsRegistredDC(row->sub.Class());
    case dtArray:
      return row->sub.Number() >= 1 && row->sub.Number() <= 30;
    case dtDataObject:
    case dtDataLink:
      return !row->sub.Class() || IsRegistredDC(row->sub.Class());
    default:
      return true;
  }
}
