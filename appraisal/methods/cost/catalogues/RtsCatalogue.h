#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class TKXDataObject;

// The RTS Brno price catalogue: every "rts*.dat" file of the folder the option "Adresar RTS"
// names, read whole into memory on first use and kept for the rest of the run. A file's place
// in the folder's name order is its catalogue index, stored in appraisals as "ROCNIK".

inline constexpr std::uint8_t kRtsPriceColumns = 10;
// The column that names no construction-material characteristic: "Neurčeno".
inline constexpr std::uint8_t kRtsUndefinedColumn = 9;
inline constexpr std::uint8_t kRtsNamedColumns = 9;
inline constexpr std::uint8_t kRtsNoShareTable = 255;
inline constexpr std::uint8_t kRtsElementCount = 59;
inline constexpr std::uint8_t kRtsNoUnit = 3;

// One construction object of a catalogue file.
struct TRTSRecord {
  // Depth in the object tree, 0 at the top.
  std::uint8_t level = 0;
  // Code page 1250.
  AnsiString name;
  AnsiString jkso;
  // CZK per unit, by price column.
  std::array<std::uint32_t, kRtsPriceColumns> prices{};
  // 0 "m3", 1 "m2", 2 "m", 3 none; the low byte of the file's word.
  std::uint8_t unit = kRtsNoUnit;
  // kRtsNoShareTable for none; the low byte of the file's word.
  std::uint8_t shareTable = kRtsNoShareTable;
  std::uint16_t nameGroup = 0;
};

// The shares of the construction elements in tenths of a per cent, as the file orders them:
// element by element, and within an element price column 0 to 9.
using TRTSShareTable = std::array<std::uint16_t, kRtsElementCount * kRtsPriceColumns>;

// One catalogue file.
struct TRTSItem {
  TKXString fileName;
  AnsiString title;
  std::uint16_t version = 0;
  std::uint16_t objectCount = 0;
  std::uint16_t shareTableCount = 0;
  std::uint16_t textGroupCount = 0;
  std::vector<TRTSRecord> records;
  std::vector<TRTSShareTable> shareTables;
  // kRtsNamedColumns texts per group, price columns 0 to 8; an empty text is a column not offered.
  std::vector<AnsiString> columnNames;
};

// Reads one catalogue file from its bytes; the file's name goes into the item and into the
// message of EKXException, which a wrong signature or damaged data raise.
TRTSItem ReadRtsFile(std::string_view bytes, const TKXString& fileName);

class TRTS {
 public:
  // Reads every "rts*.dat" of the folder in name order; the first file that cannot be read or
  // is damaged raises EKXException naming it.
  explicit TRTS(const TKXString& folder);
  // The files read already, in catalogue order.
  explicit TRTS(std::vector<TRTSItem> items) : items_(std::move(items)) {}

  std::size_t Count() const { return items_.size(); }
  const TRTSItem& Item(std::size_t catalogue) const { return items_[catalogue]; }

  // A new DC_THU_ITEM record of the object priced in column 9, owned by the caller; null for
  // a position the catalogue does not have. (255, -1) is the first object of the last file.
  std::unique_ptr<TKXDataObject> GetItemData(std::uint8_t catalogue, std::int32_t object) const;
  // The objects as a tree: a parent object opens a group (its choice field, carried in
  // alt_text as the tree view reads it, is its index) and stays selectable through it. The
  // texts live as long as the catalogue.
  std::vector<SelItem> GetItemTree(std::uint8_t catalogue) const;
  // {catalogue index, title} per file, then the end row.
  std::vector<SelItem> GetCatalogueSelItems() const;
  // The price columns offered for the object (named and priced), then "Neurčeno", then the
  // end row.
  std::vector<SelItem> GetKmchSelItems(std::uint8_t catalogue, std::int32_t object) const;
  // The first object not followed by a deeper one; the last object when every one is; -1 for
  // a catalogue without objects.
  std::int32_t LastAscendingIndex(std::uint8_t catalogue) const;
  // The first of the columns 0 to 8 that is named and priced; 9 when none is.
  std::uint8_t FirstPriceColumn(std::uint8_t catalogue, std::int32_t object) const;
  // The names of columns 0 to 8 of the object's group; empty texts for a group the file lacks.
  std::array<AnsiString, kRtsNamedColumns> GetKmchNames(std::uint8_t catalogue, std::int32_t object) const;
  // Null for a position the catalogue does not have.
  const TRTSRecord* GetRecord(std::uint8_t catalogue, std::int32_t object) const;
  // 0 for a position or column the catalogue does not have.
  std::uint32_t UnitPrice(std::uint8_t catalogue, std::int32_t object, std::uint8_t column) const;
  // The column's shares of the object's table; zeros for an object without a table.
  std::array<std::uint16_t, kRtsElementCount> VolumeShares(std::uint8_t catalogue, std::int32_t object,
                                                          std::uint8_t column) const;

 private:
  const TRTSItem* Catalogue(std::uint8_t catalogue, std::int32_t& object) const;
  const TRTSShareTable* ShareTable(const TRTSItem& item, const TRTSRecord& record) const;

  std::vector<TRTSItem> items_;
};

// The shared catalogue: none unless "RTSBrno.dat" is in the folder of "Adresar RTS"; the first
// call that finds it loads the catalogue, which then lives until the program ends. A damaged
// file raises EKXException naming it, and the next call tries again. Each call records whether
// the catalogue is there for the cost method's pricing choice.
const TRTS* GetRtsCatalogue();
// The first priced column of the object of the shared catalogue; 9 without a catalogue.
std::uint8_t RtsFirstPriceColumn(std::uint8_t catalogue, std::int32_t object);
