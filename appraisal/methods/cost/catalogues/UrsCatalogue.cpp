/*
 * Keeps the directories of the ÚRS price files in memory and turns their entries into data records
 * and list rows for the cost method. The shared catalogue is loaded once; its constructor hands
 * each file's bytes to ReadUrsFile, and the order of items_ then serves as the catalogue index.
 * Objects are looked up through Catalogue, after which GetItemData reads the amounts from disk,
 * converts them and balances the shares, while the list builders walk the directory in file order.
 * List rows point at texts held by items_ or by static tables, so they must not outlive the
 * catalogue.
 */
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/CatalogueBytes.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr std::uint8_t kUrsLastCatalogue = 255;
constexpr std::uint8_t kUrsThuType = 0;
constexpr std::uint16_t kUrsGroupBase = 801;
constexpr std::int32_t kUrsNone = -1;
// Shares whose sum is further off than this are not a budget's shares: they are left as read
// rather than stepped a million times and more.
constexpr double kUrsMaxShareGap = 100;
constexpr double kUrsShareStep = 0.0001;
// Half a step, so the window around 100 is one step wide and a run of steps can land in it.
constexpr double kUrsShareTolerance = 0.00005;

// The -1 travels as a pointer value in the text field; it is a marker, not an address to read
// from.
SelItem UrsGroupRow(const char* text) {
  return {kSelItemGroupStart, text, reinterpret_cast<const char*>(std::intptr_t(kUrsNone)), kSelItemNoImage};
}

SelItem UrsCloseRow() { return {kSelItemGroupEnd, "", nullptr, kSelItemNoImage}; }

std::int32_t UrsGroupOf(const TSmallURSData& entry) { return std::int32_t(entry.jkso1) - kUrsGroupBase; }
// The division drops the units and the remainder drops the hundreds: 35 gives 3, 125 gives 2.
std::int32_t UrsSubgroupOf(const TSmallURSData& entry) { return entry.jkso2 / 10 % 10; }
const char* UrsSubgroupText(const TSmallURSData& entry) {
  return UrsSubgroupName(entry.jkso1, std::uint8_t(UrsSubgroupOf(entry)));
}

// An amount of the file (thousands of CZK) in CZK, worked out in 64 bits; one that no Dword
// holds stays empty rather than wrapping round to a small price.
std::uint32_t UrsCrowns(std::uint32_t thousands) {
  // Widened before multiplying: 5,000,000 thousands make 5,000,000,000, more than 32 bits hold,
  // and come back as kEmptyDword.
  const std::uint64_t crowns = std::uint64_t(thousands) * 1000;
  return crowns < kEmptyDword ? std::uint32_t(crowns) : kEmptyDword;
}

}  // namespace

TURS::TURS(const TKXString& folder) {
  for (const TKXString& path : CatalogueFiles(folder, "urs*.dat")) {
    const AnsiString unreadable = "Datový soubor ÚRS "_cp + AnsiString(path) + " nelze přečíst."_cp;
    items_.push_back(ReadUrsFile(CatalogueFileBytes(path, unreadable), path));
  }
}

const TURSItem* TURS::Catalogue(std::uint8_t catalogue, std::int32_t& object, std::uint8_t& index) const {
  index = catalogue;
  // Only the pair (255, -1) is redirected, and object becomes 0 before the caller checks its
  // range. The list builders pass object 0, so for them 255 is an ordinary index.
  if (catalogue == kUrsLastCatalogue && object == -1) {
    if (items_.empty()) return nullptr;
    object = 0;
    index = std::uint8_t(items_.size() - 1);
  }
  return index < items_.size() ? &items_[index] : nullptr;
}

void NormaliseUrsShares(std::array<double, kUrsElementCount>& shares) {
  double sum = 0;
  int positive = 0;
  for (double share : shares) {
    sum += share;
    if (share > 0) ++positive;
  }
  if (!std::isfinite(sum) || positive == 0 || std::fabs(sum - 100) > kUrsMaxShareGap) return;
  const double step = sum > 100 ? -kUrsShareStep : kUrsShareStep;
  // A sum that steps over the target window has come as near as the steps allow.
  const auto arrived = [&] { return std::fabs(sum - 100) < kUrsShareTolerance || (step > 0) == (sum > 100); };
  // Every pass that moves a share takes at least one step, and the steps needed are known.
  const double passLimit = std::ceil(std::fabs(sum - 100) / kUrsShareStep) + 1;
  // Shares summing to 99.9997 with three positive ones need one pass: each gains 0.0001 and the
  // sum reaches 100. With a single positive share the same three steps take three passes.
  for (double passes = 0; std::fabs(sum - 100) > kUrsShareTolerance && passes < passLimit; ++passes) {
    bool moved = false;
    for (double& share : shares) {
      if (share <= 0) continue;
      share += step;
      sum += step;
      moved = true;
      if (arrived()) break;
    }
    // Stepping down can leave no positive share; such a pass moves nothing and ends the work.
    if (!moved || arrived()) return;
  }
}

std::unique_ptr<TKXDataObject> TURS::GetItemData(std::uint8_t catalogue, std::int32_t object) const {
  std::uint8_t index = 0;
  const TURSItem* item = Catalogue(catalogue, object, index);
  // The sign is tested before the cast, which would turn a negative object into a huge index.
  if (!item || object < 0 || std::size_t(object) >= item->items.size()) return nullptr;
  const TSmallURSData& entry = item->items[std::size_t(object)];
  const std::optional<TTHUUrsItem> read = ReadUrsItemData(item->fileName, entry.dataOffset);
  if (!read) return nullptr;
  auto data = std::make_unique<TKXDataClassObject>(&DC_THU_ITEM);
  data->SetByte("Typ", kUrsThuType);
  // The parts are joined as plain decimal numbers without separators or padding: 801, 35, 1 and 2
  // give "8013512".
  data->SetString("JKSO", (std::to_string(entry.jkso1) + std::to_string(entry.jkso2) + std::to_string(entry.jkso3) +
                           std::to_string(entry.jkso4)));
  data->SetString("NAZEV", entry.name);
  data->SetString("POPIS", read->description);
  data->SetDword("ZRN", UrsCrowns(read->zrn));
  for (std::uint16_t i = 0; i < kUrsMeasureCount; ++i) {
    data->SetByte("MJ.%", read->measures[i], i);
    data->SetDouble("MN.%", read->quantities[i], i);
    // The unit price is in CZK: a zrn of 1500 thousand and a quantity of 300 give 5000. A zero
    // quantity leaves the field unset, as there is nothing to divide by.
    if (read->quantities[i] != 0) data->SetDouble("JC.%", double(read->zrn) * 1000 / read->quantities[i], i);
  }
  std::array<double, kUrsElementCount> shares{};
  for (std::uint16_t i = 0; i < kUrsElementCount; ++i) {
    data->SetDword("PC.%", UrsCrowns(read->prices[i]), i);
    // A percentage of zrn: 150 of 1500 is 10. A zrn of 0 yields NaN or infinite shares, which
    // NormaliseUrsShares leaves as they are.
    shares[i] = double(read->prices[i]) / read->zrn * 100;
  }
  NormaliseUrsShares(shares);
  for (std::uint16_t i = 0; i < kUrsElementCount; ++i) data->SetDouble("OP.%", shares[i], i);
  // The resolved index is stored, not the argument, so a request for 255 records the file really
  // used.
  data->SetByte("ROCNIK", index);
  return data;
}

std::vector<SelItem> TURS::GetItemTree(std::uint8_t catalogue) const {
  std::vector<SelItem> tree;
  std::int32_t unused = 0;
  std::uint8_t index = 0;
  if (const TURSItem* item = Catalogue(catalogue, unused, index)) {
    std::optional<std::int32_t> group;
    std::int32_t subgroup = 0;
    for (std::size_t i = 0; i < item->items.size(); ++i) {
      const TSmallURSData& entry = item->items[i];
      // An empty group differs from every number, so the first entry always opens a group. Only
      // neighbours are compared: a group that returns later in the file gets a second heading.
      if (group != UrsGroupOf(entry)) {
        if (group) tree.insert(tree.end(), {UrsCloseRow(), UrsCloseRow()});
        group = UrsGroupOf(entry);
        subgroup = UrsSubgroupOf(entry);
        tree.push_back(UrsGroupRow(UrsGroupName(entry.jkso1)));
        tree.push_back(UrsGroupRow(UrsSubgroupText(entry)));
      } else if (subgroup != UrsSubgroupOf(entry)) {
        subgroup = UrsSubgroupOf(entry);
        tree.push_back(UrsCloseRow());
        tree.push_back(UrsGroupRow(UrsSubgroupText(entry)));
      }
      tree.push_back(PlainSelItem(std::uint32_t(i), entry.name.c_str()));
    }
    // Both levels are still open after the last entry; a catalogue without entries opened none.
    if (group) tree.insert(tree.end(), {UrsCloseRow(), UrsCloseRow()});
  }
  tree.push_back(kSelItemEndRow);
  return tree;
}

std::vector<SelItem> TURS::GetSubgroupSelItems(std::uint8_t catalogue) const {
  std::vector<SelItem> groups;
  std::int32_t unused = 0;
  std::uint8_t index = 0;
  if (const TURSItem* item = Catalogue(catalogue, unused, index)) {
    std::optional<std::int32_t> group;
    std::int32_t subgroup = 0;
    for (std::size_t i = 0; i < item->items.size(); ++i) {
      const TSmallURSData& entry = item->items[i];
      // Only groups are nested here. Subgroups are plain rows, so a change of group needs one
      // closing row where the tree needs two.
      if (group != UrsGroupOf(entry)) {
        if (group) groups.push_back(UrsCloseRow());
        group = UrsGroupOf(entry);
        subgroup = UrsSubgroupOf(entry);
        groups.push_back(UrsGroupRow(UrsGroupName(entry.jkso1)));
        groups.push_back(PlainSelItem(std::uint32_t(i), UrsSubgroupText(entry)));
      } else if (subgroup != UrsSubgroupOf(entry)) {
        subgroup = UrsSubgroupOf(entry);
        groups.push_back(PlainSelItem(std::uint32_t(i), UrsSubgroupText(entry)));
      }
    }
    if (group) groups.push_back(UrsCloseRow());
  }
  groups.push_back(kSelItemEndRow);
  return groups;
}

std::vector<SelItem> TURS::GetCatalogueSelItems() const {
  std::vector<SelItem> catalogues;
  for (std::size_t i = 0; i < items_.size(); ++i)
    catalogues.push_back(PlainSelItem(std::uint32_t(i), items_[i].title.c_str()));
  catalogues.push_back(kSelItemEndRow);
  return catalogues;
}

const char* TURS::CatalogueTitle(std::uint8_t catalogue) const {
  return catalogue < items_.size() ? items_[catalogue].title.c_str() : "";
}

const char* TURS::UnitText(std::uint8_t, std::int32_t) { return "xxx"; }

const TURS* GetUrsCatalogue() {
  static std::unique_ptr<TURS> catalogue;
  const TKXString folder = PriceCatalogueFolder("Adresar URS");
  const bool present = FileExist(folder + "URS.dat");
  if (present && !catalogue) {
    // Recorded as absent before loading, so that an exception from the constructor does not leave
    // the catalogue marked as available.
    RecordPricingCatalogues(IsRtsPricingAvailable(), false);
    catalogue = std::make_unique<TURS>(folder);
  }
  RecordPricingCatalogues(IsRtsPricingAvailable(), present);
  // If the file disappears, callers get null but the loaded catalogue is kept, and it is returned
  // again without a reload once the file is back.
  return present ? catalogue.get() : nullptr;
}
