// Records as appraisals, clipboard records and the settings store carry them: read by their
// registered class or, as records of unknown classes are, generically. A record that was read
// writes again in as many bytes as it announces, and its written form reads back to itself.
#include "FuzzInput.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/files/Stream.h"

namespace recordfuzz {

void ReadRecord(TKXDataClassObject& record, TMemoryStream& stream, bool generic) {
  if (generic)
    record.ReadUnknownEx(&stream);
  else
    record.Read(&stream);
}

AnsiString Written(TKXDataClassObject& record) {
  const std::uint32_t announced = record.WriteGetSize();
  TMemoryStream stream;
  record.Write(&stream);
  if (stream.GetSize() != announced) Broken("the record wrote another size than it announced");
  return stream.Bytes();
}

TAXARO_FUZZ_ENTRY(record) {
  std::string_view bytes = BytesOf(data, size);
  const bool generic = (TakeSelector(bytes) & 1) != 0;
  TMemoryStream stream;
  Fill(stream, bytes);
  TKXDataClassObject record;
  try {
    ReadRecord(record, stream, generic);
  } catch (const Exception&) {
    return 0;
  }
  const AnsiString written = Written(record);
  Fill(stream, written);
  TKXDataClassObject reread;
  ReadRecord(reread, stream, generic);
  if (Written(reread) != written) Broken("the written record read back differently");
  return 0;
}

}  // namespace recordfuzz
