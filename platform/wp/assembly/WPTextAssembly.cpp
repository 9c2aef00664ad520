/*
 * Copies ranges of rich text paragraph by paragraph and line by line into a destination text,
 * renumbering fonts, colours, tab stops, styles and lists for the destination's tables on the way.
 * CopyFrom points the state members at the caller's variables, Copy walks the source, and CopyPar,
 * CopyCell and CopyLine do the work through those pointers. Object characters get a marker
 * reference while their objects queue in pending_; PostProcess later pairs the two by order alone,
 * so every marked character needs exactly one queue entry, in text order.
 */
#include "WPTextAssembly.h"

#include "platform/wp/text/WPRichText.h"

#include <algorithm>
#include <cctype>

namespace {

// A dot before the last slash belongs to a folder, so "a.b/file" gives an empty result while
// "scan.jpeg" gives "JPEG". The lambda takes an unsigned char because toupper is undefined for
// negative values.
AnsiString UpperExtension(const AnsiString& fileName) {
  const auto dot = fileName.find_last_of('.');
  const auto slash = fileName.find_last_of("/\\");
  if (dot == AnsiString::npos || (slash != AnsiString::npos && slash > dot)) return {};
  AnsiString extension = fileName.substr(dot + 1);
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return extension;
}

}  // namespace

// The state pointers must be set before any copying, since CopyPar and Copy dereference them
// without a test.
TWPTextAssembly::TWPTextAssembly(TWPRichText& destination) : text_(destination) { UseOwnState(); }

TWPTextAssembly::~TWPTextAssembly() = default;

void TWPTextAssembly::CopyFrom(const TWPRichText& source, int start, int end, bool* inTable, std::int32_t* column,
                               std::int32_t* row, bool* skipFirstBreak, bool* keepWithNext) {
  if (start >= end) return;
  CopyFrom(source, source.GetLocation(start), end - start, inTable, column, row, skipFirstBreak, keepWithNext);
}

void TWPTextAssembly::CopyFrom(const TWPRichText& source, const TLocationInRichText& from, int count, bool* inTable,
                               std::int32_t* column, std::int32_t* row, bool* skipFirstBreak, bool* keepWithNext) {
  if (count <= 0) return;
  // Cleared so that values the caller leaves out start fresh, outside a table, instead of
  // continuing an earlier copy.
  own_ = {};
  inTable_ = inTable ? inTable : &own_.inTable;
  column_ = column ? column : &own_.column;
  row_ = row ? row : &own_.row;
  skipFirstBreak_ = skipFirstBreak ? skipFirstBreak : &own_.skipFirstBreak;
  keepWithNext_ = keepWithNext ? keepWithNext : &own_.keepWithNext;
  Copy(source, from, count);
  // The caller's variables may be gone after the call, so the pointers must not keep referring to
  // them.
  UseOwnState();
}

// Only the table values can come from the caller; the other two pointers still refer to the own
// state, just cleared, so CopyPar adds no keep-with-next here. A source paragraph outside a table
// leaves even the caller's state untouched.
void TWPTextAssembly::EnterTable(const TWPRichText& source, const TParagraph* sourcePar, bool* inTable,
                                 std::int32_t* column, std::int32_t* row) {
  if (!sourcePar || !sourcePar->IsTable()) return;
  own_ = {};
  inTable_ = inTable ? inTable : &own_.inTable;
  column_ = column ? column : &own_.column;
  row_ = row ? row : &own_.row;
  CopyPar(source, sourcePar, text_.Document().Body.Last());
  UseOwnState();
}

void TWPTextAssembly::UseOwnState() {
  inTable_ = &own_.inTable;
  column_ = &own_.column;
  row_ = &own_.row;
  skipFirstBreak_ = &own_.skipFirstBreak;
  keepWithNext_ = &own_.keepWithNext;
}

// A paragraph end counts as one character: CopyLine takes the characters off remaining, this
// method the ends. With "Hello" and "World" as paragraphs, offset 3 and count 5, "lo" leaves 3,
// the paragraph end 2, and "Wo" 0.
void TWPTextAssembly::Copy(const TWPRichText& source, const TLocationInRichText& from, int count) {
  if (!from.Paragraph) return;
  int remaining = count;
  const TParagraph* sourcePar = from.Paragraph;
  const TLine* sourceLine = from.Line;
  int offset = from.Offset;
  TParagraph* destPar = text_.Document().Body.Last();
  TLine* destLine = destPar->LastLine();

  // A range that starts at the very end of a paragraph has only the paragraph end to take from it.
  // Skipped or copied, that end uses up one of the count; a skip happens once and also closes the
  // table, so a table paragraph after it starts a new table.
  if (sourceLine == sourcePar->LastLine() && offset == sourceLine->Length()) {
    if (*skipFirstBreak_) {
      *skipFirstBreak_ = false;
      *inTable_ = false;
    } else {
      // Without this an empty cell, whose range starts at its end, would never become a cell here.
      if (sourcePar->IsTable()) CopyPar(source, sourcePar, destPar);
      destPar = AddParagraph(destPar);
      destLine = destPar->FirstLine();
    }
    --remaining;
    sourcePar = sourcePar->Next();
    if (!sourcePar) return;
    sourceLine = sourcePar->FirstLine();
    offset = 0;
  }
  // Done even when the paragraph end used up the count, so the paragraph it opened already has the
  // formatting of the source paragraph that follows. A destination paragraph that already holds
  // text is reformatted too.
  CopyPar(source, sourcePar, destPar);
  while (sourcePar && remaining > 0) {
    for (int l = sourcePar->IndexOfLine(sourceLine); l < sourcePar->LineCount() && remaining > 0; ++l) {
      destLine = AddLineIn(destPar, destLine);
      CopyLine(source, sourcePar, sourcePar->Line(l), offset, destPar, destLine, remaining);
      // The offset applies to the first copied line only; later lines are taken from their start.
      offset = 0;
    }
    if (remaining <= 0) break;
    destPar = AddParagraph(destPar);
    destLine = destPar->FirstLine();
    --remaining;
    sourcePar = sourcePar->Next();
    if (!sourcePar) break;
    sourceLine = sourcePar->FirstLine();
    CopyPar(source, sourcePar, destPar);
  }
}

// The owning paragraph is looked for from the end of the body backwards. An empty line is reused
// instead of adding another, and a line in no body paragraph comes back as it is.
TLine* TWPTextAssembly::AddLine(TLine* line) {
  if (line->IsEmpty()) return line;
  for (TParagraph* p = text_.Document().Body.Last(); p; p = p->Prev())
    if (p->IndexOfLine(line) >= 0) return p->InsertLineAfter(line);
  return line;
}

TLine* TWPTextAssembly::AddLineIn(TParagraph* paragraph, TLine* line) {
  return line->IsEmpty() ? line : paragraph->InsertLineAfter(line);
}

bool TWPTextAssembly::ResizeLine(TLine* line, int length) {
  if (!line || length < 0) return false;
  line->Resize(length);
  return true;
}

// Inserting through the paragraph's own list keeps the new one in the same body, header or footer.
TParagraph* TWPTextAssembly::AddParagraph(TParagraph* paragraph) {
  TParagraph* added = paragraph->Owner()->InsertAfter(paragraph);
  added->Attr.Include(paprMustReformat);
  return added;
}

// A source font without a name counts as no font, so no nameless entry reaches the destination's
// table.
int TWPTextAssembly::KXGetFontNr(const TWPRichText& source, int number) {
  if (number == kNoFont) return kNoFont;
  const TWPFont& font = source.Document().Header.Font(number);
  if (font.Name.empty()) return kNoFont;
  return text_.Header().AddFont(font);
}

int TWPTextAssembly::KXGetFontNr(const AnsiString& name) { return text_.Header().AddFont({name, ffNil, 0}); }

// Number 0 means automatic or none and is the same in each text; other numbers are translated
// through the colour itself, as the two tables may number it differently.
int TWPTextAssembly::ConvertColor(const TWPRichText& source, int number) {
  if (number == 0 || &source == &text_) return number;
  return text_.Header().ColorToNr(source.Document().Header.NrToColor(number));
}

// The key joins the source document's generation with the list number, so equal list numbers of
// different generations stay separate lists, while a repeated copy finds the list made the first
// time.
int TWPTextAssembly::ConvertNumberList(const TWPRichText& source, int list) {
  if (list == 0 || &source == &text_) return list;
  const auto [found, added] = numberLists_.try_emplace({source.Document().Generation(), list}, 0);
  if (added) found->second = text_.Document().CopyNumberList(source.Document(), list);
  return found->second;
}

void TWPTextAssembly::ConvertAttr(const TWPRichText& source, TAttr& attr) {
  attr.Font = std::uint8_t(KXGetFontNr(source, attr.Font));
  attr.Color = std::uint8_t(ConvertColor(source, attr.Color));
  attr.BGColor = std::uint8_t(ConvertColor(source, attr.BGColor));
}

void TWPTextAssembly::ConvertParAttr(const TWPRichText& source, TParAttr& attr) {
  attr.Color = std::uint8_t(ConvertColor(source, attr.Color));
  attr.Border.Color = std::uint8_t(ConvertColor(source, attr.Border.Color));
  attr.Font = std::uint8_t(KXGetFontNr(source, attr.Font));
  attr.NumberList = ConvertNumberList(source, attr.NumberList);
  ConvertAttr(source, attr.DefaultAttr);
}

void TWPTextAssembly::CopyPar(const TWPRichText& source, const TParagraph* sourcePar, TParagraph* destPar) {
  if (!sourcePar || !destPar) return;
  const TWPDocument& from = source.Document();
  TWPDocument& to = text_.Document();
  // Style 0 remains when the source paragraph's style is not found. Otherwise the style is added
  // by name and its entry here is overwritten with the source's definition, converted to this
  // text's numbers; within one text the number is kept.
  int style = 0;
  if (const TWPRTFStyle* sourceStyle = from.FindStyle(sourcePar->Attr.Style); sourceStyle && &source != &text_) {
    style = to.AddStyle(sourceStyle->Name);
    auto found = std::ranges::find(to.Styles, style, &TWPRTFStyle::Number);
    found->Par = sourceStyle->Par;
    found->Par.Style = style;
    ConvertParAttr(source, found->Par);
    found->Char = sourceStyle->Char;
    ConvertAttr(source, found->Char);
    const TWPRTFStyle* basedOn = to.FindStyle(from.StyleName(sourceStyle->BasedOn));
    const TWPRTFStyle* next = to.FindStyle(from.StyleName(sourceStyle->Next));
    found = std::ranges::find(to.Styles, style, &TWPRTFStyle::Number);
    // Related styles are linked by name and only if this text has them at this moment; they are
    // not added here, and -1 stands for no link.
    found->BasedOn = sourceStyle->BasedOn >= 0 && basedOn ? basedOn->Number : -1;
    found->Next = sourceStyle->Next >= 0 && next ? next->Number : -1;
  } else if (&source == &text_) {
    style = sourcePar->Attr.Style;
  }

  TParAttr attr = sourcePar->Attr;
  attr.Style = style;
  ConvertParAttr(source, attr);
  // Each bit is an index into its own text's tab list, so the source's bits cannot be kept. If
  // source stop 2 gets index 5 here, bit 2 becomes bit 5; a stop that gets a negative index is
  // dropped.
  attr.Tabs.reset();
  const std::vector<TTabStop>& tabs = from.Header.Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (!sourcePar->Attr.Tabs.test(i)) continue;
    const int index = text_.Header().AddTab(tabs[i]);
    if (index >= 0) attr.Tabs.set(std::size_t(index));
  }
  if (*keepWithNext_) attr.Include(paprKeepN);
  destPar->Attr = attr;
  if (destPar->IsTable() && destPar->Attr.Cell) CopyCell(source, sourcePar, destPar);
  else *inTable_ = false;
}

// Consecutive copies from one source table make one table here. A source row copied again
// (a row a template repeats) starts a new row, as does any change of the source row.
void TWPTextAssembly::CopyCell(const TWPRichText& source, const TParagraph* sourcePar, TParagraph* destPar) {
  const TCellDef& cell = *sourcePar->Attr.Cell;
  if (!*inTable_) {
    const TWPTable* table = source.Document().Table(cell.TableId);
    tableId_ = table ? text_.NewTable(table->Name, table->Params[0], table->Params[1], table->Params[2])
                     : text_.NewTable("", 0, 0, 0);
    destRow_ = 0;
  } else if (cell.Column != *column_ || cell.Row != *row_) {
    // The row number here runs independently of the source's: it rises when the source row changes
    // or the column steps back. A template row with columns 0 and 1 copied twice gives rows 0, 0,
    // 1, 1. The same column and row again is a further paragraph of the same cell.
    if (cell.Row != *row_ || cell.Column < *column_) ++destRow_;
  }
  *column_ = cell.Column;
  *row_ = cell.Row;
  TCellDef& copied = *destPar->Attr.Cell;
  copied.TableId = tableId_;
  // destRow_ can still be -1 if the caller's state reports an open table before this object has
  // started one.
  copied.Row = std::max(destRow_, 0);
  copied.Border.Color = std::uint8_t(ConvertColor(source, copied.Border.Color));
  *inTable_ = true;
}

void TWPTextAssembly::CopyLine(const TWPRichText& source, const TParagraph* sourcePar, const TLine* sourceLine, int start,
                               TParagraph* destPar, TLine* destLine, int& remaining) {
  destLine->Props = sourceLine->Props;
  if (sourceLine->IsEmpty()) {
    destLine->Resize(0);
    // An empty line has no character to carry a font, so the paragraph's default attribute carries
    // it, but only while the paragraph has no text.
    if (destPar->Length() == 0)
      destPar->Attr.DefaultAttr.Font = std::uint8_t(KXGetFontNr(source, sourcePar->Attr.DefaultAttr.Font));
    return;
  }
  // A start beyond the line's end gives a negative difference, which becomes 0: nothing is copied
  // and remaining stays.
  const int count = std::max(0, std::min(sourceLine->Length() - start, remaining));
  destLine->Reserve(destLine->Length() + count);
  // A run of characters shares its font and colours: the run converts them once. Only the
  // character before is remembered, since converting into a full table may reuse a number.
  TAttr runFrom;
  TAttr runTo;
  bool inRun = false;
  for (int i = 0; i < count; ++i) {
    TAttr attr = sourceLine->AttrAt(start + i);
    if (inRun && attr.Font == runFrom.Font && attr.Color == runFrom.Color && attr.BGColor == runFrom.BGColor) {
      attr.Font = runTo.Font;
      attr.Color = runTo.Color;
      attr.BGColor = runTo.BGColor;
    } else {
      runFrom = attr;
      ConvertAttr(source, attr);
      runTo = attr;
      inRun = true;
    }
    if (attr.Has(afsIsObject) && !attr.Has(afsIsFootnote)) {
      const TWPObject* object = source.Document().Object(attr.ObjRef);
      // A missing object or a placeholder without a picture queues a null, which keeps the later
      // objects matched to their characters; PostProcess then erases the character.
      pending_.push_back(!object ? nullptr
                         : object->Tag == kPlaceholderTag ? PlaceholderPicture(*object)
                                                          : CopyObject(*object));
      attr.ObjRef = kPendingObjectRef;
    } else if (attr.Has(afsIsInsertpoint)) {
      const TWPField* field = source.Document().Field(attr.ObjRef);
      attr.ObjRef = field ? text_.Document().AddField(*field) : 0;
    } else if (attr.Has(afsIsFootnote)) {
      const AnsiString* footnote = source.Document().Footnote(attr.ObjRef);
      attr.ObjRef = footnote ? text_.Document().AddFootnote(*footnote) : 0;
    } else {
      // A reference left from the source would point to an unrelated entry in this text.
      attr.ObjRef = 0;
    }
    destLine->Append(sourceLine->CharAt(start + i), attr);
  }
  remaining -= count;
}

std::unique_ptr<TWPObject> TWPTextAssembly::CopyObject(const TWPObject& object) {
  auto copy = object.CreateCopy();
  copy->WriteRTFMode = 2;
  return copy;
}

// The picture scaled to fit the placeholder's box, keeping its proportions.
std::unique_ptr<TWPObject> TWPTextAssembly::PlaceholderPicture(const TWPObject& placeholder) {
  if (placeholder.Name.empty() || !DataStack) return nullptr;
  AnsiString fileName;
  AnsiString content;
  // The item name is what follows the first ten characters of the placeholder's name; a shorter
  // name gives an empty item name.
  if (!DataStack->FindFile(placeholder.Name.substr(std::min<std::size_t>(10, placeholder.Name.size())), fileName, content) ||
      content.empty())
    return nullptr;
  const AnsiString extension = UpperExtension(fileName);
  auto picture = std::make_unique<TWPObject>();
  if (!picture->LoadFromData(extension, std::move(content))) return nullptr;
  if (picture->StreamName.empty()) picture->StreamName = extension;
  const double h = picture->ContentHeight;
  const double w = picture->ContentWidth;
  const double rh = placeholder.Height < 1 ? 1 : h / placeholder.Height;
  const double rw = placeholder.Width < 1 ? 1 : w / placeholder.Width;
  // The larger ratio decides, so both sides fit. A picture 4000 wide and 3000 high in a box of
  // 2000 by 1000 has ratios 2 and 3 and becomes 1333 by 1000. A ratio below 1 enlarges the
  // picture.
  const double r = std::max(rh, rw);
  if (r > 0) {
    picture->Height = int(h / r);
    picture->Width = int(w / r);
  } else {
    picture->Height = placeholder.Height;
    picture->Width = placeholder.Width;
  }
  picture->WriteRTFMode = 2;
  return picture;
}

void TWPTextAssembly::AppendTextIgnoreTables(const TWPRichText& source) {
  TParagraph* destPar = text_.Document().Body.Last();
  TLine* destLine = destPar->LastLine();
  for (const TParagraph* p = source.Document().Body.First(); p; p = p->Next()) {
    for (int l = 0; l < p->LineCount(); ++l) {
      destLine = destPar->InsertLineAfter(destLine);
      int whole = p->Line(l)->Length();
      CopyLine(source, p, p->Line(l), 0, destPar, destLine, whole);
    }
    if (!p->Next()) break;
    // The line feed takes the look of the character before it, whose numbers are already
    // converted; only the default attribute of an empty line still needs converting. Object bit
    // and reference must go, or PostProcess would take a queued object for the line feed.
    TAttr attr = destLine->IsEmpty() ? p->Attr.DefaultAttr : destLine->AttrAt(destLine->Length() - 1);
    if (destLine->IsEmpty()) ConvertAttr(source, attr);
    attr.Exclude(afsIsObject);
    attr.ObjRef = 0;
    destLine->Append('\n', attr);
  }
  text_.SetCPPosition(text_.GetCPPosition() + source.GetCharCount(true));
}

void TWPTextAssembly::PostProcess() {
  TWPDocument& document = text_.Document();
  for (TParagraph* p = document.Body.First(); p; p = p->Next()) {
    for (int l = 0; l < p->LineCount(); ++l) {
      TLine& line = *p->Line(l);
      // Backwards, so an erased mark does not shift the characters still to be tested.
      for (int i = line.Length() - 1; i >= 0; --i)
        if (line.AttrAt(i).Has(afsIsInsertpoint)) line.Erase(i, 1);
    }
  }
  for (TParagraph* p = document.Body.First(); p; p = p->Next()) {
    for (int l = 0; l < p->LineCount(); ++l) {
      TLine& line = *p->Line(l);
      for (int i = 0; i < line.Length(); ++i) {
        TAttr& attr = line.AttrAt(i);
        if (!attr.Has(afsIsObject) || attr.ObjRef != kPendingObjectRef) continue;
        std::unique_ptr<TWPObject> object;
        // The front entry belongs to the first marked character not yet served; with the queue
        // empty, remaining marked characters are erased like those with a null.
        if (!pending_.empty()) {
          object = std::move(pending_.front());
          pending_.pop_front();
        }
        if (object) {
          attr.ObjRef = document.AddObject(std::move(object));
        } else {
          // Stepping back makes the loop test the character that moved into the erased place.
          line.Erase(i--, 1);
        }
      }
    }
  }
  pending_.clear();
  text_.SetCPPosition(0);
}

// A mark at the given position itself is found too, so a caller going on must pass the position
// after the last hit. With none left, position becomes the text's length and number 0.
bool TWPTextAssembly::FootnoteFindNext(int& position, int& number) const {
  int at = std::max(position, 0);
  for (TLocationInRichText place = text_.GetLocation(at); place.Paragraph; place = text_.GetLocation(++at)) {
    if (place.Offset < place.Line->Length() && place.Line->AttrAt(place.Offset).Has(afsIsFootnote)) {
      position = at;
      number = place.Line->AttrAt(place.Offset).ObjRef;
      return true;
    }
  }
  position = text_.GetCharCount(true);
  number = 0;
  return false;
}

bool TWPTextAssembly::InsertTextAtCP(const AnsiString& text, const TAttr& attr, const TWPRichText* source) {
  // Only at the very start of a paragraph does it take over the formatting of the source's active
  // paragraph; further in, that would reformat text already there.
  if (source && text_.ActiveLine() == text_.ActiveParagraph()->FirstLine() && text_.ActivePosInLine() == 0)
    CopyPar(*source, source->ActiveParagraph(), text_.ActiveParagraph());
  const auto brace = text.find('{');
  // Only the first brace is looked at: if it opens another kind of group, the whole text goes in
  // literally.
  if (brace == AnsiString::npos || text.compare(brace + 1, 6, "\\super") != 0) return text_.InsertTextAtCP(text, attr);
  text_.InsertTextAtCP(std::string_view(text).substr(0, brace), attr);
  // For "m{\super 2} x" this inserts "m", then "2" raised, then " x". Without a closing brace
  // everything after the control word is raised.
  std::size_t from = text.find(' ', brace);
  from = from == AnsiString::npos ? text.size() : text.find_first_not_of(' ', from);
  if (from == AnsiString::npos) from = text.size();
  const auto close = text.find('}', from);
  TAttr super = attr;
  super.Include(afsSuper);
  text_.InsertTextAtCP(std::string_view(text).substr(from, close == AnsiString::npos ? AnsiString::npos : close - from), super);
  if (close != AnsiString::npos) text_.InsertTextAtCP(std::string_view(text).substr(close + 1), attr);
  return true;
}

void TWPTextAssembly::AssignToHeader(const TWPRichText* source) { AssignTo(true, source); }

void TWPTextAssembly::AssignToFooter(const TWPRichText* source) { AssignTo(false, source); }

void TWPTextAssembly::AssignTo(bool header, const TWPRichText* source) {
  TWPParagraphList& list = header ? text_.Document().PageHeader : text_.Document().PageFooter;
  list.Clear();
  if (!source) return;
  // Objects waiting for the body are set aside, since the ones copied here are placed at once
  // below and a shared queue would hand them to the wrong characters.
  auto waiting = std::move(pending_);
  pending_.clear();
  own_ = {};
  for (const TParagraph* p = source->Document().Body.First(); p; p = p->Next()) {
    TParagraph* destPar = list.Append();
    CopyPar(*source, p, destPar);
    // Has to follow CopyPar, which replaces the whole attribute including this flag.
    destPar->Attr.Exclude(paprMustReformat);
    TLine* destLine = destPar->FirstLine();
    for (int l = 0; l < p->LineCount(); ++l) {
      destLine = l == 0 ? destLine : destPar->InsertLineAfter(destLine);
      int whole = p->Line(l)->Length();
      CopyLine(*source, p, p->Line(l), 0, destPar, destLine, whole);
    }
  }
  // A single paragraph always gets a second one after it, even when it is empty itself; with more,
  // one is added only if the last holds text.
  if (list.Count() == 1 || list.Last()->Length() > 0) list.InsertAfter(list.Last())->Attr = list.Last()->Attr;
  for (TParagraph* p = list.First(); p; p = p->Next())
    for (int l = 0; l < p->LineCount(); ++l)
      for (int i = 0; i < p->Line(l)->Length(); ++i) {
        TAttr& attr = p->Line(l)->AttrAt(i);
        if (!attr.Has(afsIsObject) || attr.ObjRef != kPendingObjectRef || pending_.empty()) continue;
        auto object = std::move(pending_.front());
        pending_.pop_front();
        // Unlike in PostProcess, a character whose object is missing stays in the text, with
        // reference 0.
        attr.ObjRef = object ? text_.Document().AddObject(std::move(object)) : 0;
      }
  pending_ = std::move(waiting);
}
