#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXBasic;

// The clipboard format of a data sequence's object: its record exactly as it writes itself.
inline constexpr const char* kDataSeqObjectFormat = "CorvinaObject";

// The object's record as it writes itself, nothing added.
AnsiString WriteObjectRecord(TKXBasic& object);
// Reads a record that came from the clipboard into the object; false, with the object in
// whatever state its reader left, when the bytes are no record it can read.
bool ReadObjectRecord(const AnsiString& bytes, TKXBasic& object);

// The clipboard's side, on the program's clipboard.
void PutObjectOnClipboard(TKXBasic& object);
bool ClipboardHoldsObject();
// The record on the clipboard; empty when there is none.
AnsiString ObjectRecordOnClipboard();
