#include "WPParStyle.h"

#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/model/WPTextHeader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <strings.h>

namespace {

AnsiString KeyOf(const AnsiString& line) { return line.substr(0, line.find('=')); }

bool IsKey(const AnsiString& line, const AnsiString& key) { return strcasecmp(KeyOf(line).c_str(), key.c_str()) == 0; }

int IntegerOf(const AnsiString& text, int fallback = 0) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? value : fallback;
}

struct Flag {
  const char* key;
  TOneWrtStyle bit;
};
constexpr Flag kFlags[] = {{"Bold", afsBold},   {"Italic", afsItalic}, {"Underline", afsUnderline}, {"StrikeOut", afsStrikeOut},
                           {"Super", afsSuper}, {"Sub", afsSub},       {"Hidden", afsHidden}};

struct Length {
  const char* key;
  std::int32_t TParAttr::*field;
};
constexpr Length kLengths[] = {{"IndentFirst", &TParAttr::IndentFirst}, {"IndentLeft", &TParAttr::IndentLeft},
                               {"IndentRight", &TParAttr::IndentRight}, {"SpaceBefore", &TParAttr::SpaceBefore},
                               {"SpaceAfter", &TParAttr::SpaceAfter},   {"LineSpacing", &TParAttr::LineSpacing}};

}  // namespace

AnsiString TWPParStyle::GetValue(const AnsiString& key) const {
  for (auto line = Lines.rbegin(); line != Lines.rend(); ++line)
    if (IsKey(*line, key)) {
      const auto equals = line->find('=');
      return equals == AnsiString::npos ? AnsiString() : line->substr(equals + 1);
    }
  return {};
}

void TWPParStyle::SetValue(const AnsiString& key, const AnsiString& value) {
  if (value.empty()) {
    std::erase_if(Lines, [&](const AnsiString& line) { return IsKey(line, key); });
    return;
  }
  bool found = false;
  for (AnsiString& line : Lines)
    if (IsKey(line, key)) {
      line = key + "=" + value;
      found = true;
    }
  if (!found) Lines.push_back(key + "=" + value);
}

int TWPParStyle::Tag() const { return IntegerOf(GetValue("StyleTag")); }

void TWPParStyle::SetTag(int tag) { SetValue("StyleTag", tag == 0 ? AnsiString() : std::to_string(tag)); }

void TWPParStyle::TranslateToBinary(TParAttr& par, TAttr& chr, TTextHeader& header) const {
  par = {};
  chr = {};
  if (const AnsiString font = GetValue("Font"); !font.empty())
    chr.Font = std::uint8_t(header.AddFont({font, ffNil, kCentralEuropeanCharset}));
  chr.Size = std::int16_t(std::clamp(IntegerOf(GetValue("Size")) * 2, 0, 32767));
  for (const Flag& flag : kFlags)
    if (IntegerOf(GetValue(flag.key)) == 1) chr.Include(flag.bit);
  if (const AnsiString color = GetValue("Color"); !color.empty()) {
    unsigned value = 0;
    if (std::from_chars(color.data(), color.data() + color.size(), value, 16).ec == std::errc())
      chr.Color = std::uint8_t(header.ColorToNr(value & 0xFFFFFF));
  }
  par.Alignment = std::uint8_t(std::clamp(IntegerOf(GetValue("Alignment")), 0, 3));
  for (const Length& length : kLengths) par.*length.field = IntegerOf(GetValue(length.key));
  if (IntegerOf(GetValue("LineSpacingMultiple")) == 1) par.Include(paprMultSpacing);
  par.DefaultAttr = chr;
}

void TWPParStyle::ReadFromPar(const TParAttr& par, const TAttr& chr, const TTextHeader& header) {
  SetValue("Font", chr.Font == kNoFont ? AnsiString() : header.Font(chr.Font).Name);
  SetValue("Size", chr.Size ? std::to_string(chr.Size / 2) : AnsiString());
  for (const Flag& flag : kFlags) SetValue(flag.key, chr.Has(flag.bit) ? "1" : "");
  if (chr.Color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", unsigned(header.NrToColor(chr.Color)));
    SetValue("Color", hex);
  } else {
    SetValue("Color", "");
  }
  SetValue("Alignment", par.Alignment ? std::to_string(par.Alignment) : AnsiString());
  for (const Length& length : kLengths)
    SetValue(length.key, par.*length.field ? std::to_string(par.*length.field) : AnsiString());
  SetValue("LineSpacingMultiple", par.Has(paprMultSpacing) ? "1" : "");
}
