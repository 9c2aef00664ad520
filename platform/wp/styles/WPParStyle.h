#pragma once

#include "platform/rtl/text/AnsiString.h"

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
// (1 when LineSpacing counts 240ths of a line).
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
  // Takes the formatting of a paragraph and its character attribute; kind, base and next
  // style stay.
  void ReadFromPar(const TParAttr& par, const TAttr& chr, const TTextHeader& header);
};
