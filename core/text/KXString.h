#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <cstdarg>
#include <cstdint>

class TStream;

// The library's text: code page 1250 bytes with an explicit length, always followed by a
// 0 byte. The buffer grows in whole steps, so small edits rarely reallocate.
class TKXString {
 public:
  static constexpr std::uint16_t kDefaultStep = 16;
  // "The whole text" for Insert, "no change" for Cut.
  static constexpr std::uint32_t kAll = 0xFFFFFFFF;

  TKXString();
  TKXString(const char* text, std::uint16_t step = kDefaultStep);
  TKXString(const TKXString& other, std::uint16_t step = kDefaultStep);
  TKXString(const AnsiString& text, std::uint16_t step = kDefaultStep);
  // A string of that length whose bytes the caller fills.
  TKXString(std::uint32_t length, std::uint16_t step);
  TKXString(TKXString&& other);
  ~TKXString();

  TKXString& operator=(char c);
  TKXString& operator=(const char* text);
  TKXString& operator=(const TKXString& other);
  TKXString& operator=(TKXString&& other) noexcept;
  TKXString& operator=(const AnsiString& text);

  operator AnsiString() const;
  // Refers to the bytes while the string lives unchanged (a parameter passed on).
  operator AnsiText() const { return AnsiText(data_, length_); }

  const char* c_str() const { return data_; }
  char* Data() { return data_; }
  std::uint32_t Length() const { return length_; }
  bool IsEmpty() const { return length_ == 0; }
  std::uint16_t Step() const { return std::uint16_t(step_); }
  // Bytes the buffer holds: always room for the text and its 0 byte.
  std::uint32_t Capacity() const { return Allocation(length_); }
  char& operator[](std::uint32_t i) { return data_[i]; }
  char operator[](std::uint32_t i) const { return data_[i]; }

  TKXString operator+(const char* text) const;
  TKXString operator+(const TKXString& other) const;
  TKXString& operator+=(char c);
  TKXString& operator+=(const char* text);
  TKXString& operator+=(const TKXString& other);
  TKXString& operator+=(const AnsiString& text);

  bool operator==(const char* text) const;
  bool operator==(const TKXString& other) const;
  bool operator==(const AnsiString& text) const;
  bool operator!=(const char* text) const { return !(*this == text); }
  bool operator!=(const TKXString& other) const { return !(*this == other); }
  bool operator!=(const AnsiString& text) const { return !(*this == text); }
  // Czech collation (str_cmp).
  bool operator<(const char* text) const;
  bool operator<(const TKXString& other) const { return *this < other.data_; }
  bool operator<(const AnsiString& text) const { return *this < text.c_str(); }
  bool operator>(const char* text) const;
  bool operator>(const TKXString& other) const { return *this > other.data_; }
  bool operator>(const AnsiString& text) const { return *this > text.c_str(); }

  // Editing; positions are 0-based and lie within 0..Length().
  void Insert(std::uint32_t position, char c);
  void Insert(std::uint32_t position, const char* text, std::uint32_t count = kAll);
  void Insert(std::uint32_t position, const TKXString& text);
  void Insert(std::uint32_t position, const AnsiString& text);
  void Replace(std::uint32_t position, const char* source, std::uint32_t count);
  void Replace(std::uint32_t position, const TKXString& source, std::uint32_t count);
  void Replace(std::uint32_t position, const AnsiString& source, std::uint32_t count);
  void Remove(std::uint32_t position, std::uint32_t count);
  void Clear();
  void Cut(std::uint32_t length);
  void Trim();
  void RemoveSpaces();
  void RemoveSlashes();
  TKXString RemoveSubStringSep(char separator);

  // printf-style formatting; the result is cut at 1,023 characters.
  void PrintF(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void PrintF(std::uint32_t position, const char* format, ...) __attribute__((format(printf, 3, 4)));

  void ToUpper();
  void ToLower();
  void ToANSI();
  void ToUpper(std::uint32_t position);
  void ToLower(std::uint32_t position);
  void ToANSI(std::uint32_t position);
  void ToUTF8();
  void FromUTF8();

  void InWord(double amount);
  void InCharacter(double value);
  void InCharacterC(double value);
  void InRoman(int value);
  void InRomanC(int value);

  void Write(TStream* stream) const;
  void Read(TStream* stream);
  void ReadOld(TStream* stream);

 private:
  std::uint32_t Allocation(std::uint32_t length) const { return (length / step_ + 1) * step_; }
  // Sets the length, reallocating only when the step count changes, and writes the 0 byte.
  void Resize(std::uint32_t length);
  void Assign(const char* text, std::uint32_t count);
  void Append(const char* text, std::uint32_t count);
  void FormatAt(std::uint32_t position, const char* format, va_list args);

  char* data_;
  std::uint32_t length_;
  std::uint32_t step_;
};

char ToUpper(char c);
char ToLower(char c);

// Czech collation: -1, 0 or 1.
int str_cmp(const char* a, const char* b);
// The same, with runs of digits compared by their value.
int str_cmp_num(const char* a, const char* b);

// Splits a text on one separator character; each token is trimmed.
class TKXStringParser {
 public:
  TKXStringParser(const TKXString& text, char separator);

  // Reads the next token; false when it is empty.
  bool Next();
  TKXString GetToken() const { return token_; }

 private:
  TKXString text_;
  TKXString token_;
  std::uint32_t position_ = 0;
  char separator_;
};
