// The soil-unit price file, as a user may put the full decree tables in place of the shipped
// rows: read whole, then looked up under every kind of methodology.
#include "FuzzInput.h"

#include "core/errors/KXException.h"
#include "program/startup/SoilUnitPrices.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace soilpricesfuzz {

// The reader takes a path: the input becomes a file in memory.
AnsiString HoldInMemory(std::string_view bytes) {
  static const int fd = memfd_create("ceny", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
    Broken("the input cannot be written to memory");
  return "/proc/self/fd/" + std::to_string(fd);
}

TAXARO_FUZZ_ENTRY(soil_prices) {
  try {
    LoadSoilUnitPrices(HoldInMemory(BytesOf(data, size)));
  } catch (const EKXException&) {
    return 0;
  }
  for (std::uint8_t methodology : {2, 5, 8, 13, 16, 19, 19 | 0x80})
    for (std::int32_t code : {100, 75202, 97889, 45111, 1, 99999}) {
      double price = 0;
      LookupBpej(methodology, code, price);
      if (price < 0 || price > 655.35) Broken("a price outside the file's range");
    }
  return 0;
}

}  // namespace soilpricesfuzz
