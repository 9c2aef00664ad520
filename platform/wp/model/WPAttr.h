#pragma once

#include <cstdint>

// The character style bits of a character attribute. The numbers are bit positions and fixed,
// since the report engine and the templates test them.
enum TOneWrtStyle : std::uint8_t {
  afsBold = 0,
  afsItalic = 1,
  afsUnderline = 2,
  afsSuper = 3,
  afsSub = 4,
  afsStrikeOut = 5,
  afsIsFootnote = 6,
  afsIsInsertpoint = 7,
  afsProtected = 8,
  afsHidden = 11,
  afsIsObject = 17,
};

using TWrtStyle = std::uint32_t;

constexpr TWrtStyle StyleBit(TOneWrtStyle style) { return TWrtStyle(1) << style; }

// The font number of an attribute that names no font.
inline constexpr std::uint8_t kNoFont = 255;

// The attribute of one character.
struct TAttr {
  TWrtStyle Style = 0;
  // The number of the embedded object, field or footnote the character stands for; 0 for none.
  std::int32_t ObjRef = 0;
  std::uint8_t Color = 0;    // colour table number, 0 the automatic colour
  std::uint8_t BGColor = 0;  // colour table number, 0 none
  std::uint8_t Font = kNoFont;
  std::int16_t Size = 0;  // half points, 0 the default size

  bool Has(TOneWrtStyle style) const { return (Style & StyleBit(style)) != 0; }
  void Include(TOneWrtStyle style) { Style |= StyleBit(style); }
  void Exclude(TOneWrtStyle style) { Style &= ~StyleBit(style); }

  bool operator==(const TAttr&) const = default;
};
