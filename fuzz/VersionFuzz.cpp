// Version numbers as update information and files of other versions bring them: read whole
// and in part, compared and written again.
#include "FuzzInput.h"

#include "core/TaxaroVersion.h"

namespace versionfuzz {

TAXARO_FUZZ_ENTRY(version) {
  const AnsiString text(BytesOf(data, size));
  TTaxaroVersion whole;
  whole.FromString(text);
  TTaxaroVersion part;
  part.FromString(text, 2, int(text.size()) - 1);
  (void)(whole < part);
  (void)(whole == part);
  whole.ToString();
  return 0;
}

}  // namespace versionfuzz
