#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/ConvertError.h"
#include "platform/rtl/text/FormatSettings.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

// One argument of Format: an integer, a floating-point number or a text.
class FormatArg {
 public:
  enum class Kind { Integer, Float, Text };

  template <std::integral T>
  FormatArg(T value)
      : kind_(Kind::Integer),
        bits_(std::uint64_t(value)),
        signed_(std::is_signed_v<T>),
        width_(sizeof(T) <= 4 ? 32 : 64) {}
  FormatArg(bool) = delete;
  FormatArg(char c) : kind_(Kind::Text), char_(c), isChar_(true) {}
  template <std::floating_point T>
  FormatArg(T value) : kind_(Kind::Float), real_(value) {}
  FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const AnsiString& text) : kind_(Kind::Text), text_(text) {}

  Kind kind() const { return kind_; }
  // The integer's bits in its own width, two's complement for a negative value.
  std::uint64_t Bits() const { return width_ == 32 ? bits_ & 0xFFFFFFFFu : bits_; }
  bool IsNegative() const { return signed_ && std::int64_t(bits_) < 0; }
  std::uint64_t Magnitude() const { return IsNegative() ? 0 - bits_ : bits_; }
  long double Real() const { return real_; }
  std::string_view Text() const { return isChar_ ? std::string_view(&char_, 1) : text_; }

 private:
  Kind kind_ = Kind::Integer;
  std::uint64_t bits_ = 0;
  bool signed_ = false;
  int width_ = 64;
  long double real_ = 0;
  std::string_view text_;
  char char_ = 0;
  bool isChar_ = false;
};

// The platform's Format: "%" [index ":"] ["-"] [width] ["." precision] type, where index,
// width and precision may be "*" (taken from the next argument) and type is one of
//   d  signed decimal, precision = least digits      u  unsigned decimal, likewise
//   x  upper-case hexadecimal, likewise               s  text, precision = most characters
//   f  fixed, precision = decimals (2)                n  as f with thousands separators
//   e  scientific, precision = digits (15)            g  general, precision = digits (15)
// Numbers are written as by FloatToStrF, with the settings' separators; "%%" is "%".
// A missing argument or one of the wrong kind raises EConvertError.
AnsiString FormatArgs(const TFormatSettings& settings, std::string_view format,
                      std::initializer_list<FormatArg> args);

template <typename... Args>
AnsiString Format(const AnsiString& format, const Args&... args) {
  return FormatArgs(FormatSettings, format, {FormatArg(args)...});
}

template <typename... Args>
AnsiString Format(const TFormatSettings& settings, const AnsiString& format,
                  const Args&... args) {
  return FormatArgs(settings, format, {FormatArg(args)...});
}
