/*
 * Turns an RTF document into plain text in code page 1250, and passes other text through
 * unchanged. A reader goes through the input once, character by character, and keeps a stack of
 * group states so that a closing brace restores the destination, font and visibility from before
 * the group. Words that produce text end in EmitByte, while tabs between cells and page breaks are
 * held back until later text or a paragraph end shows whether they are needed. The document's code
 * page and the character sets from the font table decide how bytes are read, so they must come
 * before the text they affect.
 */
#include "RtfPlainText.h"

#include "RtfCodePage.h"
#include "platform/rtl/text/AsciiDigit.h"

#include "platform/rtl/text/Cp1250.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

namespace rtf {

namespace {

// Deeper groups are not tracked: each shares the state of the deepest tracked one.
constexpr std::size_t kMaxTrackedGroupDepth = 1000;
constexpr int kCentralEuropeanCharset = 238;
constexpr char kLineBreak[] = "\r\n";
// The array's size includes the terminating zero, so this is 2.
constexpr std::size_t kLineBreakLength = sizeof kLineBreak - 1;

enum class PlainAction {
  kSkipDestination,
  kFontTable,
  kParagraph,
  kPageBreak,
  kLine,
  kTab,
  kCell,
  kRow,
  kCharacter,
  kUnicode,
  kUnicodeSkip,
  kCodePage,
  kDefaultFont,
  kFont,
  kCharset,
  kHidden,
  kPlain,
};

// The character is used only by kCharacter entries; the others leave it 0.
struct PlainKeyword {
  std::string_view name;
  PlainAction action;
  char16_t character = 0;
};

// Sorted by name for the binary search.
constexpr PlainKeyword kPlainKeywords[] = {
    {"aftncn", PlainAction::kSkipDestination},
    {"aftnsep", PlainAction::kSkipDestination},
    {"aftnsepc", PlainAction::kSkipDestination},
    {"annotation", PlainAction::kSkipDestination},
    {"ansicpg", PlainAction::kCodePage},
    {"atnauthor", PlainAction::kSkipDestination},
    {"atnid", PlainAction::kSkipDestination},
    {"bullet", PlainAction::kCharacter, 0x2022},
    {"cell", PlainAction::kCell},
    {"colortbl", PlainAction::kSkipDestination},
    {"deff", PlainAction::kDefaultFont},
    {"do", PlainAction::kSkipDestination},
    {"emdash", PlainAction::kCharacter, 0x2014},
    {"emspace", PlainAction::kCharacter, u' '},
    {"endash", PlainAction::kCharacter, 0x2013},
    {"enspace", PlainAction::kCharacter, u' '},
    {"f", PlainAction::kFont},
    {"fcharset", PlainAction::kCharset},
    {"filetbl", PlainAction::kSkipDestination},
    {"fldinst", PlainAction::kSkipDestination},
    {"fonttbl", PlainAction::kFontTable},
    {"footer", PlainAction::kSkipDestination},
    {"footerf", PlainAction::kSkipDestination},
    {"footerl", PlainAction::kSkipDestination},
    {"footerr", PlainAction::kSkipDestination},
    {"footnote", PlainAction::kSkipDestination},
    {"ftncn", PlainAction::kSkipDestination},
    {"ftnsep", PlainAction::kSkipDestination},
    {"ftnsepc", PlainAction::kSkipDestination},
    {"header", PlainAction::kSkipDestination},
    {"headerf", PlainAction::kSkipDestination},
    {"headerl", PlainAction::kSkipDestination},
    {"headerr", PlainAction::kSkipDestination},
    {"info", PlainAction::kSkipDestination},
    {"ldblquote", PlainAction::kCharacter, 0x201C},
    {"line", PlainAction::kLine},
    {"listoverridetable", PlainAction::kSkipDestination},
    {"listtable", PlainAction::kSkipDestination},
    {"listtext", PlainAction::kSkipDestination},
    {"lquote", PlainAction::kCharacter, 0x2018},
    {"nestcell", PlainAction::kCell},
    {"nestrow", PlainAction::kRow},
    {"nonesttables", PlainAction::kSkipDestination},
    {"nonshppict", PlainAction::kSkipDestination},
    {"object", PlainAction::kSkipDestination},
    {"page", PlainAction::kPageBreak},
    {"par", PlainAction::kParagraph},
    {"pict", PlainAction::kSkipDestination},
    {"plain", PlainAction::kPlain},
    {"pn", PlainAction::kSkipDestination},
    {"pntext", PlainAction::kSkipDestination},
    {"qmspace", PlainAction::kCharacter, u' '},
    {"rdblquote", PlainAction::kCharacter, 0x201D},
    {"revtbl", PlainAction::kSkipDestination},
    {"row", PlainAction::kRow},
    {"rquote", PlainAction::kCharacter, 0x2019},
    {"rsidtbl", PlainAction::kSkipDestination},
    {"sect", PlainAction::kPageBreak},
    {"shp", PlainAction::kSkipDestination},
    {"stylesheet", PlainAction::kSkipDestination},
    {"tab", PlainAction::kTab},
    {"tc", PlainAction::kSkipDestination},
    {"template", PlainAction::kSkipDestination},
    {"txe", PlainAction::kSkipDestination},
    {"u", PlainAction::kUnicode},
    {"uc", PlainAction::kUnicodeSkip},
    {"v", PlainAction::kHidden},
    {"xe", PlainAction::kSkipDestination},
};
// An entry out of order would make the binary search miss words, so it stops the build instead.
static_assert(std::ranges::is_sorted(kPlainKeywords, {}, &PlainKeyword::name));

const PlainKeyword* FindKeyword(std::string_view name) {
  // The search gives the first name not less than the one sought, so equality must still be
  // checked: "foot" lands on "footer" and is rejected.
  const auto* found = std::ranges::lower_bound(kPlainKeywords, name, {}, &PlainKeyword::name);
  return found != std::end(kPlainKeywords) && found->name == name ? found : nullptr;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHighSurrogate(char32_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(char32_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

enum class Destination { kText, kFontTable, kSkipped };

// OpenGroup copies this state for the new group, so changes made inside a group vanish at its
// closing brace.
struct GroupState {
  Destination destination = Destination::kText;
  int fallbackCount = 1;
  int font = -1;  // the document's default font
  bool hidden = false;
};

// The name is a view into the input. The flag is needed because a missing parameter differs from
// zero: \v hides text and \v0 shows it.
struct ControlWord {
  std::string_view name;
  bool hasParameter = false;
  int parameter = 0;
};

// Good for a single Read, which moves the output away. The input is only viewed and must outlive
// the reader.
class PlainTextReader {
 public:
  explicit PlainTextReader(std::string_view rtf) : in_(rtf) {}
  AnsiString Read();

 private:
  GroupState& State() { return groups_.back(); }
  const GroupState& State() const { return groups_.back(); }
  bool InBody() const { return State().destination == Destination::kText; }
  bool Visible() const { return InBody() && !State().hidden; }
  bool ConsumeFallback();

  void OpenGroup();
  void CloseGroup();
  void ReadEscape();
  void ReadControlSymbol(char symbol);
  ControlWord ReadControlWord();
  int ReadParameter();
  int ReadHexByte();
  void SkipBinary(const ControlWord& word);
  void Apply(const ControlWord& word);
  void ApplyFontWord(PlainAction action, int value);
  void Text(char c);

  int CodePage() const;
  void EmitByte(char byte);
  void EmitUnicode(char32_t ch);
  void EmitUnicodeWord(int value);
  void FlushPending();
  void EndParagraph();
  void EndRow();
  void RemoveLastParagraphMark();

  std::string_view in_;
  std::size_t pos_ = 0;
  // The stack starts with a state below the document's outermost group and never becomes empty, so
  // State() can use back() unchecked.
  std::vector<GroupState> groups_{GroupState()};
  std::size_t untrackedDepth_ = 0;
  bool finished_ = false;

  int documentCodePage_ = kCodePage1250;
  int defaultFont_ = 0;
  // The font that the latest \fN in the font table declares, to which a following \fcharsetN
  // belongs.
  int definedFont_ = -1;
  std::unordered_set<int> centralEuropeanFonts_;
  int fallbackLeft_ = 0;

  AnsiString out_;
  // The output's length just after the last paragraph mark; when it equals the current length, the
  // paragraph is still empty.
  std::size_t paragraphStart_ = 0;
  // The output's length just after the '?' of a high surrogate; npos when no second half is
  // awaited.
  std::size_t highSurrogateEnd_ = std::string::npos;
  int pendingCells_ = 0;
  bool pendingPageBreak_ = false;
};

AnsiString PlainTextReader::Read() {
  while (pos_ < in_.size() && !finished_) {
    const char c = in_[pos_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ReadEscape(); break;
      default: Text(c);
    }
  }
  // Cell tabs and a page break still pending here are never written, so they leave no trace at the
  // end of the text.
  RemoveLastParagraphMark();
  return std::move(out_);
}

// The fallback characters of a \uN end at a group boundary; until then each character,
// escape or control word counts as one of them and is dropped.
bool PlainTextReader::ConsumeFallback() {
  if (fallbackLeft_ == 0) return false;
  --fallbackLeft_;
  return true;
}

void PlainTextReader::OpenGroup() {
  fallbackLeft_ = 0;
  if (groups_.size() > kMaxTrackedGroupDepth)
    ++untrackedDepth_;
  else
    groups_.push_back(State());
}

// The closing brace of the outermost group ends the document; anything after it is ignored.
void PlainTextReader::CloseGroup() {
  fallbackLeft_ = 0;
  // Untracked groups are the innermost ones, so they close first, before a tracked state is
  // popped.
  if (untrackedDepth_ > 0) {
    --untrackedDepth_;
    return;
  }
  if (groups_.size() > 1) groups_.pop_back();
  // In {\rtf1 a{\b b}c} the stack grows to 2 and 3, then falls to 2 and 1, and at 1 the document
  // is over.
  finished_ = groups_.size() == 1;
}

void PlainTextReader::ReadEscape() {
  if (pos_ >= in_.size()) return;
  const char next = in_[pos_];
  if (!IsLetter(next)) {
    ++pos_;
    ReadControlSymbol(next);
    return;
  }
  const ControlWord word = ReadControlWord();
  // The raw bytes after \binN must be skipped even when the word counts as a fallback character,
  // because a brace among them would be taken for a group.
  if (word.name == "bin") {
    SkipBinary(word);
    ConsumeFallback();
    return;
  }
  if (!ConsumeFallback()) Apply(word);
}

void PlainTextReader::ReadControlSymbol(char symbol) {
  // The two digits are read before the fallback check, so that a dropped \'hh takes them along
  // instead of leaving them as text.
  const int hexByte = symbol == '\'' ? ReadHexByte() : -1;
  if (ConsumeFallback()) return;
  switch (symbol) {
    case '\'':
      if (hexByte >= 0 && Visible()) EmitByte(ByteToCp1250(static_cast<unsigned char>(hexByte), CodePage()));
      break;
    // The whole group is skipped, and a following \fonttbl cannot undo this, since it acts only on
    // a text destination.
    case '*': State().destination = Destination::kSkipped; break;
    case '\\':
    case '{':
    case '}':
      if (Visible()) EmitByte(symbol);
      break;
    case '~': EmitUnicode(0x00A0); break;
    case '_': EmitUnicode(u'-'); break;
    // A backslash before a line break means \par. With CR LF the CR ends the paragraph and Text
    // drops the LF, so only one mark is written.
    case '\r':
    case '\n':
      if (InBody()) EndParagraph();
      break;
    default: break;  // \- optional hyphen and symbols without text
  }
}

ControlWord PlainTextReader::ReadControlWord() {
  const std::size_t start = pos_;
  while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
  ControlWord word;
  word.name = in_.substr(start, pos_ - start);
  // A minus belongs to the word only when a digit follows it; otherwise it remains in the input as
  // text.
  const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
  if (negative || (pos_ < in_.size() && IsDigit(in_[pos_]))) {
    if (negative) ++pos_;
    word.hasParameter = true;
    // The parameter is at most INT_MAX, so negating it cannot overflow.
    word.parameter = negative ? -ReadParameter() : ReadParameter();
  }
  // One space ends the control word and is part of it; a second one is text.
  if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
  return word;
}

// The digits of a parameter, saturating at INT_MAX however many there are.
int PlainTextReader::ReadParameter() {
  long long value = 0;
  while (pos_ < in_.size() && IsDigit(in_[pos_])) {
    // Limiting the value after each digit keeps the next multiplication far within long long.
    value = std::min<long long>(value * 10 + (in_[pos_] - '0'), INT_MAX);
    ++pos_;
  }
  return int(value);
}

// A truncated or malformed \'hh yields no byte; what it consumed is dropped with it.
int PlainTextReader::ReadHexByte() {
  int value = 0;
  for (int digits = 0; digits < 2; ++digits) {
    const int digit = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
    // The character that is no digit is not consumed: in \'4g the 4 is lost and the g is read as
    // text.
    if (digit < 0) return -1;
    value = value * 16 + digit;
    ++pos_;
  }
  return value;
}

void PlainTextReader::SkipBinary(const ControlWord& word) {
  const std::size_t count = word.parameter > 0 ? std::size_t(word.parameter) : 0;
  // The count comes from the document and may exceed the input; the limit keeps pos_ from passing
  // its end.
  pos_ += std::min(count, in_.size() - pos_);
}

void PlainTextReader::Apply(const ControlWord& word) {
  const PlainKeyword* keyword = FindKeyword(word.name);
  // Words outside the table, such as formatting, have no effect on the text.
  if (!keyword) return;
  GroupState& state = State();
  switch (keyword->action) {
    case PlainAction::kSkipDestination: state.destination = Destination::kSkipped; break;
    case PlainAction::kFontTable:
      if (state.destination == Destination::kText) state.destination = Destination::kFontTable;
      break;
    case PlainAction::kParagraph:
      if (InBody()) EndParagraph();
      break;
    case PlainAction::kPageBreak:
      // A break in an empty paragraph is ignored, so \par\page does not give an empty line.
      if (InBody() && out_.size() > paragraphStart_) pendingPageBreak_ = true;
      break;
    case PlainAction::kLine:
      if (Visible()) {
        FlushPending();
        // paragraphStart_ stays where it was, so a line break counts as content of the paragraph
        // and is not removed at the end of the document.
        out_ += kLineBreak;
      }
      break;
    case PlainAction::kTab: EmitUnicode(u'\t'); break;
    case PlainAction::kCell:
      // Hidden cells count too, which keeps the columns of a row in place.
      if (InBody()) ++pendingCells_;
      break;
    case PlainAction::kRow:
      if (InBody()) EndRow();
      break;
    case PlainAction::kCharacter: EmitUnicode(keyword->character); break;
    case PlainAction::kUnicode:
      if (word.hasParameter) EmitUnicodeWord(word.parameter);
      fallbackLeft_ = state.fallbackCount;
      break;
    case PlainAction::kUnicodeSkip: state.fallbackCount = std::max(0, word.hasParameter ? word.parameter : 1); break;
    case PlainAction::kCodePage:
      if (word.hasParameter) documentCodePage_ = word.parameter;
      break;
    case PlainAction::kHidden: state.hidden = !word.hasParameter || word.parameter != 0; break;
    case PlainAction::kPlain:
      state.hidden = false;
      state.font = -1;
      break;
    case PlainAction::kDefaultFont:
    case PlainAction::kFont:
    case PlainAction::kCharset:
      if (word.hasParameter) ApplyFontWord(keyword->action, word.parameter);
      break;
  }
}

// Inside the font table \fN names the font being declared and \fcharsetN gives its character
// set; in the body \fN selects the font of the text that follows.
void PlainTextReader::ApplyFontWord(PlainAction action, int value) {
  GroupState& state = State();
  if (action == PlainAction::kDefaultFont) {
    defaultFont_ = value;
  } else if (state.destination == Destination::kFontTable) {
    if (action == PlainAction::kFont) {
      definedFont_ = value;
    } else if (value == kCentralEuropeanCharset) {
      centralEuropeanFonts_.insert(definedFont_);
    } else {
      // A later declaration of the same font number replaces the earlier one.
      centralEuropeanFonts_.erase(definedFont_);
    }
  } else if (action == PlainAction::kFont) {
    state.font = value;
  }
}

void PlainTextReader::Text(char c) {
  // Line breaks in the source are not text in RTF, so they are dropped before they could use up a
  // fallback character.
  if (c == '\r' || c == '\n') return;
  // The fallback is counted first, so that hidden and skipped characters use it up as well.
  if (ConsumeFallback() || !Visible()) return;
  if (c == '\t') {
    EmitByte(c);
  } else if (static_cast<unsigned char>(c) >= 0x20) {
    EmitByte(ByteToCp1250(static_cast<unsigned char>(c), CodePage()));
  }
}

int PlainTextReader::CodePage() const {
  // A negative font means that the group has selected none, or that \plain reset it.
  const int font = State().font >= 0 ? State().font : defaultFont_;
  // A Central European font overrides the document: with \ansicpg1252, text in a \fcharset238 font
  // is still read as code page 1250.
  return centralEuropeanFonts_.contains(font) ? kCodePage1250 : documentCodePage_;
}

void PlainTextReader::EmitByte(char byte) {
  FlushPending();
  out_.push_back(byte);
}

void PlainTextReader::EmitUnicode(char32_t ch) {
  if (!Visible() || (ch < 0x20 && ch != u'\t')) return;
  EmitByte(cp1250::FromUnicode(ch));
}

// N is a signed 16-bit value: negative values stand for N + 65536. A character beyond the
// basic plane comes as two surrogates and becomes a single '?'.
void PlainTextReader::EmitUnicodeWord(int value) {
  if (value < -32768 || value > 65535) {
    EmitUnicode(cp1250::kReplacement);
    return;
  }
  const auto ch = char32_t(value < 0 ? value + 65536 : value);
  const bool secondHalf = IsLowSurrogate(ch) && out_.size() == highSurrogateEnd_;
  highSurrogateEnd_ = std::string::npos;
  if (secondHalf) return;
  EmitUnicode(ch);
  if (IsHighSurrogate(ch)) highSurrogateEnd_ = out_.size();
}

// A page or section break starts a new paragraph only when text follows it, and the tabs
// between cells are written only when the row goes on.
void PlainTextReader::FlushPending() {
  // The paragraph end comes first and writes the cell tabs itself, before its line break, so none
  // are left for the line below.
  if (pendingPageBreak_) EndParagraph();
  out_.append(std::size_t(pendingCells_), '\t');
  pendingCells_ = 0;
}

void PlainTextReader::EndParagraph() {
  // The flag must be cleared before FlushPending, which would otherwise call back here without
  // end.
  pendingPageBreak_ = false;
  FlushPending();
  out_ += kLineBreak;
  paragraphStart_ = out_.size();
}

// The cells of a row are separated by tabs, so the mark of the last cell adds none.
void PlainTextReader::EndRow() {
  // For a\cell b\cell\row the first tab is written before b and the second is dropped here. Tabs
  // of empty cells before the last one remain.
  if (pendingCells_ > 0) --pendingCells_;
  EndParagraph();
}

void PlainTextReader::RemoveLastParagraphMark() {
  // At most one mark is removed, and only when nothing follows it; empty paragraphs before it
  // stay.
  if (paragraphStart_ >= kLineBreakLength && out_.size() == paragraphStart_) out_.resize(out_.size() - kLineBreakLength);
}

}  // namespace

AnsiString ToPlainText(std::string_view rtf) {
  const std::size_t start = rtf.find_first_not_of(" \t\r\n");
  // Text that does not begin with the RTF opening is returned whole, with its leading white space.
  if (start == std::string_view::npos || !rtf.substr(start).starts_with("{\\rtf")) return AnsiString(rtf);
  return PlainTextReader(rtf.substr(start)).Read();
}

}  // namespace rtf
