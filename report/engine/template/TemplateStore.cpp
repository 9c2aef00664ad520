/*
 * Loads templates into one shared editor and turns their hidden text into linked command records.
 * InsertTemplate looks the key up first; otherwise LoadOneTemplate prepares the text, parses it,
 * appends it and runs Decode, which puts a marker in place of each command. At run time a position
 * leads through FindMarker to a footnote number, and CommandOfFootnote leads from there to the
 * record. Marker and paragraph positions count characters of the whole editor, so they hold only
 * while text before them stays unchanged.
 */
#include "report/engine/template/TemplateStore.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/assembly/WPTextAssembly.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/template/CommandDecoder.h"
#include "report/engine/template/MarkerCode.h"
#include "report/engine/template/TemplateAppend.h"
#include "report/engine/template/TemplateStyles.h"

#include <cstring>

namespace {

// Hidden text that is neither a field mark, an object nor a footnote is command text.
bool IsCommandChar(const TLine& line, int index) {
  const TAttr& attr = line.AttrAt(index);
  return attr.Has(afsHidden) && !attr.Has(afsIsInsertpoint) && !attr.Has(afsIsObject) && !attr.Has(afsIsFootnote);
}

// An "else" closes its "if" and also opens the stretch up to "endif", so "endif" accepts either.
bool Opens(const TBookMarkItem& closer, const TBookMarkItem& candidate) {
  switch (closer.type) {
    case TPC_ELSE:
      return candidate.type == TPC_IF;
    case TPC_ENDIF:
      return candidate.type == TPC_IF || candidate.type == TPC_ELSE;
    case TPC_ENDFOR:
      return candidate.type == TPC_FOR;
    default:
      return false;
  }
}

AnsiString DamagedMessage(const char* name) { return AnsiString("Soubor "_cp) + name + " obsahuje chybná data."_cp; }

}  // namespace

// "C:\a\b.rtf" and "C:b.rtf" both give "b.rtf"; null gives an empty key.
AnsiString TemplateKey(const char* name) {
  const std::string_view text(name ? name : "");
  const std::size_t folder = text.find_last_of("\\/");
  if (folder != std::string_view::npos) return AnsiString(text.substr(folder + 1));
  if (text.size() >= 2 && text[1] == ':') return AnsiString(text.substr(2));
  return AnsiString(text);
}

// The assembly refers to the editor, so editor_ must stay declared before editorAssembly_ in the
// class.
TTemplateStore::TTemplateStore()
    : editor_(std::make_unique<TWPRichText>()), editorAssembly_(std::make_unique<TWPTextAssembly>(*editor_)) {}

// Defined here because the header only forward-declares the editor and assembly types, which
// unique_ptr needs complete to delete them.
TTemplateStore::~TTemplateStore() = default;

TTemplateItem* TTemplateStore::InsertTemplate(const char* name) {
  if (!name) return nullptr;
  const AnsiString key = TemplateKey(name);
  // Names from different folders with the same last part share a key, so the one loaded first is
  // returned for both.
  if (TTemplateItem* loaded = GetTemplateDesc(key.c_str())) return loaded;
  std::unique_ptr<TTemplateItem> item = LoadOneTemplate(name);
  if (!item) return nullptr;
  item->name = key;
  templates_.push_back(std::move(item));
  // The vector holds pointers, so the returned item stays in place when later templates are added;
  // Clear destroys it.
  return templates_.back().get();
}

void TTemplateStore::UpdateStyles(TMemoryStream&) {}

std::unique_ptr<TMemoryStream> TTemplateStore::PreLoadTemplate(const char* name) {
  if (!source_ || !name) return nullptr;
  std::unique_ptr<TMemoryStream> variant = source_(name);
  if (!variant) return nullptr;
  UpdateStyles(*variant);
  const AnsiString prepared = PrepareTemplateStyles(variant->Bytes(), name);
  auto stream = std::make_unique<TMemoryStream>();
  stream->WriteBuffer(prepared.data(), prepared.size());
  // Writing leaves the position at the end, while the loader has to read from the start.
  stream->SetPosition(0);
  return stream;
}

std::unique_ptr<TTemplateItem> TTemplateStore::LoadOneTemplate(const char* name) {
  std::unique_ptr<TMemoryStream> prepared = PreLoadTemplate(name);
  if (!prepared) return nullptr;
  TWPRichText loaded;
  try {
    loaded.LoadFromStream(*prepared);
  } catch (const Exception& error) {
    throw EKXException(DamagedMessage(name) + " " + error.Message());
  }
  // Reached only after the text has parsed, so a damaged template raises its error before the
  // editor is touched.
  TParagraph* first = AppendTemplateText(*editorAssembly_, *editor_, loaded);
  const std::int32_t start = editor_->GetParStart(first);
  std::unique_ptr<TTemplateItem> item = Decode(first, start);
  // A text that never ends is not kept, so that trying it again does not pile it up.
  if (!item) DropFrom(first, start);
  else AddParagraphStarts(first, start);
  return item;
}

// Walks the paragraphs from first until "endtemplate" and returns null if there is none. Each run
// of command characters is copied to text and decoded from the front, while the line is edited in
// step: at marks the place in the line where the remaining text begins.
std::unique_ptr<TTemplateItem> TTemplateStore::Decode(TParagraph* first, std::int32_t start) {
  TWPDocument& document = editor_->Document();
  std::vector<TBookMarkItem*> loaded;
  std::int32_t parStart = start;
  for (TParagraph* paragraph = first; paragraph; paragraph = paragraph->Next()) {
    // With all characters in one line, an index in the line is also the offset in the paragraph.
    paragraph->MergeLines();
    TLine& line = *paragraph->FirstLine();
    for (int at = 0; at < line.Length();) {
      if (!IsCommandChar(line, at)) {
        ++at;
        continue;
      }
      int end = at;
      while (end < line.Length() && IsCommandChar(line, end)) ++end;
      TKXString text(line.Text().substr(std::size_t(at), std::size_t(end - at)));
      while (!text.IsEmpty()) {
        std::uint32_t consumed = 0;
        std::unique_ptr<TBookMarkItem> item = DecodeCommand(text, consumed);
        if (!item) {
          // The rest stays hidden text; a command may still begin further on.
          ++at;
          break;
        }
        if (item->type == TPC_COMMENT) {
          // A comment leaves no marker; at stays, as the text behind it moves up to that place.
          line.Erase(at, int(consumed));
          continue;
        }
        // Read before the line is edited, since the command's first character supplies the
        // formatting for the "X".
        TAttr shown = line.AttrAt(at);
        shown.Exclude(afsHidden);
        TAttr mark = shown;
        mark.Include(afsIsFootnote);
        mark.Include(afsSuper);
        item->id = counter_++;
        mark.ObjRef = document.AddFootnote(EncodeMarker(item->id));
        line.Insert(at, std::string_view(&kFootnoteChar, 1), mark);
        line.Insert(at + 1, "X", shown);
        const std::int32_t position = parStart + at;
        markers_[position] = mark.ObjRef;
        // Passes the mark and the "X", so that the erase below hits the command's own characters,
        // which the two inserts pushed back.
        at += 2;
        line.Erase(at, int(consumed));
        // Runs before the command joins the loaded list, so the search sees only earlier commands.
        Link(*item, position, mark.ObjRef, loaded);
        TBookMarkItem* command = item.get();
        byId_[command->id] = command;
        commands_.push_front(std::move(item));
        loaded.push_back(command);
        if (command->type == TPC_ENDTEMPLATE) {
          editor_->SetLocation({paragraph, &line, at});
          // Splits the paragraph behind the marker, so whatever follows "endtemplate" stays
          // outside this template.
          editor_->FastInputParagraph();
          auto done = std::make_unique<TTemplateItem>();
          done->start = start;
          // Covers the mark, the "X" and the paragraph end. With start 100 and the mark at 150 the
          // length is 53, so positions 100 to 152 belong to the template.
          done->length = position + 3 - start;
          return done;
        }
      }
    }
    // The extra 1 is the paragraph end. The length is read after the edits, so later positions
    // already account for markers and removed text.
    parStart += paragraph->Length() + 1;
  }
  return nullptr;
}

// Only commands of the same template are linked, so that a command left open in one template
// never sends the processing into another.
void TTemplateStore::Link(TBookMarkItem& closer, std::int32_t position, std::int32_t footnote,
                          const std::vector<TBookMarkItem*>& loaded) const {
  // Searches backwards for the nearest opener not yet linked, which makes nesting work: an inner
  // "endif" takes the inner "if", and the outer one then passes over it. In if, else, endif the
  // "if" gets the footnote and position of the "else", and the "else" those of the "endif".
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    TBookMarkItem& opener = **it;
    if (opener.link != 0 || !Opens(closer, opener)) continue;
    opener.link = footnote;
    opener.number = position;
    if (closer.type == TPC_ENDFOR) closer.text3 = opener.text3;
    return;
  }
}

// Removes the paragraphs behind first but keeps first itself, emptied, so the next template
// appended can take it over.
void TTemplateStore::DropFrom(TParagraph* first, std::int32_t start) {
  TWPParagraphList& body = editor_->Document().Body;
  while (body.Last() != first) body.Remove(body.Last());
  first->MergeLines();
  first->FirstLine()->Resize(0);
  // A marker at start belongs to the dropped text, hence lower_bound. A paragraph entry at start
  // may come from the previous template's last, empty paragraph, which still exists, hence
  // upper_bound below.
  markers_.erase(markers_.lower_bound(start), markers_.end());
  paragraphStarts_.erase(paragraphStarts_.upper_bound(start), paragraphStarts_.end());
  editor_->SetCPPosition(0);
}

// Must run after Decode, because markers, erased commands and the split at "endtemplate" change
// the paragraphs and their lengths.
void TTemplateStore::AddParagraphStarts(TParagraph* first, std::int32_t start) {
  for (TParagraph* paragraph = first; paragraph; paragraph = paragraph->Next()) {
    paragraphStarts_[start] = paragraph;
    start += paragraph->Length() + 1;
  }
}

TLocationInRichText TTemplateStore::Locate(std::int32_t position) const {
  // Finds the first start beyond the position; the entry before it is the paragraph wanted. With
  // starts 0, 11 and 30, position 15 is counted from 11.
  auto after = paragraphStarts_.upper_bound(position);
  if (after == paragraphStarts_.begin()) return editor_->GetLocation(position);
  --after;
  return wp::LocateFrom(after->second, after->first, position);
}

// Compares with the stored key exactly, so a name with a folder has to go through TemplateKey
// first.
TTemplateItem* TTemplateStore::GetTemplateDesc(const char* name) const {
  if (!name) return nullptr;
  for (const auto& item : templates_)
    if (item->name == name) return item.get();
  return nullptr;
}

TBookMarkItem* TTemplateStore::FindBMItem(std::uint32_t id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

const TTemplateItem* TTemplateStore::TemplateAt(std::int32_t position) const {
  for (const auto& item : templates_)
    if (position >= item->start && position < item->start + item->length) return item.get();
  return nullptr;
}

// Leaves both outputs unchanged when no marker follows.
bool TTemplateStore::FindMarker(std::int32_t from, std::int32_t& position, std::int32_t& footnote) const {
  const auto found = markers_.lower_bound(from);
  if (found == markers_.end()) return false;
  position = found->first;
  footnote = found->second;
  return true;
}

TBookMarkItem* TTemplateStore::CommandOfFootnote(std::int32_t footnote) const {
  // The footnote's text is the encoded id, so the record is found without knowing the marker's
  // position.
  const AnsiString* code = editor_->Document().Footnote(footnote);
  return code ? FindBMItem(DecodeMarker(*code)) : nullptr;
}

// The paragraph map holds plain pointers into the editor, so it has to be emptied together with
// it.
void TTemplateStore::Clear() {
  editor_->Clear();
  templates_.clear();
  markers_.clear();
  paragraphStarts_.clear();
}
