// What the text builds: paragraphs and table cells, the entries of the font and colour tables
// and the style sheet, pictures, fields and footnotes.
#include "RtfReaderState.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <strings.h>

namespace rtf::reading {

namespace {

// Splits a field instruction into name and instruction. MERGEFIELD "City", in upper or lower case
// and with or without quotes, gives City and an empty instruction; another one such as "PAGE \*
// ARABIC" gives PAGE and keeps the whole text.
TWPField FieldOfInstruction(const AnsiString& instruction) {
  const AnsiString trimmed = Trimmed(instruction);
  constexpr std::string_view kMerge = "MERGEFIELD";
  if (trimmed.size() > kMerge.size() && strncasecmp(trimmed.c_str(), kMerge.data(), kMerge.size()) == 0 &&
      trimmed[kMerge.size()] == ' ') {
    AnsiString name = Trimmed(std::string_view(trimmed).substr(kMerge.size()));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    return {std::move(name), {}};
  }
  return {trimmed.substr(0, trimmed.find(' ')), trimmed};
}

// An empty instruction marks a merge field, so it decides which start character the field gets.
char StartCharOf(const TWPDocument& document, const TAttr& mark) {
  const TWPField* field = document.Field(mark.ObjRef);
  return field && !field->Instruction.empty() ? kOtherFieldStartChar : kFieldStartChar;
}

}  // namespace

void Reader::AddTextTo(int sinkIndex, char ch, const TAttr& attr) {
  Sink& sink = sinks_[std::size_t(sinkIndex)];
  // A paragraph is created when its first character arrives, so an ended paragraph leaves no empty
  // one behind it.
  if (!sink.current) sink.current = sink.list->Append();
  sink.current->LastLine()->Append(ch, attr);
}

// Completes the sink's paragraph with the formatting in force at its end, as RTF requires, or
// appends an empty one if no text came. Inside a table it also gives the paragraph its cell.
void Reader::ParagraphEnd(Action how) {
  const Group& group = State();
  Sink& sink = sinks_[std::size_t(group.sink)];
  TParagraph* paragraph = sink.current ? sink.current : sink.list->Append();
  sink.current = nullptr;
  paragraph->Attr = group.par;
  paragraph->Attr.DefaultAttr = group.chr;
  TakeParNumbering(group, *paragraph, sink);
  if (!group.inTable) {
    paragraph->Attr.Exclude(paprIsTable);
    paragraph->Attr.Cell.reset();
    // A paragraph outside a table ends the table, so the next table paragraph opens a new one.
    sink.tableId = 0;
    sink.rowParagraphs.clear();
    return;
  }
  if (sink.tableId == 0) {
    sink.tableId = document_.NewTable(table_.Name, table_.Params[0], table_.Params[1], table_.Params[2]);
    // The name and parameters serve one table; clearing them keeps the next table from taking them
    // over.
    table_ = {};
    sink.row = sink.column = 0;
    TakeRowIndents(sink.tableId);
  }
  paragraph->Attr.Include(paprIsTable);
  TCellDef cell;
  cell.TableId = sink.tableId;
  cell.Column = sink.column;
  cell.Row = sink.row;
  paragraph->Attr.Cell = cell;
  TakeCellDefinition(*paragraph);
  sink.rowParagraphs.push_back(paragraph);
  // Only a cell end moves to the next column. Text with two \par and then \cell gives three
  // paragraphs in the same column.
  if (how == Action::kCell) ++sink.column;
}

// A row definition may follow its cells; cells read before it take their edges now, and
// every cell the row's keeping together.
void Reader::RowEnd() {
  Sink& sink = sinks_[std::size_t(State().sink)];
  // Text left after the last cell end becomes a cell of its own. This must come before the loop,
  // which then reaches that paragraph as well.
  if (sink.current && sink.current->Length() > 0) ParagraphEnd(Action::kCell);
  for (TParagraph* paragraph : sink.rowParagraphs) {
    // An edge of 0 means that no definition was known when the paragraph ended.
    if (paragraph->Attr.Cell->CellX == 0) TakeCellDefinition(*paragraph);
    paragraph->Attr.Cell->KeepRow = rowKeep_;
  }
  if (sink.row == 0 && sink.tableId != 0) TakeRowIndents(sink.tableId);
  sink.rowParagraphs.clear();
  ++sink.row;
  sink.column = 0;
}

// The edge, border and vertical alignment of the paragraph's cell and whether its row keeps
// together, once its row defines them.
void Reader::TakeCellDefinition(TParagraph& paragraph) {
  TCellDef& cell = *paragraph.Attr.Cell;
  cell.KeepRow = rowKeep_;
  // A column not defined yet keeps its edge at 0, by which RowEnd knows to try again.
  if (cell.Column >= int(cells_.size())) return;
  const CellDefinition& definition = cells_[std::size_t(cell.Column)];
  cell.CellX = definition.cellX;
  cell.Border = definition.border;
  // Both flags are cleared first, so an alignment from an earlier definition cannot remain beside
  // the new one.
  paragraph.Attr.Exclude(paprVertCenter);
  paragraph.Attr.Exclude(paprVertBottom);
  if (definition.vertical != 0) paragraph.Attr.Include(TParProp(definition.vertical));
}

// The table keeps the indents of its first row.
void Reader::TakeRowIndents(int tableId) {
  if (TWPTable* table = document_.Table(tableId)) {
    table->IndentLeft = rowIndentLeft_;
    table->IndentRight = rowIndentRight_;
  }
}

void Reader::FinishSink(Sink& sink) {
  // Removes a last paragraph that was started but got no characters.
  if (sink.current && sink.current->Length() == 0) sink.list->Remove(sink.current);
  sink.current = nullptr;
}

void Reader::FontEntryEnd() {
  AnsiString name = Trimmed(font_.Name);
  font_.Name.clear();
  if (name.empty()) return;
  TTextHeader& header = document_.Header;
  int number = -1;
  // The font keeps its RTF number when that slot exists and is free; otherwise it takes the first
  // free one. If \f300 lands in slot 0, fontNumbers_ maps 300 to 0. With all slots taken the font
  // is dropped.
  if (rtfFont_ >= 0 && rtfFont_ < kFontCount - 1 && header.Font(rtfFont_).Name.empty()) number = rtfFont_;
  for (int i = 0; number < 0 && i < kFontCount - 1; ++i)
    if (header.Font(i).Name.empty()) number = i;
  if (number < 0) return;
  header.Font(number) = {std::move(name), font_.Family, font_.Charset};
  fontNumbers_[rtfFont_] = number;
}

void Reader::ColorEntryEnd() {
  // Colours are referred to by position, so an entry without components still takes a place, as
  // colour 0. In ";\red255\green0\blue0;" entry 0 is that colour and entry 1 is 255 << 16, pure
  // red.
  if (!colorSet_) {
    colorNumbers_.push_back(0);
  } else if (colorNumbers_.size() < 1024) {
    const bool added = document_.Header.AppendColor(TWPColor(red_ << 16 | green_ << 8 | blue_));
    // A colour the header cannot take is entered as 0, which keeps the positions of those after it
    // right.
    colorNumbers_.push_back(added ? document_.Header.ColorCount() - 1 : 0);
  }
  red_ = green_ = blue_ = 0;
  colorSet_ = false;
}

void Reader::StyleEntryEnd(const Group& group) {
  if (int(document_.Styles.size()) >= kMaxStyles) Damaged("příliš mnoho stylů"_cp);
  TWPRTFStyle style = std::move(style_);
  style_ = {};
  style.Name = Trimmed(style.Name);
  style.Par = group.par;
  style.Par.Style = style.Number;
  style.Char = group.chr;
  // The list is only noted by style number here; TakeStyleLists runs at the end of Read.
  if (group.styleList != 0) styleLists_[style.Number] = group.styleList;
  // A later entry with the same number replaces the earlier one, so numbers stay unique.
  const auto found = std::ranges::find(document_.Styles, style.Number, &TWPRTFStyle::Number);
  if (found != document_.Styles.end()) *found = std::move(style);
  else document_.Styles.push_back(std::move(style));
}

void Reader::PictureEnd(const Group& group) {
  PictureState& picture = pictures_[std::size_t(group.picture)];
  // Without a known format nothing is added, neither an object nor a character in the text.
  if (!picture.hasFormat) return;
  auto object = std::move(picture.object);
  // A shown size given in the text wins over scaling; otherwise a content width of 2000 at 50
  // percent gives 2000 * 50 / 100 = 1000.
  object->Width = picture.shownWidth >= 0 ? picture.shownWidth : int(long(object->ContentWidth) * picture.scaleX / 100);
  object->Height = picture.shownHeight >= 0 ? picture.shownHeight : int(long(object->ContentHeight) * picture.scaleY / 100);
  TAttr attr = group.chr;
  attr.Include(afsIsObject);
  attr.ObjRef = document_.AddObject(std::move(object));
  AddTextTo(group.sink, kObjectChar, attr);
}

// Enters the field and writes its hidden start mark before the result's text. The instruction must
// already have been read, because the field is made from it here.
void Reader::FieldResultStart() {
  Group& group = State();
  FieldState& field = fields_[std::size_t(group.field)];
  field.started = true;
  field.startAttr = group.chr;
  field.startAttr.Include(afsIsInsertpoint);
  field.startAttr.Include(afsHidden);
  field.startAttr.ObjRef = document_.AddField(FieldOfInstruction(field.instruction));
  AddTextTo(field.sink, StartCharOf(document_, field.startAttr), field.startAttr);
}

void Reader::FieldEnd(const Group& group) {
  FieldState& field = fields_[std::size_t(group.field)];
  // A field without a result still gets its start mark, so that start and end marks come in pairs.
  if (!field.started) {
    field.started = true;
    field.startAttr = group.chr;
    field.startAttr.Include(afsIsInsertpoint);
    field.startAttr.Include(afsHidden);
    field.startAttr.ObjRef = document_.AddField(FieldOfInstruction(field.instruction));
    AddTextTo(field.sink, StartCharOf(document_, field.startAttr), field.startAttr);
  }
  // The end mark reuses the start mark's attributes and so refers to the same field.
  AddTextTo(field.sink, kFieldEndChar, field.startAttr);
}

// The footnote's text without the blanks and paragraph ends that close it, all of them, so
// that the text reads the same each time it is written and read again; its mark goes where
// the footnote stood.
void Reader::FootnoteEnd(const Group& group) {
  std::string_view text = footnote_;
  while (text.ends_with(' ') || text.ends_with("\r\n")) text.remove_suffix(text.ends_with(' ') ? 1 : 2);
  // The text is a view into footnote_, so the copy has to be made before the clearing.
  const AnsiString kept = Trimmed(text);
  footnote_.clear();
  // CloseGroup has already dropped the footnote's group, so the top one is the surrounding text;
  // the mark takes its formatting, not the footnote's.
  TAttr attr = groups_.empty() ? group.chr : groups_.back().chr;
  attr.Include(afsIsFootnote);
  attr.Include(afsSuper);
  attr.ObjRef = document_.AddFootnote(kept);
  AddTextTo(group.sink, kFootnoteChar, attr);
}

void Reader::ReadBinary(int count) {
  // Comparing with the bytes that remain, rather than adding the count to at_, avoids an overflow.
  if (count < 0 || std::size_t(count) > rtf_.size() - at_) Damaged("neplatná délka \\bin"_cp);
  const std::string_view bytes = rtf_.substr(at_, std::size_t(count));
  at_ += std::size_t(count);
  // \bin and all its bytes count as one fallback character.
  if (pendingSkip_ > 0) {
    --pendingSkip_;
    return;
  }
  if (State().destination != Destination::kPicture) return;
  AnsiString& data = pictures_[std::size_t(State().picture)].object->Data;
  if (data.size() + bytes.size() > kMaxPictureBytes) Damaged("příliš velký obrázek"_cp);
  // These bytes are raw picture data, appended as they are and not read as hex digits.
  data += bytes;
}

}  // namespace rtf::reading
