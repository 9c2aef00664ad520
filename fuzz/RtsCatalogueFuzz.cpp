// An RTS price-catalogue file, as a user may put any file named "rts*.dat" into the catalogue
// folder: read whole, then every object looked up as the catalogue windows and the cost
// method do.
#include "FuzzInput.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"

namespace rtscataloguefuzz {

TAXARO_FUZZ_ENTRY(rts_catalogue) {
  std::vector<TRTSItem> items;
  try {
    items.push_back(ReadRtsFile(BytesOf(data, size), "rts.dat"));
  } catch (const EKXException&) {
    return 0;
  }
  const TRTS rts(std::move(items));
  const std::size_t count = rts.Item(0).records.size();
  for (const SelItem& item : rts.GetItemTree(0))
    if (item.id < kSelItemGroupStart && item.id >= count) Broken("a tree leaf names no object");
  const std::int32_t start = rts.LastAscendingIndex(0);
  if (start >= std::int32_t(count)) Broken("the starting object is not in the catalogue");
  rts.GetItemData(255, -1);
  for (std::int32_t i = 0; i < std::int32_t(count); ++i) {
    if (!rts.GetItemData(0, i)) Broken("an object of the catalogue gives no item");
    const std::uint8_t column = rts.FirstPriceColumn(0, i);
    if (column > kRtsUndefinedColumn) Broken("a price column beyond the ten");
    rts.GetKmchSelItems(0, i);
    for (std::uint8_t c = 0; c < kRtsPriceColumns; ++c) rts.VolumeShares(0, i, c);
  }
  return 0;
}

}  // namespace rtscataloguefuzz
