#pragma once

#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiText.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TStream;
class TKXConsistList;
class TKXBasic;
struct HKEY__;
using HKEY = HKEY__*;

using TKXCreateFunction = TKXBasic* (*)();
using TKXCopyFunction = TKXBasic* (*)(const TKXBasic*);

// One registered class. Names are the texts streams carry; they are literals that live for
// the whole run.
struct _class_description {
  const char* name;
  const char* parent_name;
  _class_description* parent;
  std::vector<_class_description*> children;
  TKXCreateFunction create;
  TKXCopyFunction copy;
};

// The root of every object that is stored in streams, copied without knowing its type or
// re-created from its class name.
class TKXBasic {
 public:
  // The record of this class; set when the class is registered.
  static _class_description* class_desc;
  // Registers "TKXBasic" (the root, parent "NoParent", no create or copy function).
  static void RegisterClass();

  virtual _class_description* _get_class_desc() const;
  // Adds the object's findings to the list; the result means nothing to callers.
  virtual bool IsConsistent(TKXConsistList& list);
  virtual void Write(TStream* stream) = 0;
  virtual void Read(TStream* stream) = 0;
  virtual void BasicAssign(TKXBasic* source);
  // Stores the object's stream form as the binary value "data" and its size as "data_size".
  virtual void WriteToRegistry(HKEY root, const TKXString& key);
  // Reads back what WriteToRegistry stored; a missing key or value leaves the object as it is.
  virtual void ReadFromRegistry(HKEY root, const TKXString& key);
  virtual void* GetInternalData();
  virtual std::uint32_t WriteGetSize();
  virtual ~TKXBasic() = default;

  // The class name; empty when the class has no record.
  TKXString GetName() const;
  // A deep copy owned by the caller; null when the class has no copy function.
  TKXBasic* Duplicate() const;
};

// A handle to a registered class; null means "no class".
class TKXClass {
 public:
  // Every registered class in registration order; owns the records.
  static constinit std::vector<std::unique_ptr<_class_description>> class_registry;

  // Registers a class and links every record whose parent has now arrived. A second
  // registration under a name already taken is refused: the existing record is returned.
  static _class_description* RegistryClass(const char* name, const char* parent_name, TKXCreateFunction create,
                                           TKXCopyFunction copy);
  // The record with exactly this name (case-sensitive), or null.
  static _class_description* FindClass(const char* name);
  // A new instance of the class named by outside input (a stream, a clipboard record).
  // Raises EKXException unless the name is registered, has a create function and is the
  // expected class or derives from it.
  static std::unique_ptr<TKXBasic> CreateChecked(const TKXString& name, const TKXClass& expected);
  // The same for a name seen in place (a stream's bytes); a name holding a 0 byte is none.
  static std::unique_ptr<TKXBasic> CreateCheckedOfName(std::string_view name, const TKXClass& expected);

  TKXClass() = default;
  TKXClass(const TKXClass& other) = default;
  TKXClass& operator=(const TKXClass& other) = default;
  explicit TKXClass(const TKXBasic* object);
  explicit TKXClass(const char* name);
  explicit TKXClass(_class_description* description) : desc_(description) {}

  bool IsNull() const { return desc_ == nullptr; }
  _class_description* GetDescription() const { return desc_; }
  // The class name; empty for a null handle.
  TKXString GetName() const;
  // True when other is a proper ancestor of this class.
  bool IsParent(const TKXClass& other) const;
  // True when other is a proper descendant of this class.
  bool IsChild(const TKXClass& other) const;
  // A new empty instance owned by the caller; null for a null handle or a class that has
  // no create function.
  TKXBasic* CreateInstance() const;

 private:
  _class_description* desc_ = nullptr;
};

// A row of a choice table; a table ends with the row whose identifier is kSelItemEnd.
struct SelItem {
  std::uint32_t id;
  const char* text;
  const char* alt_text;
  std::uint16_t image_index;
};

// Rows that open a group (carrying its caption) and close it in a grouped table.
inline constexpr std::uint32_t kSelItemGroupStart = 0xFFFF0000;
inline constexpr std::uint32_t kSelItemGroupEnd = 0xFFFF0001;
inline constexpr std::uint32_t kSelItemEnd = 0xFFFF0002;
// The image index of a row that shows no picture.
inline constexpr std::uint16_t kSelItemNoImage = 0xFFFF;

// A row with a text alone, and the row that ends a table.
constexpr SelItem PlainSelItem(std::uint32_t id, AnsiText text) { return {id, text.c_str(), nullptr, kSelItemNoImage}; }
inline constexpr SelItem kSelItemEndRow = {kSelItemEnd, "", nullptr, kSelItemNoImage};

// A row of a code-list table: a number, then five texts of which the first is the row's code
// and the second its display text. A table ends with the first row whose code is null.
struct BookCodeItem {
  std::uint32_t number;
  const char* code;
  const char* text;
  const char* extra[3];
};

// The first row with that identifier before the end row, or null.
const SelItem* FindSelItem(std::uint32_t id, const SelItem* table);

// A row of a table that gives texts their codes; a table ends with a row whose text is null.
struct CodeTextItem {
  std::int32_t code;
  const char* text;
};

// The code of the first row whose text equals the text (whole and case-sensitive); -1 when
// none does or there is no table.
std::int32_t CodeOfText(std::string_view text, const CodeTextItem* table);

// low + high * 2^32, both halves unsigned.
double QwordToDouble(std::uint32_t low, std::uint32_t high);

// Seconds on a calendar of 31-day months and 372-day years, counted from 2000 (UTC): values
// grow with time and differences within one month are exact.
std::uint32_t GetTimeStamp();
