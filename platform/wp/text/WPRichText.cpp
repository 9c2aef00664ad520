#include "WPRichText.h"

#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"
#include "platform/wp/RtfPlainText.h"

#include "platform/rtl/files/Stream.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

TWPRichText::TWPRichText() { ResetCaret(); }

TWPRichText::~TWPRichText() = default;

void TWPRichText::ResetCaret() {
  document_.EnsureParagraph();
  caret_ = {document_.Body.First(), document_.Body.First()->FirstLine(), 0};
  SelStart = SelLength = 0;
}

void TWPRichText::SetRtfText(std::string_view rtf) {
  try {
    rtf::ReadDocument(rtf, document_);
  } catch (...) {
    ResetCaret();
    throw;
  }
  ResetCaret();
}

AnsiString TWPRichText::GetRtfText() const { return rtf::WriteDocument(document_); }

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

TLocationInRichText TWPRichText::GetLocation(int position) const {
  if (position >= GetCharCount(true)) return {};
  return wp::Locate(document_.Body, position);
}

bool TWPRichText::SetLocation(const TLocationInRichText& location) {
  if (!location.Paragraph || !location.Line || !document_.Body.Contains(location.Paragraph)) return false;
  TParagraph* paragraph = location.Paragraph;
  TLine* line = paragraph->IndexOfLine(location.Line) >= 0 ? location.Line : paragraph->FirstLine();
  caret_ = {paragraph, line, std::clamp(location.Offset, 0, line->Length())};
  return true;
}

int TWPRichText::GetParStart(const TParagraph* paragraph) const { return wp::ParStart(document_.Body, paragraph); }

bool TWPRichText::ContainsTable() const { return wp::ContainsTable(document_.Body); }

int TWPRichText::GetCPPosition() const { return wp::PositionOf(document_.Body, caret_); }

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
    caret_ = {caret_.Paragraph, next, std::min(1, next->Length())};
  } else if (TParagraph* paragraph = caret_.Paragraph->Next()) {
    caret_ = {paragraph, paragraph->FirstLine(), 0};
  } else {
    return false;
  }
  return true;
}

TAttr TWPRichText::AttrAtCP() const {
  if (caret_.Offset > 0) return caret_.Line->AttrAt(caret_.Offset - 1);
  return caret_.Paragraph->Attr.DefaultAttr;
}

TLocationInRichText TWPRichText::SplitAt(const TLocationInRichText& at) {
  TParagraph* paragraph = at.Paragraph;
  TParagraph* added = paragraph->Owner()->InsertAfter(paragraph);
  added->Attr = paragraph->Attr;
  TLine* target = added->FirstLine();
  at.Line->MoveTailTo(at.Offset, *target);
  for (int index = paragraph->IndexOfLine(at.Line) + 1; index < paragraph->LineCount();) {
    paragraph->Line(index)->MoveTailTo(0, *target);
    paragraph->RemoveLine(paragraph->Line(index));
  }
  return {added, target, 0};
}

TLocationInRichText TWPRichText::InsertAt(TLocationInRichText at, std::string_view text, const TAttr& attr) {
  while (!text.empty()) {
    const std::size_t end = text.find('\r');
    const std::string_view part = text.substr(0, end);
    at.Line->Insert(at.Offset, part, attr);
    at.Offset += int(part.size());
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    at = SplitAt(at);
  }
  return at;
}

bool TWPRichText::InsertTextAtCP(std::string_view text, const TAttr& attr) {
  caret_ = InsertAt(caret_, text, attr);
  return true;
}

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
  const int caret = GetCPPosition();
  InsertAt({last, last->LastLine(), last->LastLine()->Length()}, text, attr);
  SetCPPosition(caret);
}

TParagraph* TWPRichText::FastAppendParagraph() {
  TParagraph* last = document_.Body.Last();
  TParagraph* added = document_.Body.InsertAfter(last);
  added->Attr = last->Attr;
  return added;
}

void TWPRichText::InputField(char startChar, std::string_view text, const AnsiString& name) {
  TAttr mark = CurrAttr;
  mark.Include(afsIsInsertpoint);
  mark.ObjRef = document_.AddField({name, {}});
  caret_.Line->Insert(caret_.Offset++, std::string_view(&startChar, 1), mark);
  caret_ = InsertAt(caret_, text, CurrAttr);
  caret_.Line->Insert(caret_.Offset++, std::string_view(&kFieldEndChar, 1), mark);
}

void TWPRichText::FastMergeText(const TMailMergeEvent& event) {
  const int caret = GetCPPosition();
  for (TParagraph* paragraph = document_.Body.First(); paragraph; paragraph = paragraph->Next()) {
    if (paragraph->LineCount() > 1) paragraph->MergeLines();
    TLine& line = *paragraph->FirstLine();
    for (int start = 0; start < line.Length(); ++start) {
      if (!IsFieldStart(line, start)) continue;
      const int end = FindFieldEnd(line, start);
      if (end < 0) continue;
      const TWPField* field = document_.Field(line.AttrAt(start).ObjRef);
      // Fields other than merge fields (page numbers, links) keep what they show.
      if (field && !field->Instruction.empty()) {
        start = end;
        continue;
      }
      TWPMMInsertTextContents contents;
      contents.FieldName = field ? field->Name : AnsiString();
      contents.Text = line.Text().substr(std::size_t(start + 1), std::size_t(end - start - 1));
      contents.CharAttr = end > start + 1 ? line.AttrAt(start + 1) : line.AttrAt(start);
      contents.CharAttr.Exclude(afsIsInsertpoint);
      contents.CharAttr.ObjRef = 0;
      for (int i = start + 1; i < end; ++i)
        if (line.AttrAt(i).Has(afsIsObject)) contents.OldObjectRef = line.AttrAt(i).ObjRef;
      contents.CharAttr.Exclude(afsIsObject);
      if (event) event(contents.FieldName, contents);
      if (contents.OldObjectRef) document_.TakeObject(contents.OldObjectRef);
      line.Erase(start + 1, end - start - 1);
      line.Insert(start + 1, contents.Text, contents.CharAttr);
      int after = start + 1 + int(contents.Text.size());
      if (contents.Object) {
        TAttr attr = contents.CharAttr;
        attr.Include(afsIsObject);
        attr.ObjRef = document_.AddObject(std::move(contents.Object));
        line.Insert(after++, std::string_view(&kObjectChar, 1), attr);
      }
      start = after;
    }
  }
  SetCPPosition(caret);
}

int TWPRichText::GetFontNr(const AnsiString& name) { return document_.Header.AddFont({name, ffNil, kCentralEuropeanCharset}); }

int TWPRichText::GetStyleNrForName(const AnsiString& name) const {
  const TWPRTFStyle* style = document_.FindStyle(name);
  return style ? style->Number : -1;
}

int TWPRichText::InsertObjectAtCP(std::unique_ptr<TWPObject> object, const TAttr& attr) {
  TAttr mark = attr;
  mark.Include(afsIsObject);
  mark.ObjRef = document_.AddObject(std::move(object));
  caret_.Line->Insert(caret_.Offset++, std::string_view(&kObjectChar, 1), mark);
  return mark.ObjRef;
}

void TWPRichText::FixFontTable() {
  for (int i = 0; i < kFontCount - 1; ++i) {
    TWPFont& font = document_.Header.Font(i);
    if (font.Name.empty()) break;
    if (font.Charset == 0 || font.Charset == 1 || font.Charset == 128) font.Charset = kCentralEuropeanCharset;
  }
}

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
      from = 0;
    }
  }
}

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
      --position;
    } else {
      text += "\r\n";
      TParagraph* paragraph = at.Paragraph->Next();
      at = paragraph ? TLocationInRichText{paragraph, paragraph->FirstLine(), 0} : TLocationInRichText{};
    }
  }
  return text;
}

AnsiString TWPRichText::GetCPWord() const {
  const AnsiString& text = caret_.Line->Text();
  const auto isWordChar = [](char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte > ' ' && !std::strchr(".,;:!?()[]{}\"'/\\", ch) && byte != 0xA0;
  };
  std::size_t start = std::size_t(caret_.Offset);
  std::size_t end = start;
  while (start > 0 && isWordChar(text[start - 1])) --start;
  while (end < text.size() && isWordChar(text[end])) ++end;
  return text.substr(start, end - start);
}

int TWPRichText::InsertFootnoteAtCP(const AnsiString& text, const TAttr& attr) {
  TAttr mark = attr;
  mark.Include(afsIsFootnote);
  mark.Include(afsSuper);
  mark.ObjRef = document_.AddFootnote(text);
  caret_.Line->Insert(caret_.Offset++, std::string_view(&kFootnoteChar, 1), mark);
  return mark.ObjRef;
}
