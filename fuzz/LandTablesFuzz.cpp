// The land tables a user may put in place of the shipped rows: the HRRE table ("0") and the
// forest prices ("1"), read whole, then looked up. A file is taken whole or not at all, so
// every value looked up stays within the format's bounds.
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "FuzzInput.h"
#include "core/errors/KXException.h"
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"

namespace landtablesfuzz {

// The readers take a path: the input becomes a file in memory.
AnsiString HoldLandTableInMemory(std::string_view bytes) {
  static const int fd = memfd_create("pozemky", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
    Broken("the input cannot be written to memory");
  return "/proc/self/fd/" + std::to_string(fd);
}

void LookUpHrre() {
  for (std::int32_t code : {100, 110, 97889, 1, 99999, 0, -1, 100000}) {
    const double hrre = HrreForBpej(code);
    if (!std::isfinite(hrre) || std::fabs(hrre) > 100) Broken("an HRRE outside the file's range");
  }
}

void LookUpForestPrices() {
  for (std::uint8_t species = 0; species <= 13; ++species)
    for (std::uint16_t age : {0, 9, 50, 105, 160, 1000, 0xFFFF})
      for (std::uint8_t siteClass = 0; siteClass <= 9; ++siteClass) {
        const double price = ForestUnitPrice(species, age, siteClass);
        if (!std::isfinite(price) || std::fabs(price) > 10000) Broken("a forest price outside the file's range");
      }
}

TAXARO_FUZZ_ENTRY(land_tables) {
  std::string_view bytes = BytesOf(data, size);
  const bool forest = (TakeSelector(bytes) & 1) != 0;
  try {
    if (forest)
      LoadForestPrices(HoldLandTableInMemory(bytes));
    else
      LoadHrreTable(HoldLandTableInMemory(bytes));
  } catch (const EKXException&) {
    return 0;
  }
  if (forest)
    LookUpForestPrices();
  else
    LookUpHrre();
  return 0;
}

}  // namespace landtablesfuzz
