#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

// Code page 1250 text handed to a function that shows, stores or sends it. The sources are
// UTF-8, so a Czech string literal written here would reach the user in the wrong code: a
// literal is taken only when it is ASCII, and the build refuses any other. A Czech text comes
// through "…"_cp (Cp1250Literal.h), whose result is a pointer, and pointers and AnsiString
// values are code page 1250 already. It refers to the text and never owns it: a parameter, or
// a row of a table of literals.
class AnsiText {
 public:
  constexpr AnsiText() : text_(""), size_(0) {}

  template <std::size_t N>
  consteval AnsiText(const char (&literal)[N]) : text_(literal), size_(0) {
    while (size_ + 1 < N && literal[size_] != '\0') {
      if (static_cast<unsigned char>(literal[size_]) >= 0x80)
        throw "a Czech literal where code page 1250 is due: write it \"...\"_cp";
      ++size_;
    }
  }

  // A pointer, and only a pointer: a literal never decays into this one.
  template <class Pointer>
    requires std::same_as<std::remove_cvref_t<Pointer>, const char*> || std::same_as<std::remove_cvref_t<Pointer>, char*>
  constexpr AnsiText(Pointer&& text) : text_(text), size_(text ? std::char_traits<char>::length(text) : 0) {}

  constexpr AnsiText(std::nullptr_t) : text_(nullptr), size_(0) {}

  AnsiText(const AnsiString& text) : text_(text.c_str()), size_(text.size()) {}

  // Bytes of a string of the library's own, which knows its length.
  constexpr AnsiText(const char* text, std::size_t size) : text_(text), size_(size) {}

  // Null only when a null pointer was given.
  constexpr const char* c_str() const { return text_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

  constexpr operator std::string_view() const { return {text_ ? text_ : "", size_}; }
  operator AnsiString() const { return text_ ? AnsiString(text_, size_) : AnsiString(); }

 private:
  const char* text_;
  std::size_t size_;
};
