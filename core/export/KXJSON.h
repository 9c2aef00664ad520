#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>
#include <vector>

// Kinds of value; callers compare TKXJSONItem::Type with these numbers.
inline constexpr std::uint8_t JSON_STRING = 0;
inline constexpr std::uint8_t JSON_NUMBER = 1;  // any bare token other than null, true, false
inline constexpr std::uint8_t JSON_BOOL = 2;
inline constexpr std::uint8_t JSON_NULL = 3;
inline constexpr std::uint8_t JSON_ARRAY = 4;
inline constexpr std::uint8_t JSON_OBJECT = 5;
inline constexpr std::uint8_t JSON_NONE = 6;  // not yet given a value

// Objects and arrays nested deeper than this, the root object included, fail the parse:
// web answers are outside input and must not exhaust the stack.
inline constexpr int kKXJSONMaxDepth = 256;

class TKXJSON;

// One member of an object or element of an array. The pointers are borrowed: the reader
// that holds the item owns the nested readers.
struct TKXJSONItem {
  AnsiString Name;  // empty for an array element
  std::uint8_t Type = JSON_NONE;
  AnsiString Text;
  double Number = 0;
  std::uint8_t Boolean = 0;
  TKXJSON* Object = nullptr;
  TKXJSON* Array = nullptr;
};

// Reads one JSON text (an object) into a tree queried by member name. Texts come out in
// code page 1250. Mode 0 decodes "\u" escapes and takes other bytes as code page 1250;
// mode 1 takes the bytes as UTF-8 and drops "\u" escapes.
//
// The reader is lenient where the answers it serves need it: text after the root object is
// ignored, a comma may precede a closing brace or bracket, a bare token that is not a number
// reads as 0, and a blank before a closing bracket adds an element 0.
class TKXJSON {
 public:
  explicit TKXJSON(std::uint8_t mode);
  ~TKXJSON();
  TKXJSON(const TKXJSON&) = delete;
  TKXJSON& operator=(const TKXJSON&) = delete;

  // False on a malformed text, with the message (and its line and column) in ErrorText;
  // never throws. Meant to be called once.
  bool Parse(AnsiString text);

  int GetCount() const { return int(Items.size()); }
  // Raises std::out_of_range for an index outside 0 .. GetCount() - 1.
  TKXJSONItem* GetItem(int index);
  const TKXJSONItem* GetItem(int index) const;

  // Missing members and members of another type give: 0, false, -1, NaN, empty, 0, null.
  int GetSize(const AnsiString& name) const;
  bool GetBool(const AnsiString& name) const;
  int GetInt(const AnsiString& name) const;
  double GetDouble(const AnsiString& name) const;
  AnsiString GetString(const AnsiString& name) const;
  // Days since 30 December 1899 of a "yyyy-mm-dd..." string.
  double GetDate(const AnsiString& name) const;
  TKXJSON* GetObject(const AnsiString& name) const;

  // Elements of a named array; an index outside the array raises std::out_of_range.
  TKXJSON* GetArrayObject(const AnsiString& name, int index) const;
  AnsiString GetArrayString(const AnsiString& name, int index) const;
  int GetArrayInt(const AnsiString& name, int index) const;

  AnsiString ErrorText;

 private:
  // A nested reader continues where its parent stands.
  TKXJSON(const TKXJSON& parent, int depth);

  [[noreturn]] void Fail(const char* prefix);
  void Step();
  void SkipBlanks();
  void ReadValue(TKXJSONItem& item);
  TKXJSON* ReadNested(void (TKXJSON::*read)());
  void ReadObject();
  void ReadArray();
  AnsiString ReadText();
  AnsiString ReadString();
  AnsiString ReadStringUtf8();
  AnsiString ReadEscapeDigits();
  void ReadToken(TKXJSONItem& item);
  static int HexValue(const AnsiString& digits);
  static bool ToNumber(const AnsiString& text, double& value);
  void TakePosition(const TKXJSON& nested);
  const TKXJSONItem* Find(const AnsiString& name) const;
  const TKXJSONItem* FindArrayElement(const AnsiString& name, int index) const;

  const char* Pos = nullptr;
  int Line = 1;
  int Column = 1;
  std::uint8_t Mode;
  std::vector<TKXJSONItem> Items;
  // Owns the readers the items point to, so none is lost when a parse stops half-way.
  std::vector<std::unique_ptr<TKXJSON>> Nested;
  int Depth = 1;
};
