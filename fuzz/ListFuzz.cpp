// Lists of objects as appraisals and clipboard records carry them, read with their elements'
// classes or, for data records, without them. A list that was read writes again, and its
// written form reads back to itself.
#include "FuzzInput.h"

#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"

namespace listfuzz {

AnsiString Written(TKXList& list) {
  TMemoryStream stream;
  list.Write(&stream);
  return stream.Bytes();
}

TAXARO_FUZZ_ENTRY(list) {
  std::string_view bytes = BytesOf(data, size);
  const bool unknownAware = (TakeSelector(bytes) & 1) != 0;
  TMemoryStream stream;
  Fill(stream, bytes);
  TKXList list;
  try {
    list.Read(&stream, unknownAware);
  } catch (const Exception&) {
    return 0;
  }
  const AnsiString written = Written(list);
  Fill(stream, written);
  TKXList reread;
  reread.Read(&stream, unknownAware);
  if (Written(reread) != written) Broken("the written list read back differently");
  return 0;
}

}  // namespace listfuzz
