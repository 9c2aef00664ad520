// Addresses from settings, web answers and users, split into their parts.
#include "FuzzInput.h"

#include "core/text/URL.h"

namespace urlfuzz {

TAXARO_FUZZ_ENTRY(url) {
  TURL url;
  url.SetURL(TKXString(AnsiString(BytesOf(data, size))));
  return 0;
}

}  // namespace urlfuzz
