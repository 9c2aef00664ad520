#pragma once

#include "WPNumbering.h"
#include "WPObject.h"
#include "WPParagraph.h"
#include "WPTextHeader.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A paragraph style of a text's style sheet: its number, names of its base and next style
// by number (-1 for none), and the attributes it gives.
struct TWPRTFStyle {
  int Number = 0;
  AnsiString Name;
  int BasedOn = -1;
  int Next = -1;
  TParAttr Par;
  TAttr Char;
  bool operator==(const TWPRTFStyle&) const = default;
};

// A field of a text. A merge field has only a name; any other field keeps its RTF instruction.
struct TWPField {
  AnsiString Name;
  AnsiString Instruction;
  bool operator==(const TWPField&) const = default;
};

// A table of a text: its name and three layout values that are kept as they come.
struct TWPTable {
  AnsiString Name;
  int Params[3] = {0, 0, 0};
  // The table's distance from the left and the right edge of the text width, twips.
  int IndentLeft = 0;
  int IndentRight = 0;
};

// The character a field starts with and the one that ends it; both carry afsIsInsertpoint and
// the field's number as ObjRef.
inline constexpr char kFieldStartChar = '[';
inline constexpr char kFieldEndChar = '\x1F';
// The start of a field other than a merge field (a page number, a link), never shown.
inline constexpr char kOtherFieldStartChar = '\x1E';

// Field marks that are never shown, whatever the showing of hidden text.
constexpr bool IsSilentFieldMark(char ch) { return ch == kFieldEndChar || ch == kOtherFieldStartChar; }
// Whether a field starts at the index of the line, and where on the line its end mark stands
// (-1 when the field goes on past the line).
bool IsFieldStart(const TLine& line, int index);
int FindFieldEnd(const TLine& line, int start);
// The character that stands for an embedded object.
inline constexpr char kObjectChar = ' ';
// The character of a footnote mark (afsIsFootnote, ObjRef the footnote's number).
inline constexpr char kFootnoteChar = '*';

// The object reference that marks a copied object waiting for its place.
inline constexpr int kPendingObjectRef = 1000;

// A whole rich text: the body, the page header and footer, and what they share.
class TWPDocument {
 public:
  TWPDocument();
  TWPDocument(const TWPDocument&) = delete;
  TWPDocument& operator=(const TWPDocument&) = delete;

  TTextHeader Header;
  std::vector<TWPRTFStyle> Styles;
  TWPParagraphList Body;
  TWPParagraphList PageHeader;
  TWPParagraphList PageFooter;
  // The first page's own header and footer (a title page): once either holds text, the first
  // page shows these two and not the others.
  TWPParagraphList FirstPageHeader;
  TWPParagraphList FirstPageFooter;
  // The lists of bullets and numbers; a paragraph names one by its place from 1.
  std::vector<TWPNumberList> NumberLists;

  // Empties everything; the body keeps one empty paragraph.
  void Clear();
  // Changes whenever the numbers of fonts, colours and tab stops may start to mean other
  // entries (a new document, a cleared one), and differs between documents; a view made of
  // the text keeps it to know whether the numbers it carries still hold.
  std::uint64_t Generation() const { return generation_; }
  // Gives an empty body its one empty paragraph.
  void EnsureParagraph();

  const TWPRTFStyle* FindStyle(int number) const;
  const TWPRTFStyle* FindStyle(const AnsiString& name) const;
  // The style's number, a new style with the next free number when the name is missing.
  int AddStyle(const AnsiString& name);
  AnsiString StyleName(int number) const;

  TWPObject* Object(int ref) const;
  // Takes the object and answers its number (never the pending-object marker).
  int AddObject(std::unique_ptr<TWPObject> object);
  std::unique_ptr<TWPObject> TakeObject(int ref);
  const std::map<int, std::unique_ptr<TWPObject>>& Objects() const { return objects_; }

  const TWPField* Field(int ref) const;
  int AddField(TWPField field);

  // Footnotes: their plain text (paragraphs joined by CR LF) by number.
  const AnsiString* Footnote(int number) const;
  int AddFootnote(AnsiString text);

  const TWPTable* Table(int id) const;
  TWPTable* Table(int id);
  int NewTable(const AnsiString& name, int param1, int param2, int param3);

  // A level of a list; null for a list or level the text does not have.
  const TWPNumberLevel* NumberLevel(int list, int level) const;
  // Appends the list and answers its number.
  int AddNumberList(TWPNumberList list);
  // Appends a copy of another text's list, its fonts entered into this text's font table;
  // answers its number, 0 for a list the other text does not have.
  int CopyNumberList(const TWPDocument& from, int list);

 private:
  std::map<int, std::unique_ptr<TWPObject>> objects_;
  int nextObject_ = 1;
  std::vector<TWPField> fields_;
  std::map<int, AnsiString> footnotes_;
  std::map<int, TWPTable> tables_;
  int nextTable_ = 1;
  std::uint64_t generation_;
};
