/*
 * Words a style's formatting in Czech, either in full or as the differences from a base style.
 * DescribeStyle first translates the styles into paragraph and character attributes, and then
 * FullDescription or Differences turns these into parts that PartList joins. Both go through the
 * same tables of style bits and lengths, so the two forms share wording and order. Lengths are
 * compared as rounded centimetres, so a difference too small to show in the text is not listed.
 */
#include "StyleDescription.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/styles/WPParStyle.h"

#include <cmath>

namespace {

// An inch has 1440 twips and 2.54 cm, which makes about 567 twips to the centimetre.
constexpr long double kTwipsPerCm = 1440.0L / 2.54L;

// Halves go towards the larger number for negative values too: 0.125 gives 0.13 and -0.125 gives
// -0.12.
long double RoundHalfUp2(long double value) { return std::floor(value * 100.0L + 0.5L) / 100.0L; }
long double TwipsToCm(int twips) { return RoundHalfUp2(twips / kTwipsPerCm); }

struct Formatting {
  TParAttr par;
  TAttr chr;
};

Formatting Translate(const TWPParStyle& style, TTextHeader& header) {
  Formatting formatting;
  style.TranslateToBinary(formatting.par, formatting.chr, header);
  return formatting;
}

struct StyleBitText {
  TOneWrtStyle bit;
  const char* positive;
  const char* negative;
};

// The order of the rows is the order of the words in the description.
const StyleBitText kStyleBits[] = {
    {afsBold, "tučné"_cp, "není tučné"_cp},
    {afsItalic, "kurzíva"_cp, "není kurzíva"_cp},
    {afsSuper, "horní index"_cp, "není horní index"_cp},
    {afsSub, "dolní index"_cp, "není dolní index"_cp},
    {afsUnderline, "podtržené"_cp, "není podtržené"_cp},
    {afsStrikeOut, "přeškrtnuté"_cp, "není přeškrtnuté"_cp},
    {afsHidden, "skryté"_cp, "není skryté"_cp},
};

struct LengthText {
  std::int32_t TParAttr::*field;
  const char* text;
};

const LengthText kLengths[] = {
    {&TParAttr::IndentLeft, "odsazení zleva "_cp},
    {&TParAttr::IndentRight, "odsazení zprava "_cp},
    {&TParAttr::IndentFirst, "odsazení prvního řádku "_cp},
    {&TParAttr::SpaceBefore, "mezera před "_cp},
    {&TParAttr::SpaceAfter, "mezera za "_cp},
};

// Left alignment has no case of its own and is the answer for any other value.
const char* AlignmentWord(int alignment) {
  switch (alignment) {
    case paCenter: return "na střed"_cp;
    case paRight: return "vpravo"_cp;
    case paJustify: return "do bloku"_cp;
    default: return "vlevo"_cp;
  }
}

// Sizes are in half points: 21 reads as 10.5 points.
AnsiString SizeText(const TAttr& chr) { return FloatToStr(chr.Size / 2.0L); }

AnsiString FontName(const TTextHeader& header, const TAttr& chr) {
  return chr.Font == kNoFont ? AnsiString() : header.Font(chr.Font).Name;
}

// A multiple and a length differ whatever their numbers are: 240 is one line as a multiple but
// 0.42 cm as a length. Multiples are compared exactly, lengths as they would be printed.
bool SpacingDiffers(const TParAttr& a, const TParAttr& b) {
  const bool aMultiple = a.Has(paprMultSpacing);
  if (aMultiple != b.Has(paprMultSpacing)) return true;
  if (aMultiple) return a.LineSpacing != b.LineSpacing;
  return TwipsToCm(a.LineSpacing) != TwipsToCm(b.LineSpacing);
}

// Joins the parts with ", ".
class PartList {
 public:
  void Add(const AnsiString& part) {
    if (!text_.empty()) text_ += ", ";
    text_ += part;
  }
  const AnsiString& Text() const { return text_; }

 private:
  AnsiString text_;
};

// Describes a as seen from b, so the order of the arguments matters: a bit that only b has gives
// the negative wording. Values in the text come from a.
AnsiString Differences(const Formatting& a, const Formatting& b, const TTextHeader& header) {
  PartList parts;
  if (a.chr.Font != b.chr.Font) parts.Add("typ písma "_cp + FontName(header, a.chr));
  if (a.chr.Size != b.chr.Size) parts.Add("velikost písma "_cp + SizeText(a.chr));
  for (const StyleBitText& bit : kStyleBits) {
    if (a.chr.Has(bit.bit) && !b.chr.Has(bit.bit)) parts.Add(bit.positive);
    else if (b.chr.Has(bit.bit) && !a.chr.Has(bit.bit)) parts.Add(bit.negative);
  }
  if (a.par.Alignment != b.par.Alignment) parts.Add(AnsiString("zarovnání "_cp) + AlignmentWord(a.par.Alignment));
  for (const LengthText& length : kLengths) {
    if (TwipsToCm(a.par.*length.field) != TwipsToCm(b.par.*length.field))
      parts.Add(length.text + TwipsToCmText(a.par.*length.field) + " cm");
  }
  if (SpacingDiffers(a.par, b.par))
    parts.Add("řádkování "_cp + LineSpacingText(a.par.LineSpacing, a.par.Has(paprMultSpacing)));
  return parts.Text();
}

AnsiString FullDescription(const Formatting& a, const TTextHeader& header) {
  PartList parts;
  parts.Add("typ písma "_cp + FontName(header, a.chr));
  parts.Add("velikost písma "_cp + SizeText(a.chr));
  for (const StyleBitText& bit : kStyleBits)
    if (a.chr.Has(bit.bit)) parts.Add(bit.positive);
  parts.Add(AnsiString("zarovnání "_cp) + AlignmentWord(a.par.Alignment));
  // A length of zero is left out here, while Differences names it when the base has another value.
  for (const LengthText& length : kLengths)
    if (a.par.*length.field != 0) parts.Add(length.text + TwipsToCmText(a.par.*length.field) + " cm");
  parts.Add("řádkování "_cp + LineSpacingText(a.par.LineSpacing, a.par.Has(paprMultSpacing)));
  return parts.Text();
}

}  // namespace

AnsiString TwipsToCmText(int twips) { return FloatToStr(TwipsToCm(twips)); }

AnsiString LineSpacingText(int lineSpacing, bool multiple) {
  if (multiple) {
    // A multiple counts 240 to the line: 360 is 1.5 lines, and 300 is 1.25 and gets the general
    // wording. The exact comparisons below hold because 1, 1.5 and 2 have exact binary values.
    const long double lines = lineSpacing / 240.0L;
    if (lines == 1) return "jednoduché"_cp;
    if (lines == 1.5L) return "1,5 řádku"_cp;
    if (lines == 2) return "dvojité"_cp;
    return "násobky "_cp + FloatToStr(RoundHalfUp2(lines)) + " ř."_cp;
  }
  // For a length the sign carries the meaning: negative is an exact height, positive a minimum and
  // zero single spacing. So -284 reads as exactly 0.5 cm.
  if (lineSpacing < 0) return "přesně "_cp + TwipsToCmText(-lineSpacing) + " cm";
  if (lineSpacing == 0) return "jednoduché"_cp;
  return "nejméně "_cp + TwipsToCmText(lineSpacing) + " cm";
}

AnsiString DescribeStyle(const TWPParStyle& style, const TWPParStyle* base, TTextHeader& header) {
  const Formatting a = Translate(style, header);
  if (!base) return FullDescription(a, header);
  // The base goes through the same header, so that the font numbers of both styles can be
  // compared.
  const Formatting b = Translate(*base, header);
  return base->Name + " + " + Differences(a, b, header);
}
