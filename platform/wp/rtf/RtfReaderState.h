#pragma once

// The RTF reader's state, shared by the files that carry out its parts: the groups with their
// destinations and properties, and where the text goes.
#include "RtfKeywords.h"
#include "RtfReader.h"

#include "platform/wp/RtfCodePage.h"

#include "platform/rtl/text/AnsiString.h"
#include "platform/wp/model/WPDocument.h"

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace rtf::reading {

enum class Destination {
  kText,
  kSkip,
  kFontTable,
  kColorTable,
  kStyleSheet,
  kStyle,
  kPicture,
  kField,
  kFieldInstruction,
  kObjectName,
  kStreamName,
  kFootnote,
  kTableName,
  kListTable,
  kList,
  kListLevel,
  kLevelText,
  kListOverrideTable,
  kListOverride,
  kParNumbering,
  kNumberTextBefore,
  kNumberTextAfter,
};

// Where text goes: the body, the page header or the page footer, with the table being read.
struct Sink {
  TWPParagraphList* list = nullptr;
  TParagraph* current = nullptr;
  int tableId = 0;
  int row = 0;
  int column = 0;
  std::vector<TParagraph*> rowParagraphs;
  // The old-style numbering of the last paragraph and the list it made, so that the next
  // paragraph of the same numbering counts on in that list.
  int lastNumbering = -1;
  int lastNumberingList = 0;
};

// A list of the list table, by its own number.
struct ListDefinition {
  int id = 0;
  TWPNumberList list;
};

// An entry of the list override table: the number paragraphs use ("\ls") for a list.
struct ListOverride {
  int listId = 0;
  int number = 0;
};

inline TWPNumberLevel ArabicLevel() {
  TWPNumberLevel level;
  level.Kind = nkArabic;
  return level;
}

// The old-style numbering of a paragraph ("\pn"): its level's mark and the level.
struct ParNumbering {
  TWPNumberLevel level = ArabicLevel();
  int levelIndex = 0;
  bool bullet = false;
  bool continued = false;  // a paragraph of a list that shows no mark of its own
  bool operator==(const ParNumbering&) const = default;
};

struct CellDefinition {
  std::int32_t cellX = 0;
  TBorder border;
  std::uint8_t vertical = 0;  // paprVertCenter, paprVertBottom or 0 for the top
};

struct FieldState {
  AnsiString instruction;
  bool started = false;
  TAttr startAttr;
  int sink = 0;
};

struct PictureState {
  std::unique_ptr<TWPObject> object = std::make_unique<TWPObject>();
  bool hasFormat = false;
  int scaleX = 100;
  int scaleY = 100;
  int shownWidth = -1;
  int shownHeight = -1;
  int pendingNibble = -1;
};

enum class BorderTarget : std::uint8_t { kNone, kParagraph, kCell };

struct Group {
  Destination destination = Destination::kText;
  int sink = 0;
  TAttr chr;
  TParAttr par;
  bool inTable = false;
  int unicodeSkip = 1;
  int field = -1;    // index into the open fields
  int picture = -1;  // index into the open pictures
  int numbering = -1;  // index into the old-style numberings read
  int styleList = 0;   // a style's list as the text numbers it ("\\ls"), taken once the lists are read
  BorderTarget borderTarget = BorderTarget::kNone;
};


constexpr int kNoValue = INT_MIN;

// Refuses the text: raises EReadError with the reason.
[[noreturn]] void Damaged(const char* reason);
AnsiString Trimmed(std::string_view text);

class Reader {
 public:
  Reader(std::string_view rtf, TWPDocument& document) : rtf_(rtf), document_(document) {}

  void Read();

 private:
  Group& State() { return groups_.back(); }
  void OpenGroup();
  void CloseGroup();
  void ControlWord();
  void ControlSymbol(char symbol);
  void Apply(const Keyword& keyword, int value);
  bool ApplyDocument(const Keyword& keyword, int value);
  bool ApplyParagraph(const Keyword& keyword, int value);
  bool ApplyCharacter(const Keyword& keyword, int value);
  bool ApplyPicture(const Keyword& keyword, int value);
  bool ApplyNumbering(const Keyword& keyword, int value);
  bool InListTable() const;
  char UnicodeCharacter(char32_t code) const;
  void ListLevelText();
  int ListOfNumber(int number);
  void TakeParNumbering(const Group& group, TParagraph& paragraph, Sink& sink);
  void TakeStyleLists();
  void EnterDestination(const Keyword& keyword);
  void Byte(unsigned char byte);
  // Text bytes that need no conversion, taken as one run from the byte just read.
  void PlainRun();
  void Character(char ch);
  void AddText(char ch) { AddTextTo(State().sink, ch, State().chr); }
  void AddTextTo(int sink, char ch, const TAttr& attr);
  void ParagraphEnd(Action how);
  void RowEnd();
  void TakeCellDefinition(TParagraph& paragraph);
  void TakeRowIndents(int tableId);
  void FinishSink(Sink& sink);
  void FontEntryEnd();
  void ColorEntryEnd();
  void StyleEntryEnd(const Group& group);
  void PictureEnd(const Group& group);
  void FieldResultStart();
  void FieldEnd(const Group& group);
  void FootnoteEnd(const Group& group);
  int CodePage() const;
  void SkipFallback();
  void ReadBinary(int count);

  std::string_view rtf_;
  std::size_t at_ = 0;
  TWPDocument& document_;
  std::vector<Group> groups_;
  // The body, the page header and footer, the first page's header and footer.
  std::array<Sink, 5> sinks_;
  int codePage_ = kCodePage1250;
  int pendingSkip_ = 0;
  // font table entry being read
  int rtfFont_ = 0;
  TWPFont font_;
  std::map<int, int> fontNumbers_;
  // colour table entry being read
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;
  std::vector<int> colorNumbers_;
  // style sheet entry being read
  TWPRTFStyle style_;
  // row definition being read
  std::vector<CellDefinition> cells_;
  TBorder cellBorder_;
  std::uint8_t cellVertical_ = 0;
  std::int32_t rowIndentLeft_ = 0;
  std::int32_t rowIndentRight_ = 0;
  bool rowKeep_ = false;
  TWPTable table_;
  int tableParams_ = 0;
  std::uint8_t pendingTabKind_ = tkLeft;
  AnsiString footnote_;
  std::vector<FieldState> fields_;
  std::vector<PictureState> pictures_;
  // list table and old-style numbering
  std::vector<ListDefinition> listDefinitions_;
  std::vector<ListOverride> listOverrides_;
  std::map<int, int> listsOfNumbers_;
  AnsiString levelText_;
  std::vector<ParNumbering> numberings_;
  // The styles' lists by the text's numbers: the list table follows the style sheet.
  std::map<int, int> styleLists_;
};


}  // namespace rtf::reading
