#include "appraisal/sections/attachments/SpreadsheetAttachment.h"

#include "core/system/KXPath.h"

#include <cctype>

bool IsSpreadsheetName(const AnsiString& name) {
  AnsiString extension(GetExtension(name.c_str()));
  for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
  return extension == "XLS" || extension == "XLSX";
}

AnsiString SpreadsheetCopyName(const AnsiString& storedName) {
  AnsiString name(CorrectFileName(GetName(storedName.c_str())));
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20) c = '-';
  // A name of dots alone would stay in or leave the folder; it is no spreadsheet's name anyway.
  if (name.find_first_not_of('.') == AnsiString::npos || !IsSpreadsheetName(name)) return {};
  return name;
}
