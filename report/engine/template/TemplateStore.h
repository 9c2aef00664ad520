#pragma once

#include "report/engine/template/BookMarkItem.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TMemoryStream;
class TParagraph;
struct TLocationInRichText;
class TWPRichText;
class TWPTextAssembly;

// The loaded templates of the report engine. Every template is appended once to the template
// editor; each command of its hidden text becomes a command record, and in the text a marker
// takes its place: a footnote mark whose footnote holds the command's id, followed by an "X"
// that carries the formatting in which the command writes.
class TTemplateStore {
 public:
  TTemplateStore();
  ~TTemplateStore();
  TTemplateStore(const TTemplateStore&) = delete;
  TTemplateStore& operator=(const TTemplateStore&) = delete;

  // The RTF text of the named template's variant under the current profile; null when the
  // profiles do not list the template or give no text for it.
  using TVariantSource = std::function<std::unique_ptr<TMemoryStream>(const char* name)>;
  void SetVariantSource(TVariantSource source) { source_ = std::move(source); }

  // The loaded template of the name's key (the part behind the last folder separator or drive
  // prefix), loaded first when needed; null when it cannot be loaded. A damaged template
  // raises EKXException naming it.
  TTemplateItem* InsertTemplate(const char* name);
  // Appends the template's prepared text to the template editor and decodes its commands;
  // null, with the editor as it was, when the profiles do not list the template, when it has
  // no text or when its text has no "endtemplate".
  std::unique_ptr<TTemplateItem> LoadOneTemplate(const char* name);
  // The template's text with its styles prepared, positioned at 0; null when the profiles do
  // not list it or give no text for it.
  std::unique_ptr<TMemoryStream> PreLoadTemplate(const char* name);
  // A hook for the variant's text before it is prepared; it changes nothing.
  void UpdateStyles(TMemoryStream& stream);

  TTemplateItem* GetTemplateDesc(const char* name) const;
  TBookMarkItem* FindBMItem(std::uint32_t id) const;
  // The loaded template whose characters include the position, or null.
  const TTemplateItem* TemplateAt(std::int32_t position) const;

  // The first marker at or after the position: its position and footnote number.
  bool FindMarker(std::int32_t from, std::int32_t& position, std::int32_t& footnote) const;
  // The command a marker's footnote names, or null.
  TBookMarkItem* CommandOfFootnote(std::int32_t footnote) const;
  // The place of a position of the template editor, as its text would find it, but counted
  // from the nearest paragraph start before it instead of from the editor's beginning.
  TLocationInRichText Locate(std::int32_t position) const;

  // Empties the template editor and forgets the loaded templates; the commands and their
  // counter stay, since ids are never given twice.
  void Clear();

  TWPRichText& Editor() { return *editor_; }
  const TWPRichText& Editor() const { return *editor_; }
  std::size_t TemplateCount() const { return templates_.size(); }

 private:
  std::unique_ptr<TTemplateItem> Decode(TParagraph* first, std::int32_t start);
  void Link(TBookMarkItem& closer, std::int32_t position, std::int32_t footnote,
            const std::vector<TBookMarkItem*>& loaded) const;
  void DropFrom(TParagraph* first, std::int32_t start);
  void AddParagraphStarts(TParagraph* first, std::int32_t start);

  TVariantSource source_;
  std::unique_ptr<TWPRichText> editor_;
  std::unique_ptr<TWPTextAssembly> editorAssembly_;
  std::vector<std::unique_ptr<TTemplateItem>> templates_;
  // Newest first, as closing commands look for their openers.
  std::deque<std::unique_ptr<TBookMarkItem>> commands_;
  std::unordered_map<std::uint32_t, TBookMarkItem*> byId_;
  std::uint32_t counter_ = 0;
  // Marker positions in the template editor with their footnote numbers.
  std::map<std::int32_t, std::int32_t> markers_;
  // The template editor's paragraphs by the position of their first character, from the
  // first loaded template's on. Templates are only ever appended, so a paragraph's start stays
  // until a failed load or Clear takes the paragraph away, and both take its entry too.
  std::map<std::int32_t, TParagraph*> paragraphStarts_;
};

// The key under which a template is kept: the part of the name behind its last "\" or "/",
// or behind a drive prefix "X:" when it has no folder.
AnsiString TemplateKey(const char* name);
