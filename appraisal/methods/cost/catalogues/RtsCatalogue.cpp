/*
 * Holds the RTS catalogue files in memory and answers questions about an object by catalogue index
 * and object index. Catalogue resolves the file, GetRecord adds the check of the object index, and
 * the methods that read a single object's data build on that pair. Choice lists point into the
 * texts of items_ instead of copying them, so they must not outlive the catalogue. GetRtsCatalogue
 * keeps the one shared instance and updates the recorded pricing availability on each call that
 * completes.
 */
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"

#include "core/data/KXDataClassObject.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/CatalogueBytes.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <cstdint>

namespace {

// Means "last file" only together with object -1; with any other object 255 is an ordinary index.
constexpr std::uint8_t kRtsLastCatalogue = 255;
constexpr std::uint8_t kRtsThuType = 1;
// The empty value of a Dword item.
constexpr std::uint32_t kRtsNoElementPrice = 0xFFFFFFFF;

const char* RtsUnitText(std::uint8_t unit) {
  switch (unit) {
    case 0: return "m3";
    case 1: return "m2";
    case 2: return "m";
    default: return "";
  }
}

}  // namespace

TRTS::TRTS(const TKXString& folder) {
  // The order of the paths fixes the catalogue indexes. An exception from any file ends the
  // construction, so a partly filled catalogue is never seen.
  for (const TKXString& path : CatalogueFiles(folder, "rts*.dat")) {
    const AnsiString unreadable = "Datový soubor RTS "_cp + AnsiString(path) + " nelze přečíst."_cp;
    items_.push_back(ReadRtsFile(CatalogueFileBytes(path, unreadable), path));
  }
}

// The object is in and out: the pair (255, -1) is rewritten to object 0 of the last file, and
// other values stay as they are. Its range is not checked here; GetRecord does that.
const TRTSItem* TRTS::Catalogue(std::uint8_t catalogue, std::int32_t& object) const {
  if (catalogue == kRtsLastCatalogue && object == -1) {
    if (items_.empty()) return nullptr;
    object = 0;
    return &items_.back();
  }
  return catalogue < items_.size() ? &items_[catalogue] : nullptr;
}

const TRTSRecord* TRTS::GetRecord(std::uint8_t catalogue, std::int32_t object) const {
  // The parameter is a copy, so the rewrite to 0 serves the check below but does not reach the
  // caller.
  const TRTSItem* item = Catalogue(catalogue, object);
  if (!item || object < 0 || std::size_t(object) >= item->records.size()) return nullptr;
  return &item->records[std::size_t(object)];
}

// A table number that the file does not have counts as none.
const TRTSShareTable* TRTS::ShareTable(const TRTSItem& item, const TRTSRecord& record) const {
  // The "none" number is tested apart from the size, because a file with more than 255 tables
  // would otherwise yield a table for it.
  if (record.shareTable == kRtsNoShareTable || record.shareTable >= item.shareTables.size()) return nullptr;
  return &item.shareTables[record.shareTable];
}

std::unique_ptr<TKXDataObject> TRTS::GetItemData(std::uint8_t catalogue, std::int32_t object) const {
  std::uint8_t index = catalogue;
  // The real index is needed for the share table and for "ROCNIK", which must not store 255. With
  // no files the subtraction wraps, but GetRecord then returns null before the index is used.
  if (catalogue == kRtsLastCatalogue && object == -1) index = std::uint8_t(items_.size() - 1);
  const TRTSRecord* record = GetRecord(catalogue, object);
  if (!record) return nullptr;
  // GetRecord changed only its own copy, so the -1 still has to become 0 before it is stored as
  // "INDEX".
  if (object == -1) object = 0;
  auto data = std::make_unique<TKXDataClassObject>(&DC_THU_ITEM);
  data->SetByte("Typ", kRtsThuType);
  data->SetDword("INDEX", std::uint32_t(object));
  const std::uint32_t price = record->prices[kRtsUndefinedColumn];
  data->SetDouble("JC.#0", price);
  data->SetByte("MJ.#0", record->unit);
  data->SetString("JEDNOTKA", RtsUnitText(record->unit));
  if (const TRTSShareTable* table = ShareTable(items_[index], *record)) {
    for (std::uint16_t i = 0; i < kRtsElementCount; ++i) {
      // Shares are stored in tenths of a per cent: 125 gives 12.5, and with a price of 5003 the
      // element price is 625.375, cut to 625.
      const double share = (*table)[i * kRtsPriceColumns + kRtsUndefinedColumn] * 0.1;
      data->SetDouble("OP.%", share, i);
      // Shares above 100 % can give a price that no Dword holds: it stays empty.
      const double elementPrice = std::trunc(price * share * 0.01);
      // The strict comparison also keeps out 0xFFFFFFFF itself, which would read as an empty item.
      if (elementPrice < double(kRtsNoElementPrice)) data->SetDword("PC.%", std::uint32_t(elementPrice), i);
    }
  }
  data->SetDouble("U CENA", RoundTo2Decimals(price));
  data->SetString("NAZEV", record->name);
  data->SetString("JKSO", record->jkso);
  data->SetByte("ROCNIK", index);
  return data;
}

std::vector<SelItem> TRTS::GetItemTree(std::uint8_t catalogue) const {
  std::vector<SelItem> tree;
  // Starting from 0 rather than -1 keeps Catalogue from treating 255 as the last file.
  std::int32_t unused = 0;
  if (const TRTSItem* item = Catalogue(catalogue, unused)) {
    const std::vector<TRTSRecord>& records = item->records;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const int level = records[i].level;
      // The level after the last object counts as -1, so that object is always a plain row and
      // never opens a group.
      const int next = i + 1 < records.size() ? records[i + 1].level : -1;
      if (level < next) {
        // The pointer field carries the object's index as a number, so it must not be read as
        // text.
        tree.push_back({kSelItemGroupStart, records[i].name.c_str(), reinterpret_cast<const char*>(std::uintptr_t(i)),
                        kSelItemNoImage});
        continue;
      }
      tree.push_back(PlainSelItem(std::uint32_t(i), records[i].name.c_str()));
      // Each level dropped emits one group end: going from level 2 to level 0 emits two.
      for (int close = 0; close < level - next; ++close) tree.push_back({kSelItemGroupEnd, "", nullptr, kSelItemNoImage});
    }
  }
  tree.push_back(kSelItemEndRow);
  return tree;
}

std::vector<SelItem> TRTS::GetCatalogueSelItems() const {
  std::vector<SelItem> catalogues;
  for (std::size_t i = 0; i < items_.size(); ++i)
    catalogues.push_back(PlainSelItem(std::uint32_t(i), items_[i].title.c_str()));
  catalogues.push_back(kSelItemEndRow);
  return catalogues;
}

std::vector<SelItem> TRTS::GetKmchSelItems(std::uint8_t catalogue, std::int32_t object) const {
  std::vector<SelItem> columns;
  if (const TRTSRecord* record = GetRecord(catalogue, object)) {
    // Catalogue may rewrite its argument, so it gets a copy. Its result can be dereferenced
    // because GetRecord has already found the same file.
    std::int32_t position = object;
    const TRTSItem& item = *Catalogue(catalogue, position);
    // Names lie nine to a group, so group 2 starts at index 18. The check of the group number
    // below keeps the index within the file's groups.
    const std::size_t group = std::size_t(record->nameGroup) * kRtsNamedColumns;
    if (record->nameGroup < item.textGroupCount)
      for (std::uint8_t j = 0; j < kRtsNamedColumns; ++j)
        if (!item.columnNames[group + j].empty() && record->prices[j] != 0)
          columns.push_back(PlainSelItem(j, item.columnNames[group + j].c_str()));
  }
  // This row is added even when the position does not exist, so the list always offers a choice.
  columns.push_back(PlainSelItem(kRtsUndefinedColumn, "Neurčeno"_cp));
  columns.push_back(kSelItemEndRow);
  return columns;
}

std::int32_t TRTS::LastAscendingIndex(std::uint8_t catalogue) const {
  std::int32_t unused = 0;
  const TRTSItem* item = Catalogue(catalogue, unused);
  if (!item) return -1;
  const std::vector<TRTSRecord>& records = item->records;
  // Levels 0, 1, 2, 2 give index 2, the first object whose successor is not deeper. Writing i + 1
  // < size avoids an unsigned wrap for an empty list, which falls through to 0 - 1 = -1.
  for (std::size_t i = 0; i + 1 < records.size(); ++i)
    if (records[i + 1].level <= records[i].level) return std::int32_t(i);
  return std::int32_t(records.size()) - 1;
}

std::uint8_t TRTS::FirstPriceColumn(std::uint8_t catalogue, std::int32_t object) const {
  const TRTSRecord* record = GetRecord(catalogue, object);
  if (!record) return kRtsUndefinedColumn;
  const std::array<AnsiString, kRtsNamedColumns> names = GetKmchNames(catalogue, object);
  // The same test as in GetKmchSelItems, so the column returned is one that list offers.
  for (std::uint8_t j = 0; j < kRtsNamedColumns; ++j)
    if (!names[j].empty() && record->prices[j] != 0) return j;
  return kRtsUndefinedColumn;
}

std::array<AnsiString, kRtsNamedColumns> TRTS::GetKmchNames(std::uint8_t catalogue, std::int32_t object) const {
  std::array<AnsiString, kRtsNamedColumns> names;
  const TRTSRecord* record = GetRecord(catalogue, object);
  if (!record) return names;
  // GetRecord succeeded for the same pair, so Catalogue cannot return null here.
  const TRTSItem& item = *Catalogue(catalogue, object);
  if (record->nameGroup >= item.textGroupCount) return names;
  for (std::uint8_t j = 0; j < kRtsNamedColumns; ++j)
    names[j] = item.columnNames[std::size_t(record->nameGroup) * kRtsNamedColumns + j];
  return names;
}

std::uint32_t TRTS::UnitPrice(std::uint8_t catalogue, std::int32_t object, std::uint8_t column) const {
  const TRTSRecord* record = GetRecord(catalogue, object);
  return record && column < kRtsPriceColumns ? record->prices[column] : 0;
}

std::array<std::uint16_t, kRtsElementCount> TRTS::VolumeShares(std::uint8_t catalogue, std::int32_t object,
                                                              std::uint8_t column) const {
  std::array<std::uint16_t, kRtsElementCount> shares{};
  const TRTSRecord* record = GetRecord(catalogue, object);
  if (!record || column >= kRtsPriceColumns) return shares;
  const TRTSShareTable* table = ShareTable(*Catalogue(catalogue, object), *record);
  if (!table) return shares;
  // Each element occupies ten consecutive values: element 3 in column 2 is at index 32. The values
  // stay in tenths of a per cent, unlike the scaled "OP.%" of GetItemData.
  for (std::uint16_t i = 0; i < kRtsElementCount; ++i) shares[i] = (*table)[i * kRtsPriceColumns + column];
  return shares;
}

const TRTS* GetRtsCatalogue() {
  static std::unique_ptr<TRTS> catalogue;
  const TKXString folder = PriceCatalogueFolder("Adresar RTS");
  const bool present = FileExist(folder + "RTSBrno.dat");
  if (present && !catalogue) {
    // RTS is recorded as unavailable before loading, so that this stands if the constructor
    // raises. The pointer is then still empty, which makes the next call try again. The ÚRS flag
    // is passed through unchanged.
    RecordPricingCatalogues(false, IsUrsPricingAvailable());
    catalogue = std::make_unique<TRTS>(folder);
  }
  RecordPricingCatalogues(present, IsUrsPricingAvailable());
  // If the file disappears later the answer is null, but the loaded catalogue is kept, so pointers
  // into it stay valid and it is returned again once the file is back, without a new read.
  return present ? catalogue.get() : nullptr;
}

std::uint8_t RtsFirstPriceColumn(std::uint8_t catalogue, std::int32_t object) {
  // Loading may happen here, so a damaged file raises EKXException through this call.
  const TRTS* rts = GetRtsCatalogue();
  return rts ? rts->FirstPriceColumn(catalogue, object) : kRtsUndefinedColumn;
}
