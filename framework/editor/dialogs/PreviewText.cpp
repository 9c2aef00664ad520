#include "framework/editor/dialogs/PreviewText.h"

#include "platform/wp/text/WPRichText.h"

#include <algorithm>

namespace {

constexpr char kPageSample[] =
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 "
    "a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9";
constexpr char kParSampleFirst[] = "Odstavec odstavec odstavec odstavec odstavec odstavec odstavec";
constexpr char kParSampleNext[] = "odstavec odstavec odstavec odstavec odstavec odstavec odstavec";
constexpr int kMaxParCopy = 300;
// About what one page of text holds; the text has no page layout of its own.
constexpr int kMaxPageCopy = 3000;
// The colour that sets a sample apart from the text around it.
constexpr unsigned kDistinctColor = 0x000080;

// The three pieces of a sample paragraph, a blank between them so that the words stay apart.
void InsertParSample(TWPRichText& text, const TAttr& attr) {
  text.InsertTextAtCP(kParSampleFirst, attr);
  text.InsertTextAtCP(" ", attr);
  text.InsertTextAtCP(kParSampleNext, attr);
  text.InsertTextAtCP(" ", attr);
  text.InsertTextAtCP(kParSampleNext, attr);
}

TAttr DistinctAttr(TWPRichText& text) {
  TAttr attr = text.CurrAttr;
  attr.Color = std::uint8_t(text.Header().ColorToNr(kDistinctColor));
  return attr;
}

// The formatting of a paragraph without its place in a table.
TParAttr Formatting(const TParAttr& attr) {
  TParAttr format = attr;
  format.Cell.reset();
  format.Exclude(paprIsTable);
  return format;
}

// Appends up to maxChars characters of the paragraph at the caret of the preview, whose
// header is a copy of the source's, so that font and colour numbers stay valid.
int AppendParagraphText(TWPRichText& preview, const TParagraph& source, int maxChars) {
  int copied = 0;
  for (int l = 0; l < source.LineCount() && copied < maxChars; ++l) {
    const TLine* line = source.Line(l);
    int i = 0;
    while (i < line->Length() && copied < maxChars) {
      int run = i + 1;
      while (run < line->Length() && run - i < maxChars - copied && line->AttrAt(run) == line->AttrAt(i)) ++run;
      preview.InsertTextAtCP(line->Text().substr(std::size_t(i), std::size_t(run - i)), line->AttrAt(i));
      copied += run - i;
      i = run;
    }
  }
  preview.ActiveParagraph()->Attr = Formatting(source.Attr);
  return copied;
}

}  // namespace

void SetPreviewFont(TWPRichText& preview, unsigned color) {
  preview.CurrAttr = {};
  preview.CurrAttr.Font = std::uint8_t(preview.Header().AddFont({"Arial", ffSwiss, kCentralEuropeanCharset}));
  preview.CurrAttr.Size = 18;
  preview.CurrAttr.Color = std::uint8_t(preview.Header().ColorToNr(color));
}

void CopyActivePage(TWPRichText& preview, const TWPRichText& document) {
  const TTextHeader header = document.Document().Header;
  preview.Clear();
  preview.Document().Header = header;
  SetPreviewFont(preview, 0);
  int length = 0;
  for (const TParagraph* p = document.ActiveParagraph(); p && length < 2; p = p->Next()) length += p->Length();
  if (length < 2) {
    for (int i = 0; i < 3; ++i) {
      preview.InsertTextAtCP(kPageSample, preview.CurrAttr);
      preview.FastInputParagraph();
    }
    preview.SetCPPosition(0);
    return;
  }
  int copied = 0;
  for (const TParagraph* p = document.ActiveParagraph(); p && copied < kMaxPageCopy; p = p->Next()) {
    if (p != document.ActiveParagraph()) preview.FastInputParagraph();
    copied += AppendParagraphText(preview, *p, kMaxPageCopy - copied) + 1;
  }
  preview.SetCPPosition(0);
}

TParagraph* CopyActivePar(TWPRichText& preview, const TWPRichText& document, const TParagraph& source) {
  const TTextHeader header = document.Document().Header;
  preview.Clear();
  preview.Document().Header = header;
  SetPreviewFont(preview, 0xC0C0C0);
  const TParAttr first = preview.ActiveParagraph()->Attr;
  InsertParSample(preview, preview.CurrAttr);
  preview.FastInputParagraph();
  TParagraph* middle = preview.ActiveParagraph();
  if (std::min(source.Length(), kMaxParCopy) < 2)
    InsertParSample(preview, DistinctAttr(preview));
  else
    AppendParagraphText(preview, source, kMaxParCopy);
  preview.FastInputParagraph();
  preview.ActiveParagraph()->Attr = first;
  InsertParSample(preview, preview.CurrAttr);
  return middle;
}

TParagraph* BuildStyleSample(TWPRichText& sample) {
  sample.Clear();
  SetPreviewFont(sample, 0);
  InsertParSample(sample, sample.CurrAttr);
  sample.FastInputParagraph();
  TParagraph* middle = sample.ActiveParagraph();
  InsertParSample(sample, DistinctAttr(sample));
  sample.FastInputParagraph();
  InsertParSample(sample, sample.CurrAttr);
  return middle;
}
