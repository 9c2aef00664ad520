// Rich text in its stored form, as records carry it: loaded, turned into plain text, and
// written back byte for byte.
#include "FuzzInput.h"

#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"

namespace richtextfuzz {

TAXARO_FUZZ_ENTRY(rich_text) {
  const std::string_view bytes = BytesOf(data, size);
  TMemoryStream stream;
  Fill(stream, bytes);
  TWPRtfStorage storage;
  try {
    storage.LoadFromStream(stream, "");
  } catch (const Exception&) {
    if (!storage.IsEmpty()) Broken("a damaged storage kept text");
    return 0;
  }
  storage.GetRtfText()->GetPlainText();
  TMemoryStream written;
  storage.SaveToStream(written);
  if (written.Bytes() != AnsiString(bytes.substr(0, std::size_t(stream.GetPosition()))))
    Broken("the storage wrote other bytes than it read");
  return 0;
}

}  // namespace richtextfuzz
