#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string_view>

class TKXDataClass;
class TKXDataClassObject;

// A sheet line's element on the clipboard: its record exactly as it writes itself, with
// nothing before or after it.
AnsiString WriteSheetRecord(TKXDataClassObject& element);

// Reads a pasted record. Any program can put bytes on the clipboard, so the record is accepted
// only when it names the registered element class and reads whole; bytes after it (the
// clipboard may hand over more than was written) are ignored. On refusal the answer is null and
// `message` says why, for the user.
std::unique_ptr<TKXDataClassObject> ReadSheetRecord(std::string_view bytes, const TKXDataClass* elementClass,
                                                    AnsiString& message);

// What the user is told when the clipboard holds no record the sheet can take.
const char* BadSheetRecordMessage();
