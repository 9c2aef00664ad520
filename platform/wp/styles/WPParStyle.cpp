/*
 * Keeps a paragraph style as lines of key=value text and converts between them and binary
 * attributes. TranslateToBinary reads the lines through GetValue and enters fonts, colours and
 * tabs in the header, whose numbers the attributes then hold; ReadFromPar goes the other way
 * through SetValue for the elements asked for. Both walk the same tables of flags and lengths, so
 * a row added there serves both directions. For numbers a missing line means zero, and a zero is
 * stored as no line.
 */
#include "WPParStyle.h"

#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/model/WPTextHeader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <strings.h>

namespace {

// A line without = is all key, since substr takes npos as the rest of the line; GetValue returns
// an empty value for it.
AnsiString KeyOf(const AnsiString& line) { return line.substr(0, line.find('=')); }

bool IsKey(const AnsiString& line, const AnsiString& key) { return strcasecmp(KeyOf(line).c_str(), key.c_str()) == 0; }

// Leading spaces are skipped, but the rest must be a number to the last character: 12 gives 12,
// while 12pt, an empty text or a number too large for int gives the fallback.
int IntegerOf(const AnsiString& text, int fallback = 0) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? value : fallback;
}

using E = TWPParStyle::TElement;

struct Flag {
  const char* key;
  TOneWrtStyle bit;
  std::uint32_t element;
};
// The last four rows share one element, so ReadFromPar takes them over together or not at all.
constexpr Flag kFlags[] = {{"Bold", afsBold, E::wpseFontBold},
                           {"Italic", afsItalic, E::wpseFontItalic},
                           {"Underline", afsUnderline, E::wpseFontUnderline},
                           {"StrikeOut", afsStrikeOut, E::wpseFontOther},
                           {"Super", afsSuper, E::wpseFontOther},
                           {"Sub", afsSub, E::wpseFontOther},
                           {"Hidden", afsHidden, E::wpseFontOther}};

struct Length {
  const char* key;
  std::int32_t TParAttr::*field;
  std::uint32_t element;
};
constexpr Length kLengths[] = {{"IndentFirst", &TParAttr::IndentFirst, E::wpseIndentFirst},
                               {"IndentLeft", &TParAttr::IndentLeft, E::wpseIndentLeft},
                               {"IndentRight", &TParAttr::IndentRight, E::wpseIndentRight},
                               {"SpaceBefore", &TParAttr::SpaceBefore, E::wpseSpaceBefore},
                               {"SpaceAfter", &TParAttr::SpaceAfter, E::wpseSpaceAfter},
                               {"LineSpacing", &TParAttr::LineSpacing, E::wpseSpaceBetween}};

struct ParFlag {
  const char* key;
  TParProp prop;
  std::uint32_t element;
};
constexpr ParFlag kParFlags[] = {{"LineSpacingMultiple", paprMultSpacing, E::wpseMultSpaceBetween},
                                 {"KeepTogether", paprKeep, E::wpseKeepTogether},
                                 {"KeepNext", paprKeepN, E::wpseKeepNext}};

// The bits of "BorderLines" above the sides.
constexpr struct {
  TBorderFlag flag;
  int bit;
} kBorderLineFlags[] = {{bfBetween, 16}, {bfDouble, 32}, {bfDotted, 64}, {bfThin, 128}};

// Expects hex digits without a prefix. On failure value keeps what it had, and TranslateBorder
// leaves that colour at its default.
bool ColorOf(const AnsiString& text, unsigned& value) {
  return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), value, 16).ec == std::errc();
}

AnsiString HexColor(unsigned color) {
  // Room for six digits and the closing zero; the mask keeps the colour from needing more.
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06X", color & 0xFFFFFF);
  return hex;
}

// An empty text makes SetValue remove the line, and IntegerOf reads the missing line as 0 again.
AnsiString NumberOrEmpty(int value) { return value ? std::to_string(value) : AnsiString(); }

AnsiString TabsText(const TParAttr& par, const TTextHeader& header) {
  AnsiString text;
  const auto& tabs = header.Tabs();
  for (std::size_t slot = 0; slot < tabs.size() && slot < std::size_t(kTabCount); ++slot) {
    if (!par.Tabs.test(slot)) continue;
    if (!text.empty()) text += ';';
    text += std::to_string(tabs[slot].Pos) + ":" + std::to_string(tabs[slot].Kind);
  }
  return text;
}

// The text 720;1440:2 gives a tab at 720 of kind 0 and one at 1440 of kind 2. An item without a
// valid position gets -1 and is skipped, and a slot outside the bit set sets no bit. The bits
// stand for slots of this header's tab table and mean nothing with another header.
void ReadTabs(const AnsiString& text, TParAttr& par, TTextHeader& header) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(';', start);
    if (end == AnsiString::npos) end = text.size();
    const AnsiString item = text.substr(start, end - start);
    const std::size_t colon = item.find(':');
    const int position = IntegerOf(item.substr(0, colon), -1);
    const int kind = colon == AnsiString::npos ? 0 : IntegerOf(item.substr(colon + 1), 0);
    if (position >= 0) {
      const int slot = header.AddTab({position, std::uint8_t(std::clamp(kind, 0, 3))});
      if (slot >= 0 && slot < kTabCount) par.Tabs.set(std::size_t(slot));
    }
    start = end + 1;
  }
}

void TranslateBorder(const TWPParStyle& style, TParAttr& par, TTextHeader& header) {
  // A value of 47 is 15 + 32: the low four bits are the sides, and 32 adds bfDouble.
  const int lines = IntegerOf(style.GetValue("BorderLines"));
  par.Border.Sides = std::uint8_t(lines & 15);
  for (const auto& flag : kBorderLineFlags)
    if (lines & flag.bit) par.Border.Flags |= flag.flag;
  // Derived, not stored: ReadFromPar leaves bfEnabled out of BorderLines, and it is set again here
  // when there is a line to draw.
  if (par.Border.Sides || (par.Border.Flags & bfBetween)) par.Border.Flags |= bfEnabled;
  par.Border.Width = std::int16_t(std::clamp(IntegerOf(style.GetValue("BorderWidth")), 0, 32767));
  par.Border.Spacing = std::uint8_t(std::clamp(IntegerOf(style.GetValue("BorderSpacing")), 0, 255));
  par.Shading = std::uint8_t(std::clamp(IntegerOf(style.GetValue("Shading")), 0, 100));
  unsigned color = 0;
  if (ColorOf(style.GetValue("BorderColor"), color)) par.Border.Color = std::uint8_t(header.ColorToNr(color & 0xFFFFFF));
  if (ColorOf(style.GetValue("ShadingColor"), color)) par.Color = std::uint8_t(header.ColorToNr(color & 0xFFFFFF));
}

}  // namespace

AnsiString TWPParStyle::GetValue(const AnsiString& key) const {
  // Searches from the end, so the last of several lines with the same key wins.
  for (auto line = Lines.rbegin(); line != Lines.rend(); ++line)
    if (IsKey(*line, key)) {
      const auto equals = line->find('=');
      return equals == AnsiString::npos ? AnsiString() : line->substr(equals + 1);
    }
  return {};
}

// An empty value removes the key's lines. Otherwise each line with the key is rewritten,
// duplicates included, so no old value is left to surface later; without a match a line is added
// at the end.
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
  // The lines hold points and the attributes half points: 12 becomes 24. The clamp fits the result
  // into 16 bits.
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
  for (const ParFlag& flag : kParFlags)
    if (IntegerOf(GetValue(flag.key)) == 1) par.Include(flag.prop);
  ReadTabs(GetValue("Tabs"), par, header);
  TranslateBorder(*this, par, header);
  // Comes last, because chr must be complete before the paragraph takes it as its default.
  par.DefaultAttr = chr;
}

// The bits of elements choose which keys are rewritten; the lines of other elements, and keys not
// handled here such as StyleTag, stay untouched. A chosen property that is zero or off loses its
// line.
void TWPParStyle::ReadFromPar(const TParAttr& par, const TAttr& chr, const TTextHeader& header, std::uint32_t elements) {
  const auto wanted = [elements](std::uint32_t element) { return (elements & element) != 0; };
  if (wanted(wpseFontFont)) SetValue("Font", chr.Font == kNoFont ? AnsiString() : header.Font(chr.Font).Name);
  if (wanted(wpseFontSize)) SetValue("Size", chr.Size ? std::to_string(chr.Size / 2) : AnsiString());
  for (const Flag& flag : kFlags)
    if (wanted(flag.element)) SetValue(flag.key, chr.Has(flag.bit) ? "1" : "");
  // Colour number 0 stands for no colour of its own and removes the line.
  if (wanted(wpseFontColor)) SetValue("Color", chr.Color ? HexColor(header.NrToColor(chr.Color)) : AnsiString());
  if (wanted(wpseAlign)) SetValue("Alignment", NumberOrEmpty(par.Alignment));
  for (const Length& length : kLengths)
    if (wanted(length.element)) SetValue(length.key, NumberOrEmpty(par.*length.field));
  for (const ParFlag& flag : kParFlags)
    if (wanted(flag.element)) SetValue(flag.key, par.Has(flag.prop) ? "1" : "");
  if (wanted(wpseTabs)) SetValue("Tabs", TabsText(par, header));
  if (wanted(wpseBrdLines)) {
    int lines = par.Border.Sides & 15;
    for (const auto& flag : kBorderLineFlags)
      if (par.Border.Flags & flag.flag) lines |= flag.bit;
    SetValue("BorderLines", NumberOrEmpty(lines));
  }
  if (wanted(wpseBrdWidth)) SetValue("BorderWidth", NumberOrEmpty(par.Border.Width));
  if (wanted(wpseBrdColor)) SetValue("BorderColor", par.Border.Color ? HexColor(header.NrToColor(par.Border.Color)) : AnsiString());
  if (wanted(wpseColor)) SetValue("ShadingColor", par.Color ? HexColor(header.NrToColor(par.Color)) : AnsiString());
  if (wanted(wpseShading)) SetValue("Shading", NumberOrEmpty(par.Shading));
  if (wanted(wpseBorderSpacing)) SetValue("BorderSpacing", NumberOrEmpty(par.Border.Spacing));
}
