/*
 * Keeps what a whole text shares and hands out the numbers by which its paragraphs and characters
 * name styles, objects, fields, footnotes, tables and lists. Fields and number lists are numbered
 * by their place in a vector plus one, so taking an entry out of the middle would renumber those
 * after it. Objects and tables get theirs from counters that start again only in Clear. Lookups
 * answer pointers into the containers and null for an unknown number; a pointer to a style, field
 * or list level holds only until its vector grows.
 */
#include "WPDocument.h"

#include <algorithm>
#include <atomic>
#include <strings.h>

namespace {

// Every call in the process gets a different number, the first being 1; the atomic keeps that true
// when documents are made on several threads.
std::uint64_t NextDocumentGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

TWPDocument::TWPDocument() : generation_(NextDocumentGeneration()) { EnsureParagraph(); }

void TWPDocument::Clear() {
  generation_ = NextDocumentGeneration();
  Header.Clear();
  Styles.clear();
  Body.Clear();
  PageHeader.Clear();
  PageFooter.Clear();
  FirstPageHeader.Clear();
  FirstPageFooter.Clear();
  NumberLists.clear();
  objects_.clear();
  // Restarting at 1 is right only because objects_ was just emptied; otherwise AddObject would
  // overwrite a living object.
  nextObject_ = 1;
  fields_.clear();
  footnotes_.clear();
  tables_.clear();
  nextTable_ = 1;
  EnsureParagraph();
}

void TWPDocument::EnsureParagraph() {
  if (Body.IsEmpty()) Body.Append();
}

const TWPRTFStyle* TWPDocument::FindStyle(int number) const {
  const auto found = std::ranges::find(Styles, number, &TWPRTFStyle::Number);
  return found != Styles.end() ? &*found : nullptr;
}

const TWPRTFStyle* TWPDocument::FindStyle(const AnsiString& name) const {
  // Letter case is ignored, so "heading 1" finds "Heading 1"; of several matches the first in the
  // sheet wins.
  const auto found = std::ranges::find_if(
      Styles, [&](const TWPRTFStyle& style) { return strcasecmp(style.Name.c_str(), name.c_str()) == 0; });
  return found != Styles.end() ? &*found : nullptr;
}

int TWPDocument::AddStyle(const AnsiString& name) {
  if (const TWPRTFStyle* style = FindStyle(name)) return style->Number;
  int number = 0;
  // One above the highest number in use, so gaps stay open: styles 0, 2 and 5 give 6, an empty
  // sheet gives 0.
  for (const TWPRTFStyle& style : Styles) number = std::max(number, style.Number + 1);
  TWPRTFStyle style;
  style.Number = number;
  style.Name = name;
  Styles.push_back(std::move(style));
  return number;
}

AnsiString TWPDocument::StyleName(int number) const {
  const TWPRTFStyle* style = FindStyle(number);
  return style ? style->Name : AnsiString();
}

TWPObject* TWPDocument::Object(int ref) const {
  const auto found = objects_.find(ref);
  return found != objects_.end() ? found->second.get() : nullptr;
}

int TWPDocument::AddObject(std::unique_ptr<TWPObject> object) {
  // After 999 comes 1001, as 1000 would be taken for a copied object still waiting for its place.
  if (nextObject_ == kPendingObjectRef) ++nextObject_;
  const int ref = nextObject_++;
  objects_[ref] = std::move(object);
  return ref;
}

// Hands ownership to the caller. The number is not given out again before Clear, so a reference
// left in the text finds null and not some other object.
std::unique_ptr<TWPObject> TWPDocument::TakeObject(int ref) {
  const auto found = objects_.find(ref);
  if (found == objects_.end()) return nullptr;
  auto object = std::move(found->second);
  objects_.erase(found);
  return object;
}

const TWPField* TWPDocument::Field(int ref) const {
  return ref > 0 && ref <= int(fields_.size()) ? &fields_[std::size_t(ref - 1)] : nullptr;
}

int TWPDocument::AddField(TWPField field) {
  // A field equal in both name and instruction shares the existing entry, so one number can stand
  // at several places in the text.
  const auto found = std::ranges::find(fields_, field);
  if (found != fields_.end()) return int(found - fields_.begin()) + 1;
  fields_.push_back(std::move(field));
  return int(fields_.size());
}

const AnsiString* TWPDocument::Footnote(int number) const {
  const auto found = footnotes_.find(number);
  return found != footnotes_.end() ? &found->second : nullptr;
}

int TWPDocument::AddFootnote(AnsiString text) {
  // The map is ordered, so its last key is the highest: footnotes 1 and 3 give 4.
  const int number = footnotes_.empty() ? 1 : footnotes_.rbegin()->first + 1;
  footnotes_[number] = std::move(text);
  return number;
}

const TWPTable* TWPDocument::Table(int id) const {
  const auto found = tables_.find(id);
  return found != tables_.end() ? &found->second : nullptr;
}

TWPTable* TWPDocument::Table(int id) {
  const auto found = tables_.find(id);
  return found != tables_.end() ? &found->second : nullptr;
}

int TWPDocument::NewTable(const AnsiString& name, int param1, int param2, int param3) {
  const int id = nextTable_++;
  tables_[id] = TWPTable{name, {param1, param2, param3}};
  return id;
}

const TWPNumberLevel* TWPDocument::NumberLevel(int list, int level) const {
  // Lists count from 1 and levels from 0; list 0 means the paragraph is in none.
  if (list <= 0 || list > int(NumberLists.size())) return nullptr;
  const std::vector<TWPNumberLevel>& levels = NumberLists[std::size_t(list - 1)].Levels;
  return level >= 0 && level < int(levels.size()) ? &levels[std::size_t(level)] : nullptr;
}

int TWPDocument::AddNumberList(TWPNumberList list) {
  NumberLists.push_back(std::move(list));
  return int(NumberLists.size());
}

int TWPDocument::CopyNumberList(const TWPDocument& from, int list) {
  if (list <= 0 || list > int(from.NumberLists.size())) return 0;
  // Works on a copy, so the source list keeps its own font numbers.
  TWPNumberList copy = from.NumberLists[std::size_t(list - 1)];
  for (TWPNumberLevel& level : copy.Levels)
    if (level.Font != kNoFont && !from.Header.Font(level.Font).Name.empty())
      level.Font = std::uint8_t(Header.AddFont(from.Header.Font(level.Font)));
    else
      level.Font = kNoFont;
  return AddNumberList(std::move(copy));
}

bool IsFieldStart(const TLine& line, int index) {
  // Tests only for "not the end mark", so merge fields and other fields both qualify. The index
  // must lie within the line.
  return line.AttrAt(index).Has(afsIsInsertpoint) && line.CharAt(index) != kFieldEndChar;
}

int FindFieldEnd(const TLine& line, int start) {
  // Matching the number skips the end marks of other fields: from a start with number 3, an end
  // mark numbered 4 is passed over.
  const int ref = line.AttrAt(start).ObjRef;
  for (int i = start + 1; i < line.Length(); ++i)
    if (line.AttrAt(i).Has(afsIsInsertpoint) && line.CharAt(i) == kFieldEndChar && line.AttrAt(i).ObjRef == ref) return i;
  return -1;
}
