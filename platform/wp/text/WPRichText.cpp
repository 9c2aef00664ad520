/*
 * Edits and merges a rich text held as paragraphs of lines, with a caret made of a paragraph, a
 * line and an offset. A plain number as position counts the characters plus one for a paragraph's
 * end; edits that may invalidate the caret's pointers save it as such a number. Insertion rests on
 * InsertAt and SplitAt, which return the place after their work and leave the caret to the caller.
 * Merging takes out a field's content, lets a handler change it and inserts the result between the
 * same two marks. Fields, objects and footnotes show in the text as marked characters whose ObjRef
 * is the number of a record in the document.
 */
#include "WPRichText.h"

#include "platform/wp/print/WPParagraphCopy.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"
#include "platform/wp/RtfPlainText.h"

#include "platform/rtl/files/Stream.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

// Where a merge field ends: the paragraph of its end mark (null when the text has no end for
// it) and the mark's index there.
struct TMergeFieldEnd {
  TParagraph* paragraph = nullptr;
  int index = -1;
};

// The reference has to match as well, so that the end of another field is not taken for the end of
// this one.
bool IsEndMarkOf(const TLine& line, int index, int ref) {
  return line.AttrAt(index).Has(afsIsInsertpoint) && line.CharAt(index) == kFieldEndChar && line.AttrAt(index).ObjRef == ref;
}

// The end of the field starting at the index of the paragraph's single line, in that
// paragraph or a later one.
TMergeFieldEnd FindMergeFieldEnd(TParagraph& paragraph, int start) {
  const int ref = paragraph.FirstLine()->AttrAt(start).ObjRef;
  if (const int end = FindFieldEnd(*paragraph.FirstLine(), start); end >= 0) return {&paragraph, end};
  for (TParagraph* next = paragraph.Next(); next; next = next->Next()) {
    // With the lines joined, the index found counts from the paragraph's start, and
    // TakeMergeFieldContent can work on the first line alone.
    if (next->LineCount() > 1) next->MergeLines();
    const TLine& line = *next->FirstLine();
    for (int i = 0; i < line.Length(); ++i)
      if (IsEndMarkOf(line, i, ref)) return {next, i};
  }
  // FastMergeText leaves a field without an end mark as it is.
  return {};
}

// Removes the field's content, so that its end mark follows its start, and gives the content
// as text (paragraphs joined by CR LF) and the numbers of the objects in it.
std::vector<int> TakeMergeFieldContent(TParagraph& first, int start, const TMergeFieldEnd& end, AnsiString& text) {
  // Example: paragraphs "a[xy" and "z]b" with start 1. "xy" is taken and the first line becomes
  // "a["; then CR LF and "z" are added to the text, "]b" moves up, and one paragraph "a[]b"
  // remains.
  std::vector<int> objects;
  const auto take = [&](const TLine& line, int from, int to) {
    text += line.Text().substr(std::size_t(from), std::size_t(to - from));
    for (int i = from; i < to; ++i)
      if (line.AttrAt(i).Has(afsIsObject)) objects.push_back(line.AttrAt(i).ObjRef);
  };
  TLine& line = *first.FirstLine();
  const int stop = end.paragraph == &first ? end.index : line.Length();
  take(line, start + 1, stop);
  line.Erase(start + 1, stop - start - 1);
  while (end.paragraph != &first) {
    TParagraph* next = first.Next();
    TLine& nextLine = *next->FirstLine();
    const int nextStop = next == end.paragraph ? end.index : nextLine.Length();
    text += "\r\n";
    take(nextLine, 0, nextStop);
    nextLine.Erase(0, nextStop);
    const bool last = next == end.paragraph;
    if (last) nextLine.MoveTailTo(0, line);
    // The paragraph of the end mark is removed too, once its tail has moved up, so end.paragraph
    // must not be used after this function when the field spanned paragraphs.
    first.Owner()->Remove(next);
    if (last) break;
  }
  return objects;
}

}  // namespace

TWPRichText::TWPRichText() { ResetCaret(); }

TWPRichText::~TWPRichText() = default;

// The other methods use the caret's pointers without a null check, so this has to follow whatever
// replaces the document's paragraphs; an empty document gets a paragraph first.
void TWPRichText::ResetCaret() {
  document_.EnsureParagraph();
  caret_ = {document_.Body.First(), document_.Body.First()->FirstLine(), 0};
  SelStart = SelLength = 0;
}

void TWPRichText::SetRtfText(std::string_view rtf) {
  try {
    rtf::ReadDocument(rtf, document_);
  } catch (...) {
    // The reader may have replaced paragraphs before it failed, and the old caret could then point
    // at ones that are gone.
    ResetCaret();
    throw;
  }
  ResetCaret();
}

AnsiString TWPRichText::GetRtfText() const { return rtf::WriteDocument(document_); }

// Reads from the stream's present position to its end, not from its beginning.
void TWPRichText::LoadFromStream(TStream& stream) {
  AnsiString rtf(std::size_t(std::max<std::int64_t>(stream.Remaining(), 0)), '\0');
  stream.ReadBuffer(rtf.data(), rtf.size());
  SetRtfText(rtf);
}

void TWPRichText::SaveToStream(TStream& stream) const {
  const AnsiString rtf = GetRtfText();
  stream.WriteBuffer(rtf.data(), rtf.size());
}

AnsiString TWPRichText::GetPlainText() const { return rtf::ToPlainText(GetRtfText()); }

void TWPRichText::Clear() {
  document_.Clear();
  ResetCaret();
}

int TWPRichText::GetCharCount(bool withParEnds) const { return wp::CharCount(document_.Body, withParEnds); }

// Locating finds nothing at or past the text's end by itself, without counting the whole text
// first: the report engine asks for a location of its templates thousands of times.
TLocationInRichText TWPRichText::GetLocation(int position) const { return wp::Locate(document_.Body, position); }

bool TWPRichText::SetLocation(const TLocationInRichText& location) {
  // Membership is checked before the paragraph is used, because the location may be older than an
  // edit that removed it.
  if (!location.Paragraph || !location.Line || !document_.Body.Contains(location.Paragraph)) return false;
  TParagraph* paragraph = location.Paragraph;
  // A line that has since been merged away is replaced by the first one, and the offset is cut to
  // that line's length.
  TLine* line = paragraph->IndexOfLine(location.Line) >= 0 ? location.Line : paragraph->FirstLine();
  caret_ = {paragraph, line, std::clamp(location.Offset, 0, line->Length())};
  return true;
}

int TWPRichText::GetParStart(const TParagraph* paragraph) const { return wp::ParStart(document_.Body, paragraph); }

bool TWPRichText::ContainsTable() const { return wp::ContainsTable(document_.Body); }

int TWPRichText::GetCPPosition() const { return wp::PositionOf(document_.Body, caret_); }

// A negative position counts as 0. One at or past the text's end, which Locate does not find, puts
// the caret behind the last character.
void TWPRichText::SetCPPosition(int position) {
  const TLocationInRichText location = wp::Locate(document_.Body, std::max(position, 0));
  if (location.Paragraph) {
    caret_ = location;
    return;
  }
  TParagraph* last = document_.Body.Last();
  caret_ = {last, last->LastLine(), last->LastLine()->Length()};
}

bool TWPRichText::CPMoveNext() {
  if (caret_.Offset < caret_.Line->Length()) {
    ++caret_.Offset;
  } else if (TLine* next = caret_.Paragraph->NextLine(caret_.Line)) {
    // The end of a line and the start of the next line in the same paragraph are one position, so
    // a step has to pass the next line's first character, if it has one.
    caret_ = {caret_.Paragraph, next, std::min(1, next->Length())};
  } else if (TParagraph* paragraph = caret_.Paragraph->Next()) {
    caret_ = {paragraph, paragraph->FirstLine(), 0};
  } else {
    return false;
  }
  return true;
}

// The character before the caret decides; at offset 0 the paragraph's default look is given, on a
// later line too.
TAttr TWPRichText::AttrAtCP() const {
  if (caret_.Offset > 0) return caret_.Line->AttrAt(caret_.Offset - 1);
  return caret_.Paragraph->Attr.DefaultAttr;
}

// Moves all that follows the location, later lines included, into a new paragraph with the same
// attributes, and returns that paragraph's start.
TLocationInRichText TWPRichText::SplitAt(const TLocationInRichText& at) {
  TParagraph* paragraph = at.Paragraph;
  TParagraph* added = paragraph->Owner()->InsertAfter(paragraph);
  added->Attr = paragraph->Attr;
  TLine* target = added->FirstLine();
  at.Line->MoveTailTo(at.Offset, *target);
  // The index is not advanced, since removing a line brings the next one to the same index.
  for (int index = paragraph->IndexOfLine(at.Line) + 1; index < paragraph->LineCount();) {
    paragraph->Line(index)->MoveTailTo(0, *target);
    paragraph->RemoveLine(paragraph->Line(index));
  }
  return {added, target, 0};
}

// Example: "ab", CR LF, "cd" puts "ab" at the location, splits there, puts "cd" at the start of
// the new paragraph and returns offset 2 in it. What followed the location ends up behind "cd".
TLocationInRichText TWPRichText::InsertAt(TLocationInRichText at, std::string_view text, const TAttr& attr) {
  while (!text.empty()) {
    const std::size_t end = text.find('\r');
    const std::string_view part = text.substr(0, end);
    at.Line->Insert(at.Offset, part, attr);
    at.Offset += int(part.size());
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    // A LF belongs to the break only right after a CR; elsewhere it is inserted like other
    // characters.
    if (text.starts_with('\n')) text.remove_prefix(1);
    at = SplitAt(at);
  }
  return at;
}

bool TWPRichText::InsertTextAtCP(std::string_view text, const TAttr& attr) {
  caret_ = InsertAt(caret_, text, attr);
  return true;
}

// A paragraph's end counts as one character. With "ab" and "cd", the caret after "a" and a count
// of 3, "b" goes, the paragraphs join to "acd", and "c" goes, leaving "ad". At the last
// paragraph's end the rest of the count is dropped.
void TWPRichText::DeleteTextAtCP(int count) {
  TParagraph* paragraph = caret_.Paragraph;
  paragraph->MergeLines();
  TLine* line = paragraph->FirstLine();
  int offset = GetCPPosition() - GetParStart(paragraph);
  caret_ = {paragraph, line, offset};
  while (count > 0) {
    const int here = std::min(count, line->Length() - offset);
    line->Erase(offset, here);
    count -= here;
    if (count == 0) break;
    TParagraph* next = paragraph->Next();
    if (!next) break;
    next->MergeLines();
    next->FirstLine()->MoveTailTo(0, *line);
    paragraph->Owner()->Remove(next);
    --count;
  }
}

void TWPRichText::FastInputParagraph() { caret_ = SplitAt(caret_); }

void TWPRichText::FastAppendText(std::string_view text, const TAttr& attr) {
  TParagraph* last = document_.Body.Last();
  // The caret is put back by number, so one that stood at the old end of the text is now in front
  // of the added text.
  const int caret = GetCPPosition();
  InsertAt({last, last->LastLine(), last->LastLine()->Length()}, text, attr);
  SetCPPosition(caret);
}

// The new paragraph takes over the attributes of the last one; the caret does not move.
TParagraph* TWPRichText::FastAppendParagraph() {
  TParagraph* last = document_.Body.Last();
  TParagraph* added = document_.Body.InsertAfter(last);
  added->Attr = last->Attr;
  return added;
}

// Both marks get the same attribute and reference, by which the merge pairs them. The text may
// contain paragraph breaks; the end mark then stands in a later paragraph than the start, and the
// caret ends up behind it.
void TWPRichText::InputField(char startChar, std::string_view text, const AnsiString& name) {
  TAttr mark = CurrAttr;
  mark.Include(afsIsInsertpoint);
  mark.ObjRef = document_.AddField({name, {}});
  caret_.Line->Insert(caret_.Offset++, std::string_view(&startChar, 1), mark);
  caret_ = InsertAt(caret_, text, CurrAttr);
  caret_.Line->Insert(caret_.Offset++, std::string_view(&kFieldEndChar, 1), mark);
}

// Goes through the text once, field by field, and continues behind each field's end mark, so
// fields inside newly inserted content are not merged in the same pass. The caret returns to the
// same position number, not to the same character, if the merge changed lengths before it; if the
// text became too short, it goes to the end.
void TWPRichText::FastMergeText(const TMailMergeEvent& event) {
  const int caret = GetCPPosition();
  for (TParagraph* paragraph = document_.Body.First(); paragraph; paragraph = paragraph->Next()) {
    if (paragraph->LineCount() > 1) paragraph->MergeLines();
    for (int start = 0; start < paragraph->FirstLine()->Length(); ++start) {
      TLine& line = *paragraph->FirstLine();
      if (!IsFieldStart(line, start)) continue;
      const TMergeFieldEnd end = FindMergeFieldEnd(*paragraph, start);
      if (!end.paragraph) continue;
      const TWPField* field = document_.Field(line.AttrAt(start).ObjRef);
      // Fields other than merge fields (page numbers, links) keep what they show.
      if (field && !field->Instruction.empty()) {
        // FindMergeFieldEnd has already joined the lines of the paragraphs up to this one, so the
        // index holds for its first line.
        paragraph = end.paragraph;
        start = end.index;
        continue;
      }
      TWPMMInsertTextContents contents;
      contents.FieldName = field ? field->Name : AnsiString();
      // The first character of the content sets the look of what replaces it, and an empty field
      // falls back on its start mark. The attribute is copied here because the content is erased
      // below.
      const TAttr& first = end.paragraph != paragraph || end.index > start + 1 ? line.AttrAt(start + 1) : line.AttrAt(start);
      contents.CharAttr = first;
      // Without clearing these, the inserted text would itself count as a field mark or an object.
      contents.CharAttr.Exclude(afsIsInsertpoint);
      contents.CharAttr.ObjRef = 0;
      contents.CharAttr.Exclude(afsIsObject);
      const std::vector<int> oldObjects = TakeMergeFieldContent(*paragraph, start, end, contents.Text);
      if (!oldObjects.empty()) contents.OldObjectRef = oldObjects.back();
      if (event) event(contents.FieldName, contents);
      // Done only after the handler has run, so that it can still use OldObjectRef to reach the
      // object that was shown.
      for (const int object : oldObjects) document_.TakeObject(object);
      TLocationInRichText at = InsertAt({paragraph, paragraph->FirstLine(), start + 1}, contents.Text, contents.CharAttr);
      if (contents.Object) {
        TAttr attr = contents.CharAttr;
        attr.Include(afsIsObject);
        attr.ObjRef = document_.AddObject(std::move(contents.Object));
        at.Line->Insert(at.Offset++, std::string_view(&kObjectChar, 1), attr);
      }
      if (contents.Paragraphs) at = InsertParagraphsAt(at, *contents.Paragraphs);
      // On after the end mark, in the paragraph the field now ends in.
      paragraph = at.Paragraph;
      // This is the index of the end mark itself; the loop's increment then steps past it.
      start = at.Offset;
    }
  }
  SetCPPosition(caret);
}

// Example: a field's paragraph "x[]y" with the location before "]" and a source of "A" and "B"
// becomes "x[A" and "B]y". The returned location is again in front of the end mark. The source is
// left alone, as its paragraphs are copied first and the copies are emptied.
TLocationInRichText TWPRichText::InsertParagraphsAt(TLocationInRichText at, const TWPRichText& source) {
  TWPParagraphList copies;
  wp::CopyParagraphs(source.document_, source.document_.Body, document_, copies);
  const TParAttr host = at.Paragraph->Attr;
  for (TParagraph* copy = copies.First(); copy; copy = copy->Next()) {
    if (copy != copies.First()) {
      at = SplitAt(at);
      at.Paragraph->Attr = copy->Attr;
    } else {
      // The field's paragraph stays where it stands, in its table cell or outside any.
      at.Paragraph->Attr = copy->Attr;
      at.Paragraph->Attr.Cell = host.Cell;
      if (host.Has(paprIsTable)) at.Paragraph->Attr.Include(paprIsTable);
      else at.Paragraph->Attr.Exclude(paprIsTable);
      // Its own text before the field keeps the look it takes from its paragraph.
      at.Paragraph->Attr.DefaultAttr = host.DefaultAttr;
    }
    copy->MergeLines();
    TLine tail;
    // What stands behind the location is set aside while the copy's text is added and then put
    // back, so the next split carries it on to the following paragraph.
    at.Line->MoveTailTo(at.Offset, tail);
    copy->FirstLine()->MoveTailTo(0, *at.Line);
    at.Offset = at.Line->Length();
    tail.MoveTailTo(0, *at.Line);
  }
  // What followed the field is never drawn into a cell of a copied table, and keeps the look
  // it takes from its paragraph.
  if (at.Paragraph->Attr.Cell && at.Paragraph->Attr.Cell != host.Cell) {
    at = SplitAt(at);
    at.Paragraph->Attr = host;
  }
  at.Paragraph->Attr.DefaultAttr = host.DefaultAttr;
  return at;
}

int TWPRichText::GetFontNr(const AnsiString& name) { return document_.Header.AddFont({name, ffNil, kCentralEuropeanCharset}); }

int TWPRichText::GetStyleNrForName(const AnsiString& name) const {
  const TWPRTFStyle* style = document_.FindStyle(name);
  return style ? style->Number : -1;
}

// The document takes over the object; the text holds one placeholder character whose reference is
// the returned number.
int TWPRichText::InsertObjectAtCP(std::unique_ptr<TWPObject> object, const TAttr& attr) {
  TAttr mark = attr;
  mark.Include(afsIsObject);
  mark.ObjRef = document_.AddObject(std::move(object));
  caret_.Line->Insert(caret_.Offset++, std::string_view(&kObjectChar, 1), mark);
  return mark.ObjRef;
}

// Entries are read up to the first one without a name, and the table's last slot is left out.
void TWPRichText::FixFontTable() {
  for (int i = 0; i < kFontCount - 1; ++i) {
    TWPFont& font = document_.Header.Font(i);
    if (font.Name.empty()) break;
    if (font.Charset == 0 || font.Charset == 1 || font.Charset == 128) font.Charset = kCentralEuropeanCharset;
  }
}

// The replacement starts out as the present name, so a handler that does nothing keeps the font.
// Only the table's names change; no character attribute is touched.
void TWPRichText::ConvertFont(const std::function<void(const AnsiString& name, AnsiString& replacement)>& handler) {
  if (!handler) return;
  for (int i = 0; i < kFontCount - 1; ++i) {
    TWPFont& font = document_.Header.Font(i);
    if (font.Name.empty()) continue;
    AnsiString replacement = font.Name;
    handler(font.Name, replacement);
    if (replacement != font.Name) font.Name = replacement;
  }
}

// Works from the caret to the end of the text. The match is exact in letter case, takes parts of
// longer words too, and does not find a word that runs over two lines. The bits of whatToChange
// can be combined: wtcStyle replaces the style set, after which wtcAddStyle adds to it and
// wtcSubStyle removes from it.
void TWPRichText::ChangeAttrOfWord(const AnsiString& word, const TAttr& attr, unsigned whatToChange) {
  if (word.empty()) return;
  const auto change = [&](TAttr& target) {
    if (whatToChange & WhatBit(wtcFont)) target.Font = attr.Font;
    if (whatToChange & WhatBit(wtcSize)) target.Size = attr.Size;
    if (whatToChange & WhatBit(wtcColor)) target.Color = attr.Color;
    if (whatToChange & WhatBit(wtcBKColor)) target.BGColor = attr.BGColor;
    if (whatToChange & WhatBit(wtcStyle)) target.Style = attr.Style;
    if (whatToChange & WhatBit(wtcAddStyle)) target.Style |= attr.Style;
    if (whatToChange & WhatBit(wtcSubStyle)) target.Style &= ~attr.Style;
  };
  int from = caret_.Offset;
  for (TParagraph* paragraph = caret_.Paragraph; paragraph; paragraph = paragraph->Next()) {
    for (int l = paragraph == caret_.Paragraph ? paragraph->IndexOfLine(caret_.Line) : 0; l < paragraph->LineCount(); ++l) {
      TLine& line = *paragraph->Line(l);
      for (auto at = line.Text().find(word, std::size_t(from)); at != AnsiString::npos; at = line.Text().find(word, at + word.size()))
        for (std::size_t i = at; i < at + word.size(); ++i) change(line.AttrAt(int(i)));
      // The caret's offset counts only in the first line searched.
      from = 0;
    }
  }
}

// Example: paragraphs "ab" and "cd" with SelStart 1 and SelLength 3 give "b", CR LF, "c". Hidden
// characters and field marks use up positions but are left out, so the result can be shorter than
// the selection.
AnsiString TWPRichText::GetSelAsStr() const {
  AnsiString text;
  const int end = SelStart + std::max(SelLength, 0);
  TLocationInRichText at = GetLocation(SelStart);
  for (int position = SelStart; position < end && at.Paragraph; ++position) {
    if (at.Offset < at.Line->Length()) {
      const TAttr& attr = at.Line->AttrAt(at.Offset);
      if (!attr.Has(afsHidden) && !attr.Has(afsIsInsertpoint)) text += at.Line->CharAt(at.Offset);
      ++at.Offset;
    } else if (TLine* next = at.Paragraph->NextLine(at.Line)) {
      at = {at.Paragraph, next, 0};
      // Passing to the next line of a paragraph uses up no position, so the loop's increment is
      // taken back.
      --position;
    } else {
      text += "\r\n";
      TParagraph* paragraph = at.Paragraph->Next();
      at = paragraph ? TLocationInRichText{paragraph, paragraph->FirstLine(), 0} : TLocationInRichText{};
    }
  }
  return text;
}

// Looks both ways from the caret within its line: in "foo, bar" an offset of 2 or 3 gives "foo".
// Between two characters that belong to no word the result is empty.
AnsiString TWPRichText::GetCPWord() const {
  const AnsiString& text = caret_.Line->Text();
  const auto isWordChar = [](char ch) {
    // As unsigned, the bytes from 128 up, accented letters among them, compare greater than a
    // space and count as parts of words; only the no-break space is excluded below.
    const auto byte = static_cast<unsigned char>(ch);
    return byte > ' ' && !std::strchr(".,;:!?()[]{}\"'/\\", ch) && byte != 0xA0;
  };
  std::size_t start = std::size_t(caret_.Offset);
  std::size_t end = start;
  while (start > 0 && isWordChar(text[start - 1])) --start;
  while (end < text.size() && isWordChar(text[end])) ++end;
  return text.substr(start, end - start);
}

// The footnote's text is kept in the document; the line gets a superscript mark that refers to it
// by the returned number.
int TWPRichText::InsertFootnoteAtCP(const AnsiString& text, const TAttr& attr) {
  TAttr mark = attr;
  mark.Include(afsIsFootnote);
  mark.Include(afsSuper);
  mark.ObjRef = document_.AddFootnote(text);
  caret_.Line->Insert(caret_.Offset++, std::string_view(&kFootnoteChar, 1), mark);
  return mark.ObjRef;
}
