/*
 * Translates paragraph formatting between its stored form, twips and flags, and what the paragraph
 * dialog shows, centimetres, lines and list choices. ShowLineSpacing and ShowIndents lead to the
 * dialog; LineSpacingFor and IndentsFor lead back. ApplyParagraphChoice uses the latter two to
 * write the touched values into a paragraph's attributes.
 */
#include "framework/editor/dialogs/ParagraphFormat.h"

#include "framework/editor/dialogs/WPUnits.h"
#include "platform/wp/model/WPParagraph.h"

#include <cmath>

TLineSpacingShown ShowLineSpacing(int lineSpacing, bool multiple) {
  if (multiple) {
    // A multiple is stored in 240ths of a line: 360 is shown as one and a half, while 300 is shown
    // as a multiple of 1.25.
    const double lines = std::trunc(lineSpacing / 240.0 * 1000) / 1000;
    if (lines == 1) return {lsSingle, 0};
    if (lines == 1.5) return {lsOneAndHalf, 0};
    if (lines == 2) return {lsDouble, 0};
    return {lsMultiple, lineSpacing / 240.0};
  }
  // Without the multiple flag the sign tells the kind: negative is an exact height, positive a
  // minimum, and zero counts as single.
  if (lineSpacing < 0) return {lsExactly, WPTwipsToCentimeter(-lineSpacing)};
  if (lineSpacing == 0) return {lsSingle, 0};
  return {lsAtLeast, WPTwipsToCentimeter(lineSpacing)};
}

TLineSpacingValue LineSpacingFor(TLineSpacingKind kind, double value) {
  switch (kind) {
    case lsSingle: return {240, true};
    case lsOneAndHalf: return {360, true};
    case lsDouble: return {480, true};
    // The fraction is dropped: 1.333 lines make 319.92, stored as 319.
    case lsMultiple: return {int(std::trunc(value * 240)), true};
    case lsAtLeast: return {WPCentimeterToTwips(value), false};
    case lsExactly: return {-WPCentimeterToTwips(value), false};
  }
  return {};
}

TIndentsShown ShowIndents(const TParAttr& attr) {
  TIndentsShown shown;
  shown.Right = WPTwipsToCentimeter(attr.IndentRight);
  if (attr.IndentFirst < 0) {
    // A left indent of 1134 with a first line of -567 is shown as 567 hanging by 567, both
    // converted to centimetres.
    shown.Left = WPTwipsToCentimeter(attr.IndentLeft + attr.IndentFirst);
    shown.Special = siHanging;
    shown.Amount = WPTwipsToCentimeter(-attr.IndentFirst);
    return shown;
  }
  shown.Left = WPTwipsToCentimeter(attr.IndentLeft);
  if (attr.IndentFirst > 0) {
    shown.Special = siFirstLine;
    shown.Amount = WPTwipsToCentimeter(attr.IndentFirst);
  }
  return shown;
}

TIndents IndentsFor(TSpecialIndent special, double left, double amount) {
  switch (special) {
    case siNone: return {left, 0};
    case siFirstLine: return {left, amount};
    // Undoes ShowIndents: 1 cm hanging by 0.5 cm gives a left indent of 1.5 and a first line of
    // -0.5.
    case siHanging: return {left + amount, -amount};
  }
  return {left, 0};
}

void Set_ParSpacing(TParAttr& attr, int spaceBefore, int lineSpacing, int spaceAfter, bool multiple) {
  attr.SpaceBefore = spaceBefore;
  attr.LineSpacing = lineSpacing;
  attr.SpaceAfter = spaceAfter;
  // The flag decides whether LineSpacing is read as 240ths of a line or as twips, so the two must
  // change together.
  if (multiple)
    attr.Include(paprMultSpacing);
  else
    attr.Exclude(paprMultSpacing);
}

void SetVertAlign(TParAttr& attr, int alignment) {
  // Both flags are cleared first so that at most one is set; top is the state with neither.
  attr.Exclude(paprVertCenter);
  attr.Exclude(paprVertBottom);
  if (alignment == 1) attr.Include(paprVertCenter);
  if (alignment == 2) attr.Include(paprVertBottom);
}

int VertAlign(const TParAttr& attr) {
  if (attr.Has(paprVertCenter)) return 1;
  if (attr.Has(paprVertBottom)) return 2;
  return 0;
}

namespace {

void SetFlag(TParAttr& attr, TParProp prop, bool on) {
  if (on)
    attr.Include(prop);
  else
    attr.Exclude(prop);
}

}  // namespace

void ApplyParagraphChoice(TParAttr& attr, const TParagraphChoice& choice, const TParagraphTouched& touched) {
  if (touched.Alignment) attr.Alignment = std::uint8_t(choice.Alignment);
  const TIndents indents =
      IndentsFor(choice.Special, DialogNumber(choice.LeftIndent, 0), DialogNumber(choice.Amount, 0));
  // A hanging amount is part of the left indent, so a new special indent rewrites it as well. The
  // choice must therefore hold the left indent and the amount even if only one of them was
  // touched.
  if (touched.LeftIndent || touched.Special) attr.IndentLeft = WPCentimeterToTwips(indents.Left);
  if (touched.Special) attr.IndentFirst = WPCentimeterToTwips(indents.First);
  if (touched.RightIndent) attr.IndentRight = WPCentimeterToTwips(DialogNumber(choice.RightIndent, 0));

  const int before = touched.SpaceBefore ? WPCentimeterToTwips(DialogNumber(choice.SpaceBefore, 0)) : attr.SpaceBefore;
  const int after = touched.SpaceAfter ? WPCentimeterToTwips(DialogNumber(choice.SpaceAfter, 0)) : attr.SpaceAfter;
  TLineSpacingValue line{attr.LineSpacing, attr.Has(paprMultSpacing)};
  // The fallback of 1.0 means one line for a multiple, but 1 cm for the at-least and exact kinds.
  if (touched.LineSpacing) line = LineSpacingFor(choice.LineSpacingKind, DialogNumber(choice.LineSpacing, 1.0));
  Set_ParSpacing(attr, before, line.Line, after, line.Multiple);

  if (touched.PageBreak) SetFlag(attr, paprNewPage, choice.PageBreak);
  if (touched.Keep) SetFlag(attr, paprKeep, choice.Keep);
  if (touched.KeepNext) SetFlag(attr, paprKeepN, choice.KeepNext);
  // Has no touched flag of its own; -1 leaves the alignment alone.
  if (choice.VertAlign >= 0) SetVertAlign(attr, choice.VertAlign);
}
