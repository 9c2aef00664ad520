/*
 * Turns a loaded template into a finished report stream. Run finds one marker after another,
 * copies the template text before it into the output and hands its command to Execute. A command
 * steers the walk by moving copy_, where the next copied text begins, and search_, where the next
 * marker is looked for. Conditions, loops and includes leave entries on the data stack that their
 * closing commands remove, so jumps and stack have to stay in step. The output collects one part
 * at a time, which FinishPart appends to the report.
 */
#include "report/engine/reporter/ReportWalk.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/reporter/Condition.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/format/CheckBox.h"
#include "report/engine/format/FieldFlags.h"
#include "report/engine/format/FieldValue.h"
#include "report/engine/format/Suffix.h"
#include "report/engine/stack/DefaultLoop.h"
#include "report/engine/template/TemplateStore.h"

namespace {

// One centimetre in twips.
constexpr std::int32_t kMargin = 567;

// Resets the whole page setup first, so nothing but these values differs from the defaults. The
// text width comes to 11906 - 2 * 567 = 10772 twips.
void SetPage(TWPRichText& text) {
  TWPPageSetup& page = text.Header().Page;
  page = TWPPageSetup{};
  page.PageSize = wp_DinA4;
  page.PageWidth = 11906;
  page.PageHeight = 16838;
  page.LeftMargin = page.RightMargin = page.TopMargin = page.BottomMargin = kMargin;
}

// For items that are objects the stack answers the address of a pointer, not of the object. The
// address must not be null; the pointer read from it may be, so callers test both.
template <class T>
T* Pointed(const void* value) {
  return *static_cast<T* const*>(value);
}

}  // namespace

bool TStackPictures::FindFile(const AnsiString& itemName, AnsiString& fileName, AnsiString& content) {
  std::uint8_t type = dtNone;
  const void* value = stack_.FindData(itemName.c_str(), type);
  // The lookup asks for any type, so the type has to be checked before the value is read as a file
  // pointer.
  if (!value || type != dtFile) return false;
  TKXFile* file = Pointed<TKXFile>(value);
  if (!file || file->IsEmpty()) return false;
  fileName = file->FileName();
  content = file->GetFile()->Bytes();
  return true;
}

TReportWalk::TReportWalk(TKXReporter& engine)
    : engine_(engine),
      templates_(engine.templates_),
      stack_(engine.dataStack_),
      template_(engine.templates_.Editor()),
      pictures_(engine.dataStack_) {
  engine_.busy_ = true;
  outputAssembly_.DataStack = &pictures_;
}

// Whatever ended the report, nothing that was pushed for it outlives it.
TReportWalk::~TReportWalk() {
  stack_.ClearDataStack();
  engine_.busy_ = false;
}

std::unique_ptr<TMemoryStream> TReportWalk::Run(const char* name) {
  const TTemplateItem* loaded = templates_.InsertTemplate(name);
  const TTemplateItem* item = templates_.GetTemplateDesc(name);
  // A template that was inserted but has no description under this name gets the warning; one that
  // could not be inserted ends here without a message.
  if (!item) {
    if (loaded) {
      ShowMessageBox(AnsiString("Šablonu \""_cp) + name +
                         "\" nelze zpracovat: název šablony nesmí obsahovat složku."_cp,
                     "Upozornění!"_cp, MB_OK | MB_ICONWARNING);
    }
    return nullptr;
  }
  SetPage(output_);
  SetPage(report_);
  copy_ = search_ = item->start;
  std::int32_t marker = 0;
  std::int32_t footnote = 0;
  while (!ended_ && templates_.FindMarker(search_, marker, footnote)) {
    const TBookMarkItem* command = templates_.CommandOfFootnote(footnote);
    CopyText(marker, copy_);
    // Both positions are set before the command runs, so that a command can override them to jump.
    // A marker takes two characters: after one at 40, copying goes on at 42 and the search at 41.
    copy_ = marker + 2;
    search_ = marker + 1;
    if (command) Execute(marker, *command);
  }
  // EndTemplate has already flushed the last part when it ended the walk; this covers a walk that
  // simply ran out of markers.
  if (!ended_) FinishPart();
  reportAssembly_.PostProcess();
  report_.FixFontTable();
  if (engine_.ConvertFontEvent) report_.ConvertFont(engine_.ConvertFontEvent);
  auto stream = std::make_unique<TMemoryStream>();
  report_.SaveToStream(*stream);
  return stream;
}

void TReportWalk::Execute(std::int32_t marker, const TBookMarkItem& command) {
  switch (command.type) {
    case TPC_FIELD:
      return Field(marker, command);
    case TPC_SUFFIX:
      return Suffix(marker, command);
    case TPC_CHECK:
      return Check(marker, command);
    case TPC_IF:
      return If(marker, command);
    case TPC_ELSE:
      return Else(marker, command);
    case TPC_ENDIF:
      return EndCondition();
    case TPC_FOR:
      return For(marker, command);
    case TPC_ENDFOR:
      return EndFor(marker, command);
    case TPC_FUNC:
      return Func(command);
    case TPC_INCLUDE:
      return Include(marker, command);
    case TPC_MARK:
      // Nothing is skipped yet: the flag is handed to the assembly with the next stretch of text
      // that CopyText copies.
      if (command.flags == mfSkipBreak) skipFirstBreak_ = true;
      return;
    case TPC_SYMBOL:
      if (const char sign = engine_.symbols_.SymbolChar(command.flags)) WriteText(marker, AnsiString(1, sign));
      return;
    case TPC_ENDTEMPLATE:
      return EndTemplate();
    case TPC_INDEX: {
      TKXString result;
      engine_.GetIndexResult(result, TextOf(command.text1));
      return WriteText(marker, AnsiString(result));
    }
    default:
      return;
  }
}

void TReportWalk::CopyText(std::int32_t upTo, std::int32_t from) {
  // Nothing lies between two adjacent markers, and after an include copy_ may even stand one
  // behind the next marker.
  if (from >= upTo) return;
  outputAssembly_.CopyFrom(template_, templates_.Locate(from), upTo - from, &inTable_, &column_, &row_, &skipFirstBreak_,
                           &keepWithNext_);
}

void TReportWalk::Field(std::int32_t marker, const TBookMarkItem& command) {
  std::uint8_t type = dtNone;
  const void* value = stack_.FindData(TextOf(command.text1), type);
  // An unknown name leaves no trace: no text is written and no table cell is entered.
  if (!value) return;
  if (type == dtRichString || type == dtRichText) {
    const TWPRtfStorage* text = Pointed<TWPRtfStorage>(value);
    if (!text) return;
    EnterTable(marker);
    TReportOutput::TMergeFce merge;
    if (engine_.MailMergeEvent) {
      merge = [this](const AnsiString& fieldName, TWPMMInsertTextContents& contents) {
        engine_.MailMergeEvent(fieldName, contents, stack_);
      };
    }
    writer_.InsertRichText(*text, merge);
    return;
  }
  if (type == dtFile) {
    TKXFile* file = Pointed<TKXFile>(value);
    if (!file) return;
    const TAttr attr = MarkerAttr(marker);
    EnterTable(marker);
    writer_.InsertPicture(*file, attr);
    return;
  }
  TKXString text;
  if (!FieldValueText(value, type, command.flags, command.number, engine_.symbols_, text)) return;
  WriteText(marker, AnsiString(text));
  // The unit follows only a value that was written, since a failed conversion has returned above.
  if ((command.flags & flUnit) && command.text2) writer_.InsertUnit(*command.text2, MarkerAttr(marker));
}

void TReportWalk::Suffix(std::int32_t marker, const TBookMarkItem& command) {
  std::uint8_t type = dtNone;
  const void* value = stack_.FindData(TextOf(command.text1), type);
  // An unknown name counts as 0, so the suffix that belongs to 0 is still chosen.
  const std::int64_t number = value ? SuffixNumber(value, type) : 0;
  if (const char* text = SuffixText(number, TextOf(command.text2), TextOf(command.text3), TextOf(command.text4)))
    WriteText(marker, text);
}

// Draws a box even when the name is unknown, with 0 as the value to compare; Field writes nothing
// in that case.
void TReportWalk::Check(std::int32_t marker, const TBookMarkItem& command) {
  std::uint8_t type = dtNone;
  const void* value = stack_.FindData(TextOf(command.text1), type);
  const bool checked = IsChecked(command.flags, command.number, value ? CheckValue(value, type) : 0);
  const TAttr attr = MarkerAttr(marker);
  EnterTable(marker);
  writer_.InsertCheckBox(checked, attr);
}

// With a second text the command calls the registered function of that name, and an unregistered
// one makes the condition false. Otherwise the value of the first text decides, and a name without
// a value reaches ConditionValue as null.
bool TReportWalk::Condition(const TBookMarkItem& command) {
  if (command.text2) {
    const TIfFce function = engine_.FindIfFce(command.text2->c_str());
    return function && function(command.text1 ? command.text1->c_str() : "", stack_, TextOf(command.text3));
  }
  std::uint8_t type = dtNone;
  const void* value = stack_.FindData(TextOf(command.text1), type);
  return ConditionValue(value, type);
}

void TReportWalk::If(std::int32_t marker, const TBookMarkItem& command) {
  if (Condition(command)) return PushScope(dsiCondition);
  const TBookMarkItem* closer = command.link ? templates_.CommandOfFootnote(command.link) : nullptr;
  // Without a closing command behind this marker there is no branch end to go to, so the rest of
  // the template is left out.
  if (!closer || command.number <= marker) return JumpToEnd(marker);
  copy_ = search_ = command.number + 2;
  // An "else" branch still ends in an "endif", which needs an entry to remove. With "if" at 100
  // and "else" at 150 the walk goes on at 152 with a scope pushed; had 150 been the "endif", it
  // would be passed already and no scope is needed.
  if (closer->type == TPC_ELSE) PushScope(dsiCondition);
}

// Reached only at the end of a true branch: the text up to the "endif" is left out.
void TReportWalk::Else(std::int32_t marker, const TBookMarkItem& command) {
  if (!command.link || command.number <= marker) {
    JumpToEnd(marker);
  } else {
    copy_ = command.number + 2;
    search_ = command.number + 1;
  }
  // The jump passes over the "endif", so the scope that If pushed for the true branch has to be
  // removed here.
  EndCondition();
}

// An "endif" met in an included template whose condition stands in the including one ends
// nothing: purging would take the include entry with it, and the template could then be
// entered again from within itself, without end.
void TReportWalk::EndCondition() {
  for (std::size_t i = 0; i < stack_.GetCount(); ++i) {
    const DSITyp type = stack_.GetItem(i)->type;
    // Data objects pushed inside the branch lie above its entry and say nothing about which scope
    // is open.
    if (type == dsiDataObject) continue;
    if (type == dsiInclude) return;
    break;
  }
  stack_.PurgeDataStack(kPurgeCondition);
}

void TReportWalk::For(std::int32_t marker, const TBookMarkItem& command) {
  const TForFce function = command.text3 ? engine_.FindForFce(command.text3->c_str()) : DefaultForFce;
  if (!function) return;
  auto loop = std::make_unique<TForItem>();
  loop->argument = TextOf(command.text1);
  loop->counterName = TextOf(command.text2);
  loop->start = marker;
  std::uint8_t type = dtNone;
  // The loop is started before its entry is pushed, so its argument is resolved in the enclosing
  // scopes; a nested loop can thus take its list from the current element of the outer one.
  void* element = function(fmStart, *loop, nullptr, type, stack_);
  // The count set by the loop function decides, not the element, which may be null. With 0 nothing
  // is pushed and the walk goes on behind the "endfor".
  if (loop->count != 0) {
    auto* item = new TDataStackItem(dsiLoop, static_cast<TKXDataObject*>(element));
    item->forFce = function;
    item->forItem = std::move(loop);
    stack_.Insert(item);
    return;
  }
  if (!command.link || command.number <= marker) return JumpToEnd(marker);
  copy_ = search_ = command.number + 2;
}

// Finds the "for" marker again at the position the newest loop started from and compares the
// closing position recorded there with this marker. An "endfor" whose "for" pushed no loop, for
// want of its function, thus cannot advance an outer loop.
TDataStackItem* TReportWalk::LoopClosedAt(std::int32_t marker) {
  TDataStackItem* loop = stack_.FindLast(dsiLoop);
  if (!loop || !loop->forItem) return nullptr;
  std::int32_t position = 0;
  std::int32_t footnote = 0;
  if (!templates_.FindMarker(loop->forItem->start, position, footnote) || position != loop->forItem->start)
    return nullptr;
  const TBookMarkItem* opener = templates_.CommandOfFootnote(footnote);
  return opener && opener->type == TPC_FOR && opener->number == marker ? loop : nullptr;
}

void TReportWalk::EndFor(std::int32_t marker, const TBookMarkItem& command) {
  TDataStackItem* loop = LoopClosedAt(marker);
  if (!loop) return;
  std::uint8_t type = dtNone;
  const void* last = stack_.FindData("IS_LAST", type);
  // A loop for which nothing answers IS_LAST ends after one pass instead of running on. The answer
  // may lie in the stack's shared buffer, so it is read before any other lookup.
  if (!last || (type == dtBool && *static_cast<const bool*>(last))) {
    keepWithNext_ = false;
    stack_.PurgeDataStack(kPurgeLoop);
    return;
  }
  TForItem& state = *loop->forItem;
  const TForFce function = loop->forFce ? loop->forFce : DefaultForFce;
  type = dtNone;
  loop->data = static_cast<TKXDataObject*>(function(fmNext, state, nullptr, type, stack_));
  // Drops the data objects that the finished pass pushed but keeps the loop entry, so state stays
  // valid below.
  stack_.PurgeDataStack(kPurgeRepeat);
  // The index has already moved on, so this is true on entering the last pass: with three elements
  // it is set when the index becomes 2, and cleared when that pass ends. A loop of one element
  // never sets it.
  if (command.flags == efKeepLast && state.count == std::uint32_t(state.index) + 1) keepWithNext_ = true;
  copy_ = state.start + 2;
  search_ = state.start + 1;
}

void TReportWalk::Func(const TBookMarkItem& command) {
  const TFuncFce function = engine_.FindFuncFce(TextOf(command.text1));
  if (!function) return;
  // The entry stays readable until the enclosing scope is purged; a null answer pushes nothing.
  if (TKXDataObject* object = function(stack_)) stack_.Insert(new TDataStackItem(dsiDataObject, object));
}

void TReportWalk::Include(std::int32_t marker, const TBookMarkItem& command) {
  AnsiString name;
  if (command.flags == ifItem) {
    // Asked for any type, so that an item of another type is not read as a text.
    std::uint8_t type = dtNone;
    const void* value = stack_.FindData(TextOf(command.text1), type);
    if (!value || type != dtString || !Pointed<TKXString>(value)) return;
    name = AnsiString(*Pointed<TKXString>(value));
  } else if (command.text1) {
    name = *command.text1;
  }
  const TTemplateItem* included = templates_.InsertTemplate(name.c_str());
  // An include of a template that is still open is passed over, as it would otherwise enter itself
  // again without end.
  if (!included || IsOpen(*included, marker)) return;
  auto* back = new TDataStackItem(dsiInclude);
  back->resumePosition = marker + 2;
  stack_.Insert(back);
  copy_ = search_ = included->start;
}

bool TReportWalk::IsOpen(const TTemplateItem& item, std::int32_t marker) const {
  if (templates_.TemplateAt(marker) == &item) return true;
  for (std::size_t i = 0; i < stack_.GetCount(); ++i) {
    const TDataStackItem* entry = stack_.GetItem(i);
    // Two before the resume position stands the "include" marker itself, which lies in the
    // including template. If A includes B, an include of A within B is found this way.
    if (entry->type == dsiInclude && templates_.TemplateAt(entry->resumePosition - 2) == &item) return true;
  }
  return false;
}

void TReportWalk::EndTemplate() {
  if (const TDataStackItem* include = stack_.FindLast(dsiInclude)) {
    // Read before PurgeThrough deletes the entry. For an "include" at 40 the search resumes at 42
    // but copying at 43: the character at 42 is not copied, yet a marker standing there is still
    // found.
    search_ = include->resumePosition;
    copy_ = include->resumePosition + 1;
    PurgeThrough(include);
  } else {
    stack_.PurgeDataStack(kPurgeReport);
    ended_ = true;
  }
  FinishPart();
}

// Scopes that the included template left open end with it, so that the include entry itself
// goes and the including template is not entered a second time.
void TReportWalk::PurgeThrough(const TDataStackItem* include) {
  std::size_t keep = stack_.GetCount();
  for (std::size_t i = 0; i < stack_.GetCount(); ++i) {
    // Positions count from the newest entry, so this is the number of entries older than the
    // include: with five entries and the include at position 1, three are kept.
    if (stack_.GetItem(i) == include) keep = stack_.GetCount() - 1 - i;
  }
  // A loop on top goes only with kPurgeLoop; any other scope would leave it there and this would
  // never finish. No call reaches below the include, because a purge stops at the first entry that
  // is not a data object.
  while (stack_.GetCount() > keep)
    stack_.PurgeDataStack(stack_.GetItem(0)->type == dsiLoop ? kPurgeLoop : kPurgeInclude);
}

void TReportWalk::JumpToEnd(std::int32_t marker) {
  const TTemplateItem* item = templates_.TemplateAt(marker);
  if (!item) return;
  // Moving both positions leaves out the text in between. A template that starts at 200 with
  // length 50 is continued at 247, where the "endtemplate" is met and closes it as usual.
  copy_ = search_ = item->start + item->length - 3;
}

void TReportWalk::PushScope(std::uint8_t type) { stack_.Insert(new TDataStackItem(DSITyp(type))); }

// Every part of the report begins a paragraph of its own.
void TReportWalk::FinishPart() {
  outputAssembly_.PostProcess();
  // The last character is not carried over, so a part that holds nothing else adds no paragraph to
  // the report.
  const int count = output_.GetCharCount(true) - 1;
  if (count > 0) {
    if (report_.Document().Body.Last()->Length() > 0) report_.FastAppendParagraph();
    reportAssembly_.CopyFrom(output_, 0, count, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  output_.Clear();
  // The cleared output holds no open cell any more; column_ and row_ count only while this is set.
  inTable_ = false;
}

TAttr TReportWalk::MarkerAttr(std::int32_t marker) {
  const TLocationInRichText at = templates_.Locate(marker + 1);
  TAttr attr;
  // At the end of a line there is no character to take the formatting from, so the paragraph's
  // default serves.
  if (at.Paragraph) attr = at.Offset < at.Line->Length() ? at.Line->AttrAt(at.Offset) : at.Paragraph->Attr.DefaultAttr;
  attr.ObjRef = 0;
  // These bits and the object reference belong to the marker, not to the text that replaces it.
  attr.Style &= ~(StyleBit(afsHidden) | StyleBit(afsIsFootnote) | StyleBit(afsIsObject) | StyleBit(afsIsInsertpoint));
  // Font and colour numbers are indexes into a document's own tables, so they are translated from
  // the template's to the output's. Colour 0 is kept as it is.
  attr.Font = std::uint8_t(outputAssembly_.KXGetFontNr(template_, attr.Font));
  const TTextHeader& from = template_.Document().Header;
  if (attr.Color != 0) attr.Color = std::uint8_t(output_.Header().ColorToNr(from.NrToColor(attr.Color)));
  if (attr.BGColor != 0) attr.BGColor = std::uint8_t(output_.Header().ColorToNr(from.NrToColor(attr.BGColor)));
  return attr;
}

// Opens the marker's cell in the output before something is inserted. A marker that stands first
// in its cell has no copied text before it that could have done so; further markers in the same
// cell find it open.
void TReportWalk::EnterTable(std::int32_t marker) {
  const TLocationInRichText at = templates_.Locate(marker);
  const TParagraph* paragraph = at.Paragraph;
  if (!paragraph || !paragraph->IsTable() || !paragraph->Attr.Cell) {
    inTable_ = false;
    return;
  }
  const TCellDef& cell = *paragraph->Attr.Cell;
  if (!inTable_ || cell.Column != column_ || cell.Row != row_)
    outputAssembly_.EnterTable(template_, paragraph, &inTable_, &column_, &row_);
}

void TReportWalk::WriteText(std::int32_t marker, const AnsiString& text) {
  const TAttr attr = MarkerAttr(marker);
  EnterTable(marker);
  writer_.InsertText(text, attr);
}
