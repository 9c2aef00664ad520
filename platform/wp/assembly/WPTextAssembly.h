#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>

class TLine;
class TParagraph;
struct TParAttr;
class TWPObject;
class TWPRichText;
struct TAttr;
struct TLocationInRichText;

// Where the pictures of placeholders come from: the report's data, looked up by item name.
class TWPPlaceholderData {
 public:
  virtual ~TWPPlaceholderData() = default;
  // The file of a file item: its name (for the extension) and its content. False when the
  // item is missing, is not a file or is empty.
  virtual bool FindFile(const AnsiString& itemName, AnsiString& fileName, AnsiString& content) = 0;
};

// Builds a text out of pieces of other texts, as the report engine assembles a report:
// character ranges with their paragraphs, tables and pictures are copied into the
// destination, with fonts, colours, tab stops and styles carried over to its own tables.
// Objects that the copied characters stand for wait in a queue until PostProcess places them.
class TWPTextAssembly {
 public:
  explicit TWPTextAssembly(TWPRichText& destination);
  ~TWPTextAssembly();
  TWPTextAssembly(const TWPTextAssembly&) = delete;
  TWPTextAssembly& operator=(const TWPTextAssembly&) = delete;

  // Not owned; null when pictures are not looked up.
  TWPPlaceholderData* DataStack = nullptr;

  // Appends the source's characters from start up to but excluding end. The five values
  // belong to the caller and carry the state of a table from one copy to the next: whether
  // the last copied paragraph was in a table and its source column and row, whether a
  // paragraph end at the start is left out, and whether copied paragraphs keep with the next.
  void CopyFrom(const TWPRichText& source, int start, int end, bool* inTable, std::int32_t* column, std::int32_t* row,
                bool* skipFirstBreak, bool* keepWithNext);
  // The same for count characters from the place of start, which the caller found already.
  void CopyFrom(const TWPRichText& source, const TLocationInRichText& from, int count, bool* inTable,
                std::int32_t* column, std::int32_t* row, bool* skipFirstBreak, bool* keepWithNext);
  void CopyPar(const TWPRichText& source, const TParagraph* sourcePar, TParagraph* destPar);
  // Makes the last paragraph a cell of the table the source paragraph lies in, as a copy that
  // starts in that paragraph would, with the caller's table state: for text written into a
  // cell before anything of the cell was copied.
  void EnterTable(const TWPRichText& source, const TParagraph* sourcePar, bool* inTable, std::int32_t* column,
                  std::int32_t* row);
  void CopyLine(const TWPRichText& source, const TParagraph* sourcePar, const TLine* sourceLine, int start,
                TParagraph* destPar, TLine* destLine, int& remaining);

  TLine* AddLine(TLine* line);
  bool ResizeLine(TLine* line, int length);
  TParagraph* AddParagraph(TParagraph* paragraph);

  // This text's number for the source's font (added when missing); kNoFont for none.
  int KXGetFontNr(const TWPRichText& source, int number);
  int KXGetFontNr(const AnsiString& name);

  // Appends every source paragraph to the last paragraph, joined by line feeds.
  void AppendTextIgnoreTables(const TWPRichText& source);
  // After a report is assembled: field marks go, waiting objects take their places.
  void PostProcess();
  // From position on, the next footnote mark: its position and footnote number.
  bool FootnoteFindNext(int& position, int& number) const;
  // Inserts at the caret; the first "{\super ...}" group of the text becomes superscript.
  bool InsertTextAtCP(const AnsiString& text, const TAttr& attr, const TWPRichText* source);
  // The page header or footer becomes a copy of the source's body ending with an empty
  // paragraph; null empties it.
  void AssignToHeader(const TWPRichText* source);
  void AssignToFooter(const TWPRichText* source);

  std::size_t PendingObjects() const { return pending_.size(); }

 private:
  // The copy state used outside a CopyFrom and for a caller that gives none.
  struct CopyState {
    bool inTable = false;
    std::int32_t column = 0;
    std::int32_t row = 0;
    bool skipFirstBreak = false;
    bool keepWithNext = false;
  };

  void UseOwnState();
  void Copy(const TWPRichText& source, const TLocationInRichText& from, int count);
  TLine* AddLineIn(TParagraph* paragraph, TLine* line);
  void CopyCell(const TWPRichText& source, const TParagraph* sourcePar, TParagraph* destPar);
  std::unique_ptr<TWPObject> CopyObject(const TWPObject& object);
  std::unique_ptr<TWPObject> PlaceholderPicture(const TWPObject& placeholder);
  int ConvertColor(const TWPRichText& source, int number);
  // The list here of a list of the source: each list of a source text is copied once, so its
  // paragraphs count on over the copies.
  int ConvertNumberList(const TWPRichText& source, int list);
  void ConvertAttr(const TWPRichText& source, TAttr& attr);
  // A paragraph's (or a style's paragraph) colours, font, list and default character in this
  // text's tables.
  void ConvertParAttr(const TWPRichText& source, TParAttr& attr);
  void AssignTo(bool header, const TWPRichText* source);

  TWPRichText& text_;
  std::deque<std::unique_ptr<TWPObject>> pending_;
  std::int32_t tableId_ = 0;
  std::int32_t destRow_ = -1;
  std::map<std::pair<std::uint64_t, int>, int> numberLists_;
  CopyState own_;
  // The caller's state while a CopyFrom runs, the own state otherwise.
  bool* inTable_ = nullptr;
  std::int32_t* column_ = nullptr;
  std::int32_t* row_ = nullptr;
  bool* skipFirstBreak_ = nullptr;
  bool* keepWithNext_ = nullptr;
};
