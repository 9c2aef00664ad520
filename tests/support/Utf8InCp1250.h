#pragma once

#include "platform/rtl/text/Cp1250.h"

#include <cstddef>
#include <string_view>

// Whether a text that ought to be code page 1250 holds a UTF-8 sequence of a letter or sign
// the code page has ("dohlídky" written as UTF-8 reads "dohlĂ­dky"): a Czech literal that
// reached it without "…"_cp. Czech code page 1250 text never pairs these bytes.
inline bool HoldsUtf8Letter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t ch = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      ch = lead & 0x0F;
    } else {
      continue;
    }
    if (i + extra >= text.size()) continue;
    bool continued = true;
    for (std::size_t k = 1; k <= extra && continued; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      continued = (next & 0xC0) == 0x80;
      ch = (ch << 6) | (next & 0x3F);
    }
    if (continued && ch >= 0xA0 && cp1250::FromUnicode(ch) != cp1250::kReplacement) return true;
  }
  return false;
}
