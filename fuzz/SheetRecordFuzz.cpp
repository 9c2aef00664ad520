// A record pasted into a sheet, as any program can put it on the clipboard. The first byte
// chooses the sheet's element class: "0" the class the record names (when there is one), any
// other the registered class at that place. A record that is accepted is of that class and
// writes again in as many bytes as it announces, reading back to itself.
#include "FuzzInput.h"

#include "framework/controls/sheet/SheetClipboardRecord.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXStreamIO.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"

#include <exception>

namespace sheetrecordfuzz {

const TKXDataClass* NamedClass(std::string_view bytes) {
  TMemoryStream stream;
  Fill(stream, bytes);
  TKXString name;
  try {
    Read(&stream, name);
  } catch (const std::exception&) {
    return nullptr;
  }
  return TKXDataClass::FindDataClass(std::string_view(name.c_str()));
}

const TKXDataClass* ElementClass(std::uint8_t selector, std::string_view bytes) {
  const std::uint32_t count = TKXDataClass::GetRegisteredCount();
  if (selector == '0') {
    if (const TKXDataClass* named = NamedClass(bytes)) return named;
  }
  return count ? TKXDataClass::GetRegisteredClass(selector % count) : nullptr;
}

AnsiString Written(TKXDataClassObject& record) {
  const std::uint32_t announced = record.WriteGetSize();
  const AnsiString written = WriteSheetRecord(record);
  if (written.size() != announced) Broken("the pasted record wrote another size than it announced");
  return written;
}

TAXARO_FUZZ_ENTRY(sheet_record) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  const TKXDataClass* elementClass = ElementClass(selector, bytes);
  AnsiString message;
  const std::unique_ptr<TKXDataClassObject> record = ReadSheetRecord(bytes, elementClass, message);
  if (!record) {
    if (message.empty()) Broken("a refused record came without a message");
    return 0;
  }
  if (record->GetDataClass() != elementClass) Broken("a record of another class was accepted");
  const AnsiString written = Written(*record);
  const std::unique_ptr<TKXDataClassObject> reread = ReadSheetRecord(written, elementClass, message);
  if (!reread || Written(*reread) != written) Broken("the pasted record read back differently");
  return 0;
}

}  // namespace sheetrecordfuzz
