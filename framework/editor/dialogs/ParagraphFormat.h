#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

struct TParAttr;

// The line-spacing kinds in the order of the paragraph dialog's list.
enum TLineSpacingKind : std::uint8_t { lsSingle, lsOneAndHalf, lsDouble, lsMultiple, lsAtLeast, lsExactly };

// What the line-spacing list and its box show for a paragraph's spacing; Value is the box's
// number (lines or centimetres), unused for the three fixed kinds.
struct TLineSpacingShown {
  TLineSpacingKind Kind = lsSingle;
  double Value = 0;
};
TLineSpacingShown ShowLineSpacing(int lineSpacing, bool multiple);

// The paragraph's line spacing for a kind and the box's value.
struct TLineSpacingValue {
  int Line = 240;
  bool Multiple = true;
};
TLineSpacingValue LineSpacingFor(TLineSpacingKind kind, double value);

// The special indent of the first line.
enum TSpecialIndent : std::uint8_t { siNone, siFirstLine, siHanging };

// The indents as the dialog shows them, centimetres: a hanging paragraph shows the position
// of its first line as the left indent and the overhang as the amount.
struct TIndentsShown {
  double Left = 0;
  double Right = 0;
  TSpecialIndent Special = siNone;
  double Amount = 0;
};
TIndentsShown ShowIndents(const TParAttr& attr);

// The left and first-line indent, centimetres, for a special indent.
struct TIndents {
  double Left = 0;
  double First = 0;
};
TIndents IndentsFor(TSpecialIndent special, double left, double amount);

// What the user touched in the paragraph dialog: only these reach the paragraphs.
struct TParagraphTouched {
  bool Alignment = false;
  bool LeftIndent = false;
  bool RightIndent = false;
  bool Special = false;
  bool SpaceBefore = false;
  bool SpaceAfter = false;
  bool LineSpacing = false;
  bool PageBreak = false;
  bool Keep = false;
  bool KeepNext = false;
};

// The dialog's values; the number boxes as their texts.
struct TParagraphChoice {
  int Alignment = 0;
  AnsiString LeftIndent;
  AnsiString RightIndent;
  TSpecialIndent Special = siNone;
  AnsiString Amount;
  AnsiString SpaceBefore;
  AnsiString SpaceAfter;
  TLineSpacingKind LineSpacingKind = lsSingle;
  AnsiString LineSpacing;
  bool PageBreak = false;
  bool Keep = false;
  bool KeepNext = false;
  int VertAlign = -1;  // 0 top, 1 centre, 2 bottom, -1 none chosen
};

// Writes the touched values to a paragraph; the spacing is always rewritten (an untouched
// value as the paragraph has it) and so is the vertical alignment in a cell.
void ApplyParagraphChoice(TParAttr& attr, const TParagraphChoice& choice, const TParagraphTouched& touched);

// Sets the space before, the line spacing and the space after in one step.
void Set_ParSpacing(TParAttr& attr, int spaceBefore, int lineSpacing, int spaceAfter, bool multiple);
// 0 top, 1 centre, 2 bottom.
void SetVertAlign(TParAttr& attr, int alignment);
int VertAlign(const TParAttr& attr);
