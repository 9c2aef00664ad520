/*
 * Turns an item of a data record into readable text and alters items in place, both by asking
 * TestData for the kind at a path and then calling the matching accessor. ValueAt passes what it
 * reads through Text, which puts the kind in front, so an integer 1 and a double 1 stay distinct
 * as "int 1" and "double 1".
 */
#pragma once

#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "platform/wp/RtfStorage.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <variant>

// Option values as text with their kind, so that tables of paths and values compare any item
// and a mismatch shows both sides readably.
namespace optiontest {

using Value = std::variant<bool, std::int64_t, double, std::string>;

inline std::string Text(const Value& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "bool true" : "bool false";
  if (const auto* number = std::get_if<std::int64_t>(&value)) return "int " + std::to_string(*number);
  if (const double* real = std::get_if<double>(&value)) {
    // The shortest form that reads back to the same double has at most 24 characters, so 32 are
    // enough. to_chars writes no terminator, hence the string is built from the two pointers.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *real).ptr;
    return "double " + std::string(buffer, end);
  }
  return "text \"" + std::get<std::string>(value) + "\"";
}

inline std::string ValueAt(TKXDataObject& record, const char* path) {
  // The integer kinds are all widened to 64 bits and read "int", so a comparison does not show a
  // difference in width alone.
  switch (record.TestData(path)) {
    case dtBool:
      return Text(record.GetBool(path));
    case dtByte:
      return Text(std::int64_t(record.GetByte(path)));
    case dtWord:
      return Text(std::int64_t(record.GetWord(path)));
    case dtDword:
      return Text(std::int64_t(record.GetDword(path)));
    case dtInt32:
      return Text(std::int64_t(record.GetInt32(path)));
    case dtDouble:
      return Text(record.GetDouble(path));
    case dtString:
      return Text(std::string(record.GetString(path).c_str()));
    case dtBookCode:
      return Text(std::string(record.GetBookCode(path).c_str()));
    case dtRichText:
      return Text(record.GetRichText(path)->GetRtfText()->GetRtf());
    case dtFile:
      // Only presence is compared for a file: an empty one gives an empty text, any other
      // "(file)".
      return Text(std::string(record.GetFile(path)->IsEmpty() ? "" : "(file)"));
    // A kind without a case above gives the same text as a path that leads nowhere.
    default:
      return "unresolved";
  }
}

// Gives a plain or text item a value other than the one it holds.
inline void Change(TKXDataObject& record, const char* path) {
  switch (record.TestData(path)) {
    case dtBool:
      return record.SetBool(path, !record.GetBool(path));
    case dtByte:
      // The cast wraps 255 to 0, which still differs from the old value.
      return record.SetByte(path, std::uint8_t(record.GetByte(path) + 1));
    case dtWord:
      return record.SetWord(path, std::uint16_t(record.GetWord(path) + 1));
    case dtDword:
      return record.SetDword(path, record.GetDword(path) + 1);
    case dtInt32:
      return record.SetInt32(path, record.GetInt32(path) + 1);
    case dtDouble:
      return record.SetDouble(path, record.GetDouble(path) + 1.5);
    case dtString:
      return record.SetString(path, record.GetString(path) + "x");
    // Other kinds, among them book codes, rich text and files, are left as they are without any
    // sign to the caller.
    default:
      return;
  }
}

}  // namespace optiontest
