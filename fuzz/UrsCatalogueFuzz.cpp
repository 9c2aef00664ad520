// An ÚRS price-catalogue file, as a user may put any file named "urs*.dat" into the catalogue
// folder: its directory read, then every object's data read from the file and turned into the
// item the cost method takes, and the trees and measure texts the catalogue windows show.
#include "FuzzInput.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <string>

namespace urscataloguefuzz {

// The catalogue reads an object's data from its file: the input becomes a file in memory.
TKXString HoldUrsInMemory(std::string_view bytes) {
  static const int fd = memfd_create("urs", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
    Broken("the input cannot be written to memory");
  return TKXString(("/proc/self/fd/" + std::to_string(fd)).c_str());
}

TAXARO_FUZZ_ENTRY(urs_catalogue) {
  const std::string_view bytes = BytesOf(data, size);
  const TKXString path = HoldUrsInMemory(bytes);
  std::vector<TURSItem> items;
  try {
    items.push_back(ReadUrsFile(bytes, path));
  } catch (const EKXException&) {
    return 0;
  }
  const TURS urs(std::move(items));
  const std::size_t count = urs.Item(0).items.size();
  for (const std::vector<SelItem>& tree : {urs.GetItemTree(0), urs.GetSubgroupSelItems(0)})
    for (const SelItem& item : tree)
      if (item.id < kSelItemGroupStart && item.id >= count) Broken("a tree entry names no object");
  for (std::uint32_t code = 0; code < 256; ++code) urs.QuantityUnit(0, std::uint8_t(code));
  // Each object opens the file: a few hundred are plenty.
  for (std::int32_t i = 0; i < std::int32_t(std::min<std::size_t>(count, 300)); ++i) {
    const std::unique_ptr<TKXDataObject> item = urs.GetItemData(0, i);
    if (!item) continue;
    double sum = 0;
    for (std::uint16_t e = 0; e < kUrsElementCount; ++e) sum += item->GetDouble("OP.%", e);
    if (std::isfinite(sum) && sum > 1 && sum < 199 && std::fabs(sum - 100) > 0.0002) Broken("shares left off 100");
  }
  return 0;
}

}  // namespace urscataloguefuzz
