#pragma once

#include "core/classes/KXBasic.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"

#include <array>
#include <cstdint>
#include <vector>

class TKXDataObject;

// The equipment catalogue: the texts an appraiser picks for the construction elements of a
// building, in six categories (buildings, halls, family houses, cottages, garages,
// outbuildings). The maker's items come from "EVYB_OWN.DAT" in the program folder; the user's
// own items and the texts remembered from the cost-method editor live in "EVYB_USR.DAT" in
// the user's data folder. The lists own their DC_EDITOR_ITEM records.

inline constexpr std::size_t kEditorCategoryCount = 6;
inline constexpr std::uint8_t kEditorMakerItem = 0;
inline constexpr std::uint8_t kEditorUserItem = 1;
inline constexpr std::uint8_t kEditorRememberedItem = 2;

// An item as a combo box or a pop-up menu offers it: its icon and its text.
struct TOfferedVybaveni {
  std::uint16_t icon;
  const TKXString* name;
};

class TEditorVybaveni {
 public:
  // The category list of a building kind (0 to 4 and 9, with 101 to 103 for 0 to 2 and 15
  // for family houses); null for a kind without equipment.
  TKXList* CategoryList(std::uint8_t categoryCode);
  const TKXList* CategoryList(std::uint8_t categoryCode) const;

  // Null for a code without a list or an index not below the count.
  TKXDataObject* GetEditorItem(std::uint16_t index, std::uint8_t categoryCode) const;
  std::uint16_t CountEditorItems(std::uint8_t categoryCode) const;
  // The list takes the item; with a code without a list the caller keeps it and false comes
  // back.
  bool AddEditorItem(TKXDataObject* item, std::uint8_t categoryCode);
  // Takes the item out of the category's list and deletes it.
  void RemoveEditorItem(TKXDataObject* item, std::uint8_t categoryCode);
  // Deletes every item.
  void Clear();

  // The items offered for a construction element in a building-type row, in list order: those
  // whose "Vyhlaska" has the decree bit, less the maker's items that a user's item of the same
  // text shadows. The names live as long as their items.
  std::vector<TOfferedVybaveni> OfferedItems(std::uint8_t categoryCode, std::uint8_t decreeBit, std::uint8_t element,
                                             std::uint16_t row) const;
  // The offered items for the cost-method editor's pop-up menu: {icon, "Nazev"} each (decree
  // bit 0).
  void GetVybaveniSelItems(std::vector<SelItem>& items, std::uint8_t categoryCode, std::uint8_t element,
                           std::uint16_t row) const;
  // Remembers a text typed in the cost-method editor for the element, cut to 125 characters;
  // a remembered item that the option "EV count" newer ones of its element outnumber goes.
  void RememberVybaveniItem(const TKXString& text, std::uint8_t categoryCode, std::uint8_t element);

  // Reads "EVYB_OWN.DAT" of the program folder and "EVYB_USR.DAT" of the user's folder (both
  // ending with a separator). Each file is read whole before its items are taken: a missing,
  // damaged or newer file adds nothing and is reported in a warning box, and a damaged file is
  // kept from being overwritten at the next save.
  void Load(const TKXString& programFolder, const TKXString& userFolder);
  // Writes the user's and remembered items to "EVYB_USR.DAT" and, in the maker's editing mode,
  // the maker's items to "EVYB_OWN.DAT", each through a temporary file; a file that failed to
  // load is first kept as ".bak". A failed write is reported and leaves the old file.
  void Save(const TKXString& programFolder, const TKXString& userFolder, bool makerMode);

 private:
  bool LoadFile(const TKXString& path, bool makerFile);
  bool SaveFile(const TKXString& path, bool makerFile, bool loadFailed) const;

  std::array<TKXList, kEditorCategoryCount> lists_;
  bool makerFileFailed_ = false;
  bool userFileFailed_ = false;
};

// The bit of a decree code (1 to 13 give bits 0 to 12; any other code bit 0).
std::uint8_t VybaveniDecreeBit(std::uint32_t decreeCode);

// The program's one catalogue, from start-up to the end.
TEditorVybaveni& EditorVybaveni();
