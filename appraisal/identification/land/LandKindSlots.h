#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>
#include <vector>

class TKXDataObject;
class TLandValuationDocument;
class TLandValuationObject;

// The sections of the land valuation, one for each group of land kinds.
inline constexpr std::array<const char*, 7> kLandValuationSections = {
    "SG_ORNA_PUDA", "SG_TRAVNI_POROST", "SG_VINICE", "SG_CHMELNICE", "SG_SADY", "SG_LESY", "SG_OSTATNI_ZP"};

// The section of the land valuation that prices land of a kind ("DruhPozemkuCode", 0 to 9 of
// the cadastre's land-kind list): "SG_ORNA_PUDA" for arable land ... "SG_OSTATNI_ZP" for gardens,
// water, built-up and other areas. Null for any other code.
const char* LandKindSection(std::uint32_t landKindCode);

// Empties the list "Pozemky" of every method of the object.
void ClearMethodParcels(TLandValuationObject& object);

// The land-kind objects of the one title deed being filled: one slot per section of the land
// valuation, each holding the deed's object of that section once found or made. The objects
// stay owned by the document.
class TLandKindSlots {
 public:
  // Empties the slots, then binds each to the object of its section whose "Ext Data" is the
  // deed's "Id", emptying that object's parcel lists. Of two objects for one slot both are
  // emptied and the later one holds the slot.
  void ResetLandKindObjects(const std::vector<TLandValuationObject*>& objects, std::uint32_t lvId);

  // The object in the slot of the land kind; an empty slot gets a new object of its section,
  // named, bound to the deed and numbered from the root's "Object UID". Null for a land kind
  // outside the list and when the methodology has no section for it.
  TLandValuationObject* GetLandKindObject(TLandValuationDocument& document, std::uint32_t landKindCode,
                                          const AnsiString& name, std::uint32_t lvId);

  // Appends a copy of the land record to the "Pozemky" of every method of the object of the
  // record's "DruhPozemkuCode"; the record stays the caller's. Nothing when there is no object.
  void AddParcelToLandKindObject(TLandValuationDocument& document, TKXDataObject& record, const AnsiString& name,
                                 std::uint32_t lvId);

 private:
  std::array<TLandValuationObject*, 7> slots_{};
};
