#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

struct TAttr;
struct TParAttr;
class TTextHeader;

// A named paragraph style as a collection keeps it: parameter lines "key=value" in their
// stored order. The style's kind, base and next style are parameters too ("StyleTag",
// "StyleBaseOn", "StyleNextName"); the formatting keys are "Font", "Size" (points), "Bold",
// "Italic", "Underline", "StrikeOut", "Super", "Sub", "Hidden" (1 or 0), "Color" (RRGGBB in
// hex), "Alignment" (0 left, 1 centre, 2 right, 3 justified), "IndentFirst", "IndentLeft",
// "IndentRight", "SpaceBefore", "SpaceAfter", "LineSpacing" (twips) and "LineSpacingMultiple"
// (1 when LineSpacing counts 240ths of a line), "KeepTogether", "KeepNext" (1 or 0), "Tabs"
// (the stops as "position:kind" in twips and tab kinds, separated by ";"), "BorderLines" (the
// TBorderSide bits plus 16 for lines between paragraphs, 32 double, 64 dotted, 128 thin),
// "BorderWidth" (twips), "BorderColor" and "ShadingColor" (RRGGBB), "Shading" (per cent) and
// "BorderSpacing" (points).
class TWPParStyle {
 public:
  explicit TWPParStyle(AnsiString name) : Name(std::move(name)) {}

  AnsiString Name;
  std::vector<AnsiString> Lines;

  // The value of the key's last line, empty when there is none. Keys compare without
  // regard to letter case.
  AnsiString GetValue(const AnsiString& key) const;
  // Replaces the value of every line of the key, or appends a line; an empty value removes
  // the key's lines.
  void SetValue(const AnsiString& key, const AnsiString& value);

  int Tag() const;
  void SetTag(int tag);
  AnsiString BasedOnName() const { return GetValue("StyleBaseOn"); }
  AnsiString NextStyleName() const { return GetValue("StyleNextName"); }

  // The style's formatting as paragraph and character attributes, everything else cleared;
  // its font is looked up in (and added to) the text's font table.
  void TranslateToBinary(TParAttr& par, TAttr& chr, TTextHeader& header) const;
  // The groups of formatting a style can take from a paragraph.
  enum TElement : std::uint32_t {
    wpseFontBold = 1u << 0,
    wpseFontItalic = 1u << 1,
    wpseFontUnderline = 1u << 2,
    wpseFontFont = 1u << 3,
    wpseFontSize = 1u << 4,
    wpseFontColor = 1u << 5,
    wpseFontOther = 1u << 6,  // strike-out, super- and subscript, hidden
    wpseIndentLeft = 1u << 7,
    wpseIndentRight = 1u << 8,
    wpseIndentFirst = 1u << 9,
    wpseSpaceBefore = 1u << 10,
    wpseMultSpaceBetween = 1u << 11,
    wpseSpaceBetween = 1u << 12,
    wpseSpaceAfter = 1u << 13,
    wpseAlign = 1u << 14,
    wpseKeepTogether = 1u << 15,
    wpseKeepNext = 1u << 16,
    wpseTabs = 1u << 17,
    wpseBrdLines = 1u << 18,
    wpseBrdWidth = 1u << 19,
    wpseBrdColor = 1u << 20,
    wpseColor = 1u << 21,
    wpseShading = 1u << 22,
    wpseBorderSpacing = 1u << 23,
    wpseAll = (1u << 24) - 1,
  };

  // Takes the formatting of a paragraph and its character attribute, the given groups only;
  // kind, base and next style stay. The paragraph's tab stops are looked up in the text's tab
  // table.
  void ReadFromPar(const TParAttr& par, const TAttr& chr, const TTextHeader& header, std::uint32_t elements = wpseAll);
};
