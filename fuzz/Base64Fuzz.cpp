// Base64 texts as web answers and XML documents bring embedded files: decoded in each of the
// ways the program decodes, into a stream, a file, an array and a text.
#include "FuzzInput.h"

#include "core/codecs/Base64.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"

namespace base64fuzz {

TAXARO_FUZZ_ENTRY(base64) {
  const AnsiString text(BytesOf(data, size));
  TMemoryStream input;
  Fill(input, text);
  TMemoryStream output;
  DecodeBase64(&input, &output);
  TKXFile file;
  DecodeBase64(text, &file);
  delete[] DecodeBase64(text);
  DecodeBase64(TKXString(text));
  return 0;
}

}  // namespace base64fuzz
