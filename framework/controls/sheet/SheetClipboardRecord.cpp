/*
 * Turns a data object into bytes and back, accepting only bytes that name exactly the expected,
 * registered class. Reading passes over the stream twice: first the class name alone is read and
 * checked, then, after a rewind, the whole record, whose class is compared once more. A rejected
 * record comes back as null with the message set; on success the message is empty.
 */
#include "SheetClipboardRecord.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXStreamIO.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <exception>

namespace {

// The class name the record starts with; empty when even that cannot be read.
AnsiString RecordClassName(TMemoryStream& stream) {
  TKXString name;
  try {
    Read(&stream, name);
  } catch (const std::exception&) {
    return {};
  }
  return AnsiString(name);
}

}  // namespace

const char* BadSheetRecordMessage() { return "Schránka neobsahuje platný záznam, který lze do tabulky vložit."_cp; }

AnsiString WriteSheetRecord(TKXDataClassObject& element) {
  TMemoryStream stream;
  element.Write(&stream);
  return stream.Bytes();
}

std::unique_ptr<TKXDataClassObject> ReadSheetRecord(std::string_view bytes, const TKXDataClass* elementClass,
                                                    AnsiString& message) {
  message.clear();
  TMemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.Seek(0, soBeginning);
  const AnsiString name = RecordClassName(stream);
  const TKXDataClass* named = name.empty() ? nullptr : TKXDataClass::FindDataClass(std::string_view(name));
  // An unreadable name leaves named null, so a null elementClass is refused first; otherwise the
  // two nulls would compare as equal.
  if (!elementClass || named != elementClass || !TKXDataClass::IsRegistredDC(named)) {
    message = BadSheetRecordMessage();
    return nullptr;
  }
  stream.Seek(0, soBeginning);
  auto record = std::make_unique<TKXDataClassObject>();
  try {
    record->Read(&stream);
  } catch (const std::exception&) {
    message = BadSheetRecordMessage();
    return nullptr;
  }
  if (record->GetDataClass() != elementClass) {
    message = BadSheetRecordMessage();
    return nullptr;
  }
  return record;
}
