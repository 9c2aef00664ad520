#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class TKXDataObject;

// The ÚRS Praha price catalogue: every "urs*.dat" file of the folder the option "Adresar URS"
// names. The files' directories are read once and kept for the rest of the run; an object's
// data is read from its file each time it is asked for. A file's place in the folder's name
// order is its catalogue index, stored in appraisals as "ROCNIK".

inline constexpr std::uint8_t kUrsMeasureCount = 6;
inline constexpr std::uint8_t kUrsElementCount = 59;
// Measure codes from here on name the file's own units.
inline constexpr std::uint8_t kUrsFileUnitCodes = 128;

// The directory entry of one object.
struct TSmallURSData {
  AnsiString code;
  // The JKSO group, 801 to 839.
  std::uint16_t jkso1 = 0;
  // Its tens digit is the subgroup.
  std::uint8_t jkso2 = 0;
  std::uint8_t jkso3 = 0;
  std::uint32_t jkso4 = 0;
  AnsiString name;
  // Where the object's data start in the file.
  std::uint32_t dataOffset = 0;
};

// One catalogue file.
struct TURSItem {
  TKXString fileName;
  std::vector<TSmallURSData> items;
  std::vector<AnsiString> units;
  std::uint32_t unitCount = 0;
  std::uint32_t itemCount = 0;
  std::uint16_t version = 0;
  AnsiString title;
  std::uint32_t directoryOffset = 0xFFFFFFFF;
  std::uint32_t secondOffset = 0xFFFFFFFF;
};

// The data of one object, in thousands of CZK.
struct TTHUUrsItem {
  AnsiString description;
  std::uint32_t zrn = 0;
  std::uint32_t hsv = 0;
  std::uint32_t psv = 0;
  std::uint32_t mon = 0;
  std::uint32_t hzs = 0;
  std::array<std::uint8_t, kUrsMeasureCount> measures{};
  std::array<std::uint32_t, kUrsMeasureCount> quantities{};
  std::array<std::uint32_t, kUrsElementCount> prices{};
};

// Reads a catalogue file's header, directory and units from its bytes; the file's name goes
// into the item and into the message of EKXException, which a wrong header, a version above 1
// or damaged data raise.
TURSItem ReadUrsFile(std::string_view bytes, const TKXString& fileName);

class TURS {
 public:
  // Reads every "urs*.dat" of the folder in name order; the first file that cannot be read,
  // is damaged or of a newer version raises EKXException naming it.
  explicit TURS(const TKXString& folder);
  // The files read already, in catalogue order.
  explicit TURS(std::vector<TURSItem> items) : items_(std::move(items)) {}

  std::size_t Count() const { return items_.size(); }
  const TURSItem& Item(std::size_t catalogue) const { return items_[catalogue]; }

  // A new DC_THU_ITEM record of the object, read from its file and owned by the caller; null
  // when the catalogue has no such object or its data cannot be read. (255, -1) is the first
  // object of the last file.
  std::unique_ptr<TKXDataObject> GetItemData(std::uint8_t catalogue, std::int32_t object) const;
  // The objects under their JKSO groups and subgroups; group rows carry -1 as their choice
  // field (in alt_text, as the tree view reads it). The texts live as long as the catalogue.
  std::vector<SelItem> GetItemTree(std::uint8_t catalogue) const;
  // The JKSO groups, each with one row per subgroup whose id is its first object.
  std::vector<SelItem> GetSubgroupSelItems(std::uint8_t catalogue) const;
  // {catalogue index, title} per file, then the end row.
  std::vector<SelItem> GetCatalogueSelItems() const;
  // The measure texts: the label, the unit (the file's own unit for codes from 128) and the
  // price unit; empty texts for codes that name nothing.
  static const char* QuantityLabel(std::uint8_t code);
  const char* QuantityUnit(std::uint8_t catalogue, std::uint8_t code) const;
  static const char* PriceUnit(std::uint8_t code);
  // Empty for a catalogue that is not there.
  const char* CatalogueTitle(std::uint8_t catalogue) const;
  // The object a cost method starts with.
  static std::int32_t FirstItemIndex() { return 0; }
  // The catalogue gives no single unit per object: always "xxx".
  static const char* UnitText(std::uint8_t catalogue, std::int32_t object);

 private:
  const TURSItem* Catalogue(std::uint8_t catalogue, std::int32_t& object, std::uint8_t& index) const;

  std::vector<TURSItem> items_;
};

// Reads one object's data at its offset from the catalogue file; none when the file cannot
// be read there or the data run past its end.
std::optional<TTHUUrsItem> ReadUrsItemData(const TKXString& fileName, std::uint32_t offset);

// Steps the element shares towards a sum of 100, by 0.0001 per positive share and pass, until
// the sum lies within 0.00005 of 100. Shares that cannot get there (none positive, a sum that
// is not finite) or whose sum is more than 100 off stay as they are.
void NormaliseUrsShares(std::array<double, kUrsElementCount>& shares);

// The shared catalogue: none unless "URS.dat" is in the folder of "Adresar URS"; the first
// call that finds it loads the catalogue, which then lives until the program ends. A damaged
// file raises EKXException naming it, and the next call tries again. Each call records whether
// the catalogue is there for the cost method's pricing choice.
const TURS* GetUrsCatalogue();

// The JKSO names: the group by its number (801 to 839), the subgroup by the group and the
// tens digit of the JKSO's second part; empty texts where the classification names none.
const char* UrsGroupName(std::uint16_t jkso1);
const char* UrsSubgroupName(std::uint16_t jkso1, std::uint8_t digit);
