#pragma once

#include "platform/rtl/text/Cp1250.h"

#include <cstddef>

// Czech texts are written in the sources as UTF-8 and turned into code page 1250 at
// compile time: "Upozornění: "_cp is a pointer to the code page 1250 bytes. A character
// the code page lacks, or malformed UTF-8, fails the build.
namespace cp1250::detail {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N];
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
consteval std::array<char, N> Convert(const Utf8Literal<N>& literal) {
  std::array<char, N> out{};
  std::size_t o = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    const auto b = static_cast<unsigned char>(literal.bytes[i]);
    char32_t ch;
    std::size_t extra;
    if (b < 0x80) {
      ch = b;
      extra = 0;
    } else if ((b & 0xE0) == 0xC0) {
      ch = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      ch = b & 0x0F;
      extra = 2;
    } else {
      throw "UTF-8 literal holds a character outside code page 1250";
    }
    if (i + extra + 1 >= N) throw "truncated UTF-8 in literal";
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(literal.bytes[i + k]);
      if ((c & 0xC0) != 0x80) throw "malformed UTF-8 in literal";
      ch = (ch << 6) | (c & 0x3F);
    }
    const char byte = FromUnicode(ch);
    if (byte == kReplacement && ch != U'?') throw "character outside code page 1250";
    out[o++] = byte;
    i += extra + 1;
  }
  return out;
}

template <Utf8Literal S>
struct Cp1250Text {
  static constexpr auto value = Convert(S);
};

}  // namespace cp1250::detail

template <cp1250::detail::Utf8Literal S>
consteval const char* operator""_cp() {
  return cp1250::detail::Cp1250Text<S>::value.data();
}
