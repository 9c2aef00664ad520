// RTF as templates, pasted text and rich-text items bring it: its plain text.
#include "FuzzInput.h"

#include "platform/wp/RtfPlainText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rtf::ToPlainText(BytesOf(data, size));
  return 0;
}
