/*
 * Sorts the land records of one title deed into seven section slots. ResetLandKindObjects has to
 * run before the deed's first parcel is added: AddParcelToLandKindObject asks GetLandKindObject
 * for the target, which returns a filled slot as it is and appends a new object for an empty one.
 * The slots are plain pointers into the document, so they hold only as long as its objects live.
 */
#include "appraisal/identification/land/LandKindSlots.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/land/LandValuationDocument.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <memory>
#include <optional>

namespace {

// The sections in slot order; a binding pass visits them in this order too.
constexpr const std::array<const char*, 7>& kSlotSections = kLandValuationSections;

// The index of "SG_OSTATNI_ZP" in kLandValuationSections; it and the numbers in kSlotOfLandKind
// must follow any reordering of that array.
constexpr std::size_t kOtherLand = 6;

// By land-kind code: arable land, hop garden, vineyard, garden, orchard, permanent grassland,
// forest, water area, built-up area and courtyard, other area. Gardens, water, built-up and
// other areas share the slot of other land.
constexpr std::array<std::size_t, 10> kSlotOfLandKind = {0, 3, 2, kOtherLand, 4, 1, 5, kOtherLand, kOtherLand, kOtherLand};

// Code 5 gives slot 1, "SG_TRAVNI_POROST"; code 10 or above gives none, so callers test the result
// before indexing with it.
std::optional<std::size_t> SlotOf(std::uint32_t landKindCode) {
  if (landKindCode >= kSlotOfLandKind.size()) return std::nullopt;
  return kSlotOfLandKind[landKindCode];
}

TKXList* ParcelsOf(TKXDataObject* method) { return method ? method->GetList("Pozemky") : nullptr; }

}  // namespace

const char* LandKindSection(std::uint32_t landKindCode) {
  const std::optional<std::size_t> slot = SlotOf(landKindCode);
  return slot ? kSlotSections[*slot] : nullptr;
}

void ClearMethodParcels(TLandValuationObject& object) {
  for (TKXDataObject* method : object.MethodData())
    if (TKXList* parcels = ParcelsOf(method)) parcels->Clear(true);
}

void TLandKindSlots::ResetLandKindObjects(const std::vector<TLandValuationObject*>& objects, std::uint32_t lvId) {
  slots_.fill(nullptr);
  for (TLandValuationObject* object : objects) {
    // Objects of other deeds keep their parcel lists.
    if (!object || object->Data().GetDword("Ext Data") != lvId) continue;
    const AnsiString section = object->SectionCode();
    for (std::size_t slot = 0; slot < kSlotSections.size(); ++slot) {
      if (section != kSlotSections[slot]) continue;
      slots_[slot] = object;
      ClearMethodParcels(*object);
    }
  }
}

TLandValuationObject* TLandKindSlots::GetLandKindObject(TLandValuationDocument& document, std::uint32_t landKindCode,
                                                        const AnsiString& name, std::uint32_t lvId) {
  const std::optional<std::size_t> slot = SlotOf(landKindCode);
  if (!slot) return nullptr;
  if (slots_[*slot]) return slots_[*slot];
  TLandValuationObject* object = document.AppendObject(kSlotSections[*slot]);
  if (!object) return nullptr;
  TKXDataObject& root = document.Root();
  TKXDataObject& data = object->Data();
  // The new object takes the counter's present value and the counter moves on: at 41 the object
  // gets 41 and the root then holds 42.
  data.SetDword("UID", root.GetDword("Object UID"));
  root.SetDword("Object UID", root.GetDword("Object UID") + 1);
  data.SetString("Name", name);
  // Through this value ResetLandKindObjects finds the object again at the next fill.
  data.SetDword("Ext Data", lvId);
  slots_[*slot] = object;
  return object;
}

void TLandKindSlots::AddParcelToLandKindObject(TLandValuationDocument& document, TKXDataObject& record,
                                               const AnsiString& name, std::uint32_t lvId) {
  TLandValuationObject* object = GetLandKindObject(document, record.GetDword("DruhPozemkuCode"), name, lvId);
  if (!object) return;
  for (TKXDataObject* method : object->MethodData()) {
    TKXList* parcels = ParcelsOf(method);
    if (!parcels) continue;
    // Each method gets a copy of its own. The pointer is released only after Insert has returned,
    // so an exception before that does not leak the copy.
    auto copy = std::make_unique<TKXDataClassObject>(&DC_LV_POZEMEK);
    copy->Assign(&record);
    parcels->Insert(copy.get());
    copy.release();
  }
}
