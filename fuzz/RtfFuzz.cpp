// RTF as templates, pasted text and rich-text items bring it: its plain text.
#include "FuzzInput.h"

#include "platform/wp/RtfPlainText.h"

namespace rtffuzz {

TAXARO_FUZZ_ENTRY(rtf) {
  rtf::ToPlainText(BytesOf(data, size));
  return 0;
}

}  // namespace rtffuzz
