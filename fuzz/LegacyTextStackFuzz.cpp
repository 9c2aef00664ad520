// The older program generation's text stack "txr.gcl" as the conversion at start-up finds it.
// Every text read converts to rich text, and a block never gives more items than the six
// rows of the largest atom.
#include "FuzzInput.h"

#include "platform/rtl/system/Exception.h"
#include "report/texts/LegacyTextStack.h"

#include <vector>

namespace legacytextstackfuzz {

TAXARO_FUZZ_ENTRY(legacy_text_stack) {
  const std::string_view bytes = BytesOf(data, size);
  std::vector<TLegacyText> texts;
  try {
    texts = ReadLegacyTextStack(bytes);
  } catch (const Exception&) {
    return 0;
  }
  for (const TLegacyText& text : texts) {
    if (text.Contexts.size() > 6) Broken("a block gives more items than an atom has rows");
    ConvertLegacyText(text, "Times New Roman");
  }
  return 0;
}

}  // namespace legacytextstackfuzz
