/*
 * Names the space types of the appraisal's catalogue and hands out their Ids. An Id carries its
 * category in the hundreds, and the naming, numbering and adding all rest on that split.
 * AddSpaceType takes its Id from NextSpaceTypeId before it appends a record, while lookups go
 * through the list entry by entry with SpaceTypeAt. InstallSpaceTypeNames hands NameSpaceType over
 * as the namer used elsewhere.
 */
#include "appraisal/methods/comparison/rent/SpaceTypeCatalogue.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/yield/SpaceTypeNames.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr std::uint32_t kCatalogueCategorySpan = 100;

// Indexed by category less 10, so the order must follow the Ids 1000, 1100 and on to 1800.
constexpr const char* kCatalogueCategoryTexts[] = {
    "Kancelářské prostory"_cp, "Obchodní prostory"_cp,   "Skladovací prostory"_cp,
    "Bytové prostory"_cp,      "Výrobní prostory"_cp,    "Logistické prostory"_cp,
    "Ostatní prostory"_cp,     "Vnitřní parkování"_cp,   "Ostatní jednotky"_cp,
};

constexpr std::uint32_t kCatalogueFirstNamedCategory = 10;

}  // namespace

// Items share their category's text: 1250 gives 12, index 2, the storage spaces.
const char* SpaceTypeCategoryText(std::uint32_t id) {
  const std::uint32_t category = id / kCatalogueCategorySpan;
  if (category < kCatalogueFirstNamedCategory || category >= kCatalogueFirstNamedCategory + std::size(kCatalogueCategoryTexts)) return "";
  return kCatalogueCategoryTexts[category - kCatalogueFirstNamedCategory];
}

// Null also for an element that is itself null, so callers must check even within the count.
TKXDataObject* SpaceTypeAt(TKXList& spaceTypes, std::uint16_t position) {
  if (position >= spaceTypes.GetCount()) return nullptr;
  TKXBasic* element = spaceTypes.GetItem(position);
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

TKXString NameSpaceType(TKXList* spaceTypes, std::uint32_t id) {
  TKXString name;
  // Only an item gets the prefix; a category's own Id, such as 1200, is named by its entry alone.
  // An item with no entry, or without a list, keeps just the category text and the dash.
  if (id % kCatalogueCategorySpan != 0) {
    name += SpaceTypeCategoryText(id);
    name += " - ";
  }
  if (!spaceTypes) return name;
  for (std::uint16_t i = 0; i < spaceTypes->GetCount(); ++i) {
    TKXDataObject* entry = SpaceTypeAt(*spaceTypes, i);
    if (entry && entry->GetDword("Id") == id) name += entry->GetString("Name");
  }
  return name;
}

void InstallSpaceTypeNames() { InstallSpaceTypeNamer(NameSpaceType); }

std::uint32_t NextSpaceTypeId(TKXList& spaceTypes, std::uint32_t category) {
  // Starting from the category itself makes the first item of 1200 get 1201 even when the list has
  // no entry for it.
  std::uint32_t last = category;
  for (std::uint16_t i = 0; i < spaceTypes.GetCount(); ++i) {
    TKXDataObject* entry = SpaceTypeAt(spaceTypes, i);
    if (!entry) continue;
    const std::uint32_t id = entry->GetDword("Id");
    if (id >= category && id < category + kCatalogueCategorySpan) last = id;
  }
  // After 1299 the next number would be 1300, which is another category, so 0 is answered.
  const std::uint32_t next = last + 1;
  return next < category + kCatalogueCategorySpan ? next : 0;
}

std::uint32_t AddSpaceType(TKXDataObject& catalogue, std::uint32_t category, const TKXString& name) {
  TKXList* spaceTypes = catalogue.GetList("Seznam");
  if (!spaceTypes) return 0;
  // The Id is settled before the record is appended, so a full category leaves no blank record
  // behind.
  const std::uint32_t id = NextSpaceTypeId(*spaceTypes, category);
  if (id == 0) return 0;
  TKXDataObject* entry = AppendListRecord(&catalogue, "Seznam");
  if (!entry) return 0;
  entry->SetDword("Id", id);
  entry->SetString("Name", name);
  return id;
}

bool RemoveSpaceType(TKXList& spaceTypes, std::uint32_t id) {
  for (std::uint16_t i = 0; i < spaceTypes.GetCount(); ++i) {
    TKXDataObject* entry = SpaceTypeAt(spaceTypes, i);
    // Returns at once, because the positions shift after a removal; later entries with the same Id
    // stay.
    if (entry && entry->GetDword("Id") == id) return spaceTypes.Remove(spaceTypes.GetItem(i));
  }
  return false;
}
