// Version numbers as update information and files of other versions bring them: read whole
// and in part, compared and written again.
#include "FuzzInput.h"

#include "core/TaxaroVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
