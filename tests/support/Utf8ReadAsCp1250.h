#pragma once

#include "core/classes/KXBasic.h"

#include <string>
#include <string_view>
#include <vector>

// A Czech text meant for code page 1250 that was left in UTF-8 shows each letter as two signs
// ("kovová" as "kovovĂˇ", "„" as "â€ž"). These bytes never occur in a Czech code page 1250
// text: a lead byte of the UTF-8 Latin letters (Ă, Ä, Ĺ in code page 1250) or of the general
// punctuation (â) followed by continuation bytes.
inline bool HoldsUtf8ReadAsCp1250(std::string_view text) {
  const auto continuation = [&](std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xC3 && lead <= 0xC5 && continuation(i + 1)) return true;
    if (lead == 0xE2 && continuation(i + 1) && continuation(i + 2)) return true;
  }
  return false;
}

// The texts (captions, alternative texts and group captions) of a choice table that hold UTF-8
// read as code page 1250.
inline std::vector<std::string> ChoiceTextsReadAsCp1250(const SelItem* table) {
  std::vector<std::string> found;
  for (; table && table->id != kSelItemEnd; ++table) {
    for (const char* text : {table->text, table->alt_text})
      if (text && HoldsUtf8ReadAsCp1250(text)) found.emplace_back(text);
  }
  return found;
}
