// The paragraph styles of the rich-text control.
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/styles/StyleDescription.h"

#include "platform/rtl/text/ConvertError.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/styles/WPParStyle.h"
#include "platform/wp/styles/WPStyleCollection.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// The character bits a style decides; the others (fields, objects, footnotes) stay.
constexpr TWrtStyle kFormattingBits = StyleBit(afsBold) | StyleBit(afsItalic) | StyleBit(afsUnderline) |
                                      StyleBit(afsSuper) | StyleBit(afsSub) | StyleBit(afsStrikeOut) |
                                      StyleBit(afsHidden);
// The colour number that a style given to selected characters paints them in.
constexpr std::uint8_t kStyledSelectionColor = 18;

// Bits outside kFormattingBits survive, and so does the background colour, which is not copied
// here.
void ApplyToCharacter(TAttr& attr, const TAttr& style) {
  attr.Style = (attr.Style & ~kFormattingBits) | (style.Style & kFormattingBits);
  attr.Font = style.Font;
  attr.Size = style.Size;
  attr.Color = style.Color;
}

// Copies field by field instead of assigning the whole structure, so the paragraph keeps its own
// Style number and Tag.
void ApplyToParagraphAttr(TParAttr& attr, const TParAttr& style) {
  attr.Alignment = style.Alignment;
  attr.IndentFirst = style.IndentFirst;
  attr.IndentLeft = style.IndentLeft;
  attr.IndentRight = style.IndentRight;
  attr.SpaceBefore = style.SpaceBefore;
  attr.SpaceAfter = style.SpaceAfter;
  attr.LineSpacing = style.LineSpacing;
  // The flag says whether LineSpacing is a multiple of a line or a length, so it has to travel
  // with the number.
  if (style.Has(paprMultSpacing)) attr.Include(paprMultSpacing);
  else attr.Exclude(paprMultSpacing);
  attr.DefaultAttr = style.DefaultAttr;
}

// A paragraph without characters is left as it is here; its look then rests on the DefaultAttr set
// by ApplyToParagraphAttr.
void ApplyToEveryCharacter(TParagraph& paragraph, const TAttr& style) {
  for (int l = 0; l < paragraph.LineCount(); ++l) {
    TLine& line = *paragraph.Line(l);
    for (int i = 0; i < line.Length(); ++i) ApplyToCharacter(line.AttrAt(i), style);
  }
}

// The number of the style of that name in the text's style sheet, added when missing. A new
// style never takes number 0, which every paragraph without a style carries.
int StyleNumber(TWPDocument& document, const AnsiString& name) {
  if (const TWPRTFStyle* style = document.FindStyle(name)) return style->Number;
  int number = 1;
  // With styles 1 and 4 in the sheet the new one becomes 5, and an empty sheet gives 1.
  for (const TWPRTFStyle& style : document.Styles) number = std::max(number, style.Number + 1);
  TWPRTFStyle style;
  style.Number = number;
  style.Name = name;
  document.Styles.push_back(std::move(style));
  return number;
}

// Text that is no number counts as off instead of raising an error, and so does a number other
// than 1.
bool ReadsAsOne(const AnsiString& text) {
  int value = 0;
  return TryStrToInt(text, value) && value == 1;
}

}  // namespace

void TKXRichText::SetUseGlobalStyCol(bool use) { useGlobalStyCol_ = use; }

void TKXRichText::SetWPStyleCollection(TWPStyleCollection* collection) { ownStyleCollection_ = collection; }

// Either collection may be null, so callers test the result before they search it.
TWPStyleCollection* TKXRichText::GetStyleCollection() const {
  return useGlobalStyCol_ ? GlobalStyleCollection : ownStyleCollection_;
}

// The pointer leads into the model while the user types in the view, so SyncModel has to run
// before the paragraph is looked up.
TParagraph* TKXRichText::ActiveParagraph() {
  SyncModel();
  return model_->ActiveParagraph();
}

// The view carries each paragraph's style number, and the style sheet is the model's alone.
AnsiString TKXRichText::ActiveParagraphStyleName() const {
  const QTextBlock block = inner_->textCursor().block();
  // A block without the property reads as 0, the number of a paragraph without a style.
  return model_->GetStyleNameForNr(block.blockFormat().property(wp::kParStyleProperty).toInt());
}

// Changes the look only, with fonts and colours resolved against this text's header. Setting
// Attr.Style and calling Refresh are left to the callers, which lets ApplyCurParStyle2UnstyledPars
// refresh once after many paragraphs.
void TKXRichText::ApplyStyleToParagraph(const TWPParStyle& style, TParagraph& paragraph) {
  TParAttr par;
  TAttr chr;
  style.TranslateToBinary(par, chr, model_->Header());
  ApplyToParagraphAttr(paragraph.Attr, par);
  ApplyToEveryCharacter(paragraph, chr);
}

void TKXRichText::ApplyStyleToCurPar(const AnsiString& name) {
  TParagraph* paragraph = ActiveParagraph();
  if (paragraph && GetStyleCollection()) ApplyStyleToPar(name, paragraph);
}

void TKXRichText::ApplyStyleToPar(const AnsiString& name, TParagraph* paragraph) {
  TWPStyleCollection* collection = GetStyleCollection();
  if (!paragraph || !collection) return;
  // The lookup comes before StyleNumber, so an unknown name neither adds an entry to the style
  // sheet nor changes the paragraph.
  const TWPParStyle* style = collection->Find(name);
  if (!style) return;
  paragraph->Attr.Style = StyleNumber(model_->Document(), style->Name);
  ApplyStyleToParagraph(*style, *paragraph);
  Refresh();
}

// Spreads the active paragraph's style to the paragraphs whose style number leads to no name.
// Paragraphs with a named style are skipped, which also covers the active one, and nothing happens
// when the active paragraph has no named style itself.
void TKXRichText::ApplyCurParStyle2UnstyledPars() {
  TWPStyleCollection* collection = GetStyleCollection();
  TParagraph* active = ActiveParagraph();
  if (!active || !collection) return;
  const AnsiString name = model_->GetStyleNameForNr(active->Attr.Style);
  if (name.empty()) return;
  // The style may be in the text's sheet but not in the collection. The unstyled paragraphs then
  // still get its number, but their look stays.
  const TWPParStyle* style = collection->Find(name);
  for (TParagraph* paragraph = model_->Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    if (!model_->GetStyleNameForNr(paragraph->Attr.Style).empty()) continue;
    paragraph->Attr.Style = active->Attr.Style;
    if (style) ApplyStyleToParagraph(*style, *paragraph);
  }
  Refresh();
}

// Gives the selected characters the style's character look and leaves paragraph attributes and
// style numbers alone. The look holds at most bold, italic and underline, so ApplyToCharacter also
// clears superscript, subscript, strikeout and hidden text in the selection.
void TKXRichText::ApplyStyleAttrToCurSel(const AnsiString& name) {
  TWPStyleCollection* collection = GetStyleCollection();
  if (SelLength() == 0 || !collection) return;
  const TWPParStyle* style = collection->Find(name);
  if (!style) return;
  TAttr look;
  if (ReadsAsOne(style->GetValue("Bold"))) look.Include(afsBold);
  if (ReadsAsOne(style->GetValue("Italic"))) look.Include(afsItalic);
  if (ReadsAsOne(style->GetValue("Underline"))) look.Include(afsUnderline);
  SyncModel();
  const AnsiString font = style->GetValue("Font");
  look.Font = font.empty() ? kNoFont : std::uint8_t(model_->GetFontNr(font));
  // Sizes are stored in half points, so "12" becomes 24.
  look.Size = std::int16_t(StrToInt(style->GetValue("Size")) * 2);
  // The characters take colour number 18 of the text's table; a table that stops short of it
  // leaves them the automatic colour rather than a number that names no colour.
  look.Color = model_->Header().ColorCount() > kStyledSelectionColor ? kStyledSelectionColor : 0;
  const int start = SelStart();
  const int length = SelLength();
  // The paragraph of each position is found from the one before, not from the text's start:
  // a style given to a long selection costs its length, not the square of it.
  TParagraph* paragraph = model_->Document().Body.First();
  int paragraphStart = 0;
  for (int position = start; position < start + length; ++position) {
    // The end of a paragraph takes one position of its own. A paragraph of length 5 that starts at
    // 0 covers positions 0 to 5, and the next one starts at 6.
    while (paragraph && position > paragraphStart + paragraph->Length()) {
      paragraphStart += paragraph->Length() + 1;
      paragraph = paragraph->Next();
    }
    if (!paragraph) break;
    const TLocationInRichText at = wp::LocateFrom(paragraph, paragraphStart, position);
    // The position at a paragraph's end has no character to paint, so it is passed over.
    if (!at.Paragraph || !at.Line || at.Offset >= at.Line->Length()) continue;
    TAttr& attr = at.Line->AttrAt(at.Offset);
    ApplyToCharacter(attr, look);
    // ApplyToCharacter does not touch the background, so it is reset separately.
    attr.BGColor = 0;
  }
  ShowModel(start + length, start, length);
}

// Unlike ApplyStyleToPar, this leaves Attr.Style as it was: the paragraph takes the look without
// becoming a paragraph of that style.
void TKXRichText::AssignAttrFromStyle(const TWPParStyle* style, TParagraph* paragraph) {
  if (!style || !paragraph) return;
  ApplyStyleToParagraph(*style, *paragraph);
  Refresh();
}

void TKXRichText::AssignStyleFromPar(TWPParStyle* style, const TParagraph* paragraph) {
  if (!style || !paragraph) return;
  const TLine* first = paragraph->FirstLine();
  // The first character stands for the whole paragraph, even when later ones look different. With
  // an empty first line there is no character to read, so the paragraph's default attributes serve
  // instead.
  const TAttr& chr = first->IsEmpty() ? paragraph->Attr.DefaultAttr : first->AttrAt(0);
  style->ReadFromPar(paragraph->Attr, chr, model_->Header());
}

// Finding the base needs a collection, so asking for it without one gives an empty text. A
// description without the base works even then.
AnsiString TKXRichText::GetStyleDescription(const TWPParStyle* style, bool withBase) {
  TWPStyleCollection* collection = GetStyleCollection();
  if (!style || (!collection && withBase)) return AnsiString();
  const TWPParStyle* base = withBase ? collection->BasedOnStyle(*style) : nullptr;
  return DescribeStyle(*style, base, model_->Header());
}

// A control that is not a QLabel is left untouched, and a null style leaves the label empty.
void TKXRichText::StyleFontPreviewToLabel(const TWPParStyle* style, QWidget* control) {
  auto* label = qobject_cast<QLabel*>(control);
  if (!label) return;
  label->clear();
  if (!style) return;
  TParAttr par;
  TAttr chr;
  TTextHeader& header = model_->Header();
  style->TranslateToBinary(par, chr, header);
  // kNoFont is a marker and not an index, so it must be tested before the font table is read.
  const AnsiString name = chr.Font == kNoFont ? AnsiString() : header.Font(chr.Font).Name;
  QFont font(AnsiToQString(name));
  // Half points again: 23 becomes 11.5 points.
  if (chr.Size > 0) font.setPointSizeF(chr.Size / 2.0);
  font.setBold(chr.Has(afsBold));
  font.setItalic(chr.Has(afsItalic));
  font.setUnderline(chr.Has(afsUnderline));
  font.setStrikeOut(chr.Has(afsStrikeOut));
  label->setFont(font);
  // Colour number 0 is the automatic colour and is shown as black.
  const TWPColor rgb = chr.Color ? header.NrToColor(chr.Color) : 0;
  QPalette palette = label->palette();
  // Red sits in the high byte: 0xFF8000 gives 255, 128 and 0.
  palette.setColor(QPalette::WindowText, QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)));
  label->setPalette(palette);
  label->setText(AnsiToQString(name));
}

// The style sheet is the model's alone: the view never changes it.
int TKXRichText::GetStyleNrForName(const AnsiString& name) { return model_->GetStyleNrForName(name); }

AnsiString TKXRichText::GetStyleNameForNr(int number) { return model_->GetStyleNameForNr(number); }
