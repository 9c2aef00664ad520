#pragma once

#include "core/data/KXFile.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"

#include <cstdint>
#include <memory>

class TWPRtfStorage;

// One value of any of the library's simple kinds, kept in every representation at once so
// that a reader takes the one it needs. Used to carry items of appraisals saved by older
// versions into their present types.
class TKXVariant {
 public:
  enum Type : std::uint8_t {
    vtNone = 0,
    vtBool = 1,
    vtUInt8 = 2,
    vtUInt16 = 3,
    vtUInt32 = 4,
    vtUInt64 = 5,
    vtInt8 = 6,
    vtInt16 = 7,
    vtInt32 = 8,
    vtInt64 = 9,
    vtDouble = 10,
    vtFile = 11,
    vtText = 12,
    vtExpression = 13,
    vtRichText = 14,
  };

  TKXVariant();
  // Copies the file's content and the rich text into storage of its own.
  TKXVariant(const TKXVariant& other);
  TKXVariant& operator=(const TKXVariant& other);
  ~TKXVariant();

  // Frees the rich text and clears the file.
  void ClearObjects();

  // The empty value of each integer type (its extreme) and NaN give the empty
  // representation: bool false, unsigned 0xFFFFFFFFFFFFFFFF, signed 0x8000000000000000,
  // double NaN, empty text.
  TKXVariant& operator=(bool value);
  TKXVariant& operator=(std::uint8_t value);
  TKXVariant& operator=(std::uint16_t value);
  TKXVariant& operator=(std::uint32_t value);
  TKXVariant& operator=(std::uint64_t value);
  TKXVariant& operator=(std::int8_t value);
  TKXVariant& operator=(std::int16_t value);
  TKXVariant& operator=(std::int32_t value);
  TKXVariant& operator=(std::int64_t value);
  // The text in the platform's general float format.
  TKXVariant& operator=(double value);
  // The text is read as a number with the user's decimal separator; a text that is no
  // number keeps the numeric representations empty.
  TKXVariant& operator=(const TKXString& value);
  TKXVariant& operator=(const TKXExpression& value);
  TKXVariant& operator=(const TKXFile& value);
  // Keeps a copy of the storage's rich text; null leaves none.
  TKXVariant& operator=(const TWPRtfStorage* value);
  // A C string would otherwise silently become a bool.
  TKXVariant& operator=(const char*) = delete;

  Type type;
  bool boolValue;
  std::uint64_t unsignedValue;
  std::int64_t signedValue;
  double doubleValue;
  TKXFile file;
  TKXString text;
  TKXExpression expression;
  std::unique_ptr<TWPRtfStorage> richText;

 private:
  void SetEmpty();
  void SetNumbers(double value);
  void AssignUnsigned(Type t, std::uint64_t value, std::uint64_t empty);
  void AssignSigned(Type t, std::int64_t value, std::int64_t empty);
  void CopyFrom(const TKXVariant& other);
};
