// Files embedded in records: the stream form is read, the content hashed, and the form the
// file writes reads back to itself.
#include "FuzzInput.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"

namespace embeddedfilefuzz {

AnsiString Written(const TKXFile& file) {
  TMemoryStream stream;
  file.Write(&stream);
  return stream.Bytes();
}

TAXARO_FUZZ_ENTRY(embedded_file) {
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  TKXFile file;
  try {
    file.Read(&stream);
  } catch (const Exception&) {
    if (!file.IsEmpty()) Broken("a damaged file left content behind");
    return 0;
  }
  file.GetSHA1Hash();
  const AnsiString written = Written(file);
  Fill(stream, written);
  TKXFile reread;
  reread.Read(&stream);
  if (Written(reread) != written) Broken("the written file read back differently");
  return 0;
}

}  // namespace embeddedfilefuzz
