// Addresses from settings, web answers and users, split into their parts.
#include "FuzzInput.h"

#include "core/text/URL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TURL url;
  url.SetURL(TKXString(AnsiString(BytesOf(data, size))));
  return 0;
}
