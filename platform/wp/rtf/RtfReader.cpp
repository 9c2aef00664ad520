/*
 * Parses RTF in one pass over its bytes and fills a document from it. Read hands braces to
 * OpenGroup and CloseGroup, backslashes to ControlWord or ControlSymbol, and other bytes to
 * PlainRun or Byte. The top of the group stack holds the destination and formatting in force; it
 * decides where Character puts a character, and closing the group that entered a destination
 * completes what was gathered there. These methods share the read position and pendingSkip_, the
 * count of fallback characters still to be dropped. ReadDocument wraps the pass so that a failure
 * leaves the document cleared.
 */
#include "RtfReader.h"

#include "RtfReaderState.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfCodePage.h"

#include <algorithm>

namespace rtf {

namespace reading {

void Damaged(const char* reason) { throw EReadError(AnsiString("Poškozený formátovaný text: "_cp) + reason); }

// Strips spaces at both ends, not tabs or line ends; a text of spaces alone gives an empty string.
AnsiString Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return AnsiString(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Bytes that PlainRun may take over as they stand: no control characters and none of the three
// characters with a meaning in RTF.
bool IsPlainText(char ch) {
  return static_cast<unsigned char>(ch) >= 0x20 && ch != '\\' && ch != '{' && ch != '}';
}

}  // namespace

void Reader::Read() {
  if (!StartsAsRtf(rtf_)) Damaged("chybí záhlaví RTF"_cp);
  document_.Clear();
  document_.Body.Clear();
  // The order of the sinks is fixed by EnterDestination, which computes the index: body 0, header
  // 1, footer 2, and the first page's header 3 and footer 4.
  sinks_[0].list = &document_.Body;
  sinks_[1].list = &document_.PageHeader;
  sinks_[2].list = &document_.PageFooter;
  sinks_[3].list = &document_.FirstPageHeader;
  sinks_[4].list = &document_.FirstPageFooter;
  groups_.reserve(64);
  bool ended = false;
  while (at_ < rtf_.size() && !ended) {
    const char ch = rtf_[at_++];
    switch (ch) {
      case '{':
        OpenGroup();
        break;
      case '}':
        if (groups_.empty()) Damaged("nadbytečná závorka"_cp);
        CloseGroup();
        // Closing the outermost group ends the reading, so whatever follows that brace is ignored.
        ended = groups_.empty();
        break;
      case '\\':
        if (groups_.empty()) Damaged("text mimo skupinu"_cp);
        if (at_ >= rtf_.size()) Damaged("neúplný řídicí znak"_cp);
        if (IsLetter(rtf_[at_])) ControlWord();
        else ControlSymbol(rtf_[at_++]);
        break;
      case '\r':
      // Bare line ends in RTF are no text; a paragraph ends by a control word or an escaped line
      // end.
      case '\n':
        break;
      default:
        if (groups_.empty()) Damaged("text mimo skupinu"_cp);
        // PlainRun appends bytes without converting them, so code page 1252 text goes through Byte
        // one character at a time, as do pending fallback characters and the other destinations.
        if (State().destination == Destination::kText && pendingSkip_ == 0 && CodePage() != kCodePage1252) PlainRun();
        else Byte(static_cast<unsigned char>(ch));
    }
  }
  // The text ran out with groups still open, so it is treated as damaged rather than kept in part.
  if (!ended) Damaged("chybí uzavírací závorka"_cp);
  for (Sink& sink : sinks_) FinishSink(sink);
  TakeStyleLists();
  // This comes last because finishing the sinks may remove the body's only paragraph.
  document_.EnsureParagraph();
}

// Pushes a copy of the enclosing group, so formatting and destination are inherited and changes
// inside vanish when the group closes. A skip count does not reach across a brace.
void Reader::OpenGroup() {
  if (int(groups_.size()) >= kMaxGroupDepth) Damaged("příliš hluboko vnořené skupiny"_cp);
  pendingSkip_ = 0;
  if (groups_.empty()) groups_.emplace_back();
  else groups_.push_back(groups_.back());
  // Each group directly inside the style sheet is one style entry and starts from default
  // formatting, not from that of the text around the sheet.
  if (groups_.size() > 1 && groups_[groups_.size() - 2].destination == Destination::kStyleSheet) {
    State().destination = Destination::kStyle;
    State().par = {};
    State().chr = {};
    style_ = {};
  }
  // "{\*\word" skips the group unless the reader knows the word.
  if (rtf_.substr(at_).starts_with("\\*")) {
    at_ += 2;
    while (at_ < rtf_.size() && (rtf_[at_] == ' ' || rtf_[at_] == '\r' || rtf_[at_] == '\n')) ++at_;
    const std::size_t start = at_ + 1;
    std::size_t end = start;
    while (end < rtf_.size() && IsLetter(rtf_[end])) ++end;
    // This only looks ahead: at_ stays on the backslash, so the main loop reads the word again and
    // ControlWord applies it.
    const Keyword* keyword = at_ < rtf_.size() && rtf_[at_] == '\\' ? FindReaderKeyword(rtf_.substr(start, end - start)) : nullptr;
    if (!keyword || keyword->action < Action::kSkipDestination || keyword->action > Action::kTableName)
      State().destination = Destination::kSkip;
  }
}

// Drops the group and completes what it gathered. The closed state is copied first because the
// completing methods still need its formatting and indexes after the pop.
void Reader::CloseGroup() {
  const Group closed = groups_.back();
  groups_.pop_back();
  pendingSkip_ = 0;
  // Nested groups inherit the destination, so a parent with another destination marks the group
  // that entered it. Without this test an inner brace would end a style or a footnote too early.
  const bool owner = groups_.empty() || groups_.back().destination != closed.destination;
  switch (closed.destination) {
    case Destination::kFontTable:
      // Covers a last font name without its semicolon. A name already ended by one has been
      // cleared, and FontEntryEnd then does nothing.
      if (owner || font_.Name.size()) FontEntryEnd();
      break;
    case Destination::kStyle:
      if (owner) StyleEntryEnd(closed);
      break;
    case Destination::kText:
      if (closed.sink != 0 && (groups_.empty() || groups_.back().sink != closed.sink))
        FinishSink(sinks_[std::size_t(closed.sink)]);
      break;
    case Destination::kPicture:
      // Pictures are compared by index, so a formatting group inside the picture data does not
      // complete the picture.
      if (groups_.empty() || groups_.back().picture != closed.picture) PictureEnd(closed);
      break;
    case Destination::kField:
      if (groups_.empty() || groups_.back().field != closed.field) FieldEnd(closed);
      break;
    case Destination::kFootnote:
      if (owner) FootnoteEnd(closed);
      break;
    case Destination::kLevelText:
      if (owner) ListLevelText();
      break;
    case Destination::kParNumbering:
      // The numbering belongs to the paragraph the group stands in; one repeated paragraph
      // by paragraph is kept once.
      if (owner && !groups_.empty()) {
        const std::size_t count = numberings_.size();
        // With three numberings where the last equals the one before, entry 2 is dropped and the
        // enclosing group gets index 1, so the paragraphs run on in one numbering.
        const bool repeated = closed.numbering == int(count) - 1 && count >= 2 && numberings_[count - 1] == numberings_[count - 2];
        if (repeated) numberings_.pop_back();
        groups_.back().numbering = repeated ? int(count) - 2 : closed.numbering;
      }
      break;
    default:
      break;
  }
  // When a result word stood directly in the field's own group, that group closes as text and the
  // case for fields above does not see it; its end mark is added here.
  if (closed.destination == Destination::kText && closed.field >= 0 &&
      (groups_.empty() || groups_.back().field != closed.field))
    FieldEnd(closed);
}

// Reads a word from its first letter, with an optional signed number and one delimiting space:
// "\fs24 x" gives the name "fs", the value 24 and leaves "x" as text. A word without a number
// passes kNoValue.
void Reader::ControlWord() {
  const std::size_t start = at_;
  while (at_ < rtf_.size() && IsLetter(rtf_[at_]) && at_ - start < 32) ++at_;
  const std::string_view name = rtf_.substr(start, at_ - start);
  int value = kNoValue;
  // A minus belongs to the word only when a digit follows; otherwise it stays as text.
  if (at_ < rtf_.size() && (IsDigit(rtf_[at_]) || (rtf_[at_] == '-' && at_ + 1 < rtf_.size() && IsDigit(rtf_[at_ + 1])))) {
    const bool negative = rtf_[at_] == '-';
    if (negative) ++at_;
    long long number = 0;
    while (at_ < rtf_.size() && IsDigit(rtf_[at_])) {
      // The limit keeps further digits from overflowing the sum and still lies beyond the int
      // range, so the clamp below sees that the number is too large.
      number = std::min<long long>(number * 10 + (rtf_[at_] - '0'), 1LL << 40);
      ++at_;
    }
    value = int(std::clamp<long long>(negative ? -number : number, INT_MIN + 1, INT_MAX));
  }
  if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;
  const Keyword* keyword = FindReaderKeyword(name);
  // A control word counts as one fallback character. \bin passes through because ReadBinary has to
  // step over its bytes as well and lowers the count itself.
  if (pendingSkip_ > 0 && !(keyword && keyword->action == Action::kBinary)) {
    --pendingSkip_;
    return;
  }
  if (keyword) Apply(*keyword, value);
}

void Reader::ControlSymbol(char symbol) {
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      // Escaped braces and backslashes are ordinary characters, so they go through Byte and count
      // as fallback characters there.
      Byte(static_cast<unsigned char>(symbol));
      break;
    case '~':
      Character('\xA0');
      break;
    case '_':
      Character('-');
      break;
    case '\'': {
      const int high = at_ < rtf_.size() ? HexValue(rtf_[at_]) : -1;
      const int low = at_ + 1 < rtf_.size() ? HexValue(rtf_[at_ + 1]) : -1;
      // Both digits are checked before anything else, so a broken escape raises an error even in a
      // skipped group.
      if (high < 0 || low < 0) Damaged("neplatný znak \\'"_cp);
      at_ += 2;
      if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
      }
      // For "\'9a" the digits 9 and 10 give 9 * 16 + 10 = 154, which is then converted from the
      // code page in force.
      Character(ByteToCp1250(static_cast<unsigned char>(high * 16 + low), CodePage()));
      break;
    }
    case '\r':
    case '\n':
      // A backslash before a line end means the same as a paragraph end, but only where text is
      // being read.
      if (State().destination == Destination::kText) ParagraphEnd(Action::kParagraph);
      break;
    default:
      if (pendingSkip_ > 0) --pendingSkip_;
  }
}

// A font with the Central European charset overrides the document's code page for its characters.
// Needs an open group.
int Reader::CodePage() const {
  const std::uint8_t font = groups_.back().chr.Font;
  if (font != kNoFont && document_.Header.Font(font).Charset == kCentralEuropeanCharset) return kCodePage1250;
  return codePage_;
}

void Reader::Apply(const Keyword& keyword, int value) {
  // The test relies on the order of Action: every destination must lie between kSkipDestination
  // and kTableName. OpenGroup uses the same range for starred words.
  if (keyword.action >= Action::kSkipDestination && keyword.action <= Action::kTableName) {
    EnterDestination(keyword);
    return;
  }
  if (State().destination == Destination::kSkip) return;
  if (keyword.action == Action::kBinary) {
    ReadBinary(value);
    return;
  }
  // Each handler returns true when it has used the word, which ends the chain; ApplyCharacter gets
  // what the others left.
  if (ApplyNumbering(keyword, value) || ApplyDocument(keyword, value) || ApplyPicture(keyword, value) ||
      ApplyParagraph(keyword, value))
    return;
  ApplyCharacter(keyword, value);
}

// Switches the current group to the word's destination. A word in a place where it does not belong
// makes the group skipped. Where a destination collects entries, the new entry is appended here,
// so later words and characters find it at the back of its vector or by the index kept in the
// group.
void Reader::EnterDestination(const Keyword& keyword) {
  Group& group = State();
  // Skipping is final for the group and the groups inside it; no destination word can end it.
  if (group.destination == Destination::kSkip) return;
  switch (keyword.action) {
    case Action::kSkipDestination:
      group.destination = Destination::kSkip;
      break;
    case Action::kTransparentDestination:
      break;
    case Action::kFontTable:
      group.destination = Destination::kFontTable;
      break;
    case Action::kColorTable:
      group.destination = Destination::kColorTable;
      break;
    case Action::kStyleSheet:
      group.destination = Destination::kStyleSheet;
      break;
    case Action::kHeader:
    case Action::kFooter:
      if (group.sink != 0 || group.field >= 0) {
        group.destination = Destination::kSkip;
        break;
      }
      // A footer gives 2, and the first page's footer 2 + 2 = 4, matching the order of sinks_ set
      // in Read.
      group.sink = (keyword.action == Action::kHeader ? 1 : 2) + (keyword.value == 1 ? 2 : 0);
      group.destination = Destination::kText;
      group.par = {};
      group.inTable = false;
      // The first header or footer of a kind that has content is kept, and a repeated one is
      // skipped.
      if (!sinks_[std::size_t(group.sink)].list->IsEmpty()) group.destination = Destination::kSkip;
      break;
    case Action::kPicture:
      if (group.destination != Destination::kText) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kPicture;
      group.picture = int(pictures_.size());
      pictures_.emplace_back();
      break;
    case Action::kField:
      if (group.destination != Destination::kText) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kField;
      group.field = int(fields_.size());
      // The field remembers its sink, so its start and end marks go into the same text.
      fields_.emplace_back().sink = group.sink;
      break;
    case Action::kFieldInstruction:
      group.destination = group.field >= 0 ? Destination::kFieldInstruction : Destination::kSkip;
      break;
    case Action::kFieldResult:
      // A result without a field is read as ordinary text; a second result of the same field is
      // skipped.
      if (group.field < 0 || fields_[std::size_t(group.field)].started) {
        group.destination = group.field < 0 ? Destination::kText : Destination::kSkip;
        break;
      }
      group.destination = Destination::kText;
      FieldResultStart();
      break;
    case Action::kObjectName:
      group.destination = group.picture >= 0 ? Destination::kObjectName : Destination::kSkip;
      break;
    case Action::kStreamName:
      group.destination = group.picture >= 0 ? Destination::kStreamName : Destination::kSkip;
      break;
    case Action::kFootnote:
      if (group.destination != Destination::kText) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kFootnote;
      footnote_.clear();
      break;
    case Action::kTableName:
      group.destination = Destination::kTableName;
      table_ = {};
      tableParams_ = 0;
      break;
    case Action::kListTable:
    case Action::kListOverrideTable:
      group.destination = group.sink == 0 && group.destination == Destination::kText
                              ? (keyword.action == Action::kListTable ? Destination::kListTable : Destination::kListOverrideTable)
                              : Destination::kSkip;
      break;
    case Action::kList:
      if (group.destination != Destination::kListTable || int(listDefinitions_.size()) >= kMaxLists) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kList;
      listDefinitions_.emplace_back();
      break;
    case Action::kListLevel:
      if (group.destination != Destination::kList ||
          int(listDefinitions_.back().list.Levels.size()) >= kNumberLevelCount) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kListLevel;
      listDefinitions_.back().list.Levels.emplace_back();
      break;
    case Action::kLevelText:
      group.destination = group.destination == Destination::kListLevel ? Destination::kLevelText : Destination::kSkip;
      levelText_.clear();
      break;
    case Action::kListOverride:
      if (group.destination != Destination::kListOverrideTable || int(listOverrides_.size()) >= kMaxLists) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kListOverride;
      listOverrides_.emplace_back();
      break;
    case Action::kParNumbering:
      if (group.destination != Destination::kText || int(numberings_.size()) >= kMaxLists) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination = Destination::kParNumbering;
      group.numbering = int(numberings_.size());
      numberings_.emplace_back();
      break;
    case Action::kNumberTextBefore:
    case Action::kNumberTextAfter:
      if (group.destination != Destination::kParNumbering) {
        group.destination = Destination::kSkip;
        break;
      }
      group.destination =
          keyword.action == Action::kNumberTextBefore ? Destination::kNumberTextBefore : Destination::kNumberTextAfter;
      break;
    default:
      break;
  }
}

void Reader::Byte(unsigned char byte) {
  // The count comes before the destination, so a fallback byte is dropped wherever it stands.
  if (pendingSkip_ > 0) {
    --pendingSkip_;
    return;
  }
  if (State().destination == Destination::kPicture) {
    const int nibble = HexValue(char(byte));
    // Line ends and blanks between the hex digits are passed over without losing a digit already
    // held.
    if (nibble < 0) return;
    PictureState& picture = pictures_[std::size_t(State().picture)];
    // The first digit waits for the second: "4F" holds 4, then stores 4 * 16 + 15 = 79.
    if (picture.pendingNibble < 0) {
      picture.pendingNibble = nibble;
      return;
    }
    if (picture.object->Data.size() >= kMaxPictureBytes) Damaged("příliš velký obrázek"_cp);
    picture.object->Data += char(picture.pendingNibble * 16 + nibble);
    picture.pendingNibble = -1;
    return;
  }
  if (byte < 0x20) return;
  Character(ByteToCp1250(byte, CodePage()));
}

// Appends a whole run of text with one formatting in one step. Read has already moved past the
// first byte, hence the start one back; the run stops before the next brace, backslash or control
// character.
void Reader::PlainRun() {
  const std::size_t start = at_ - 1;
  if (!IsPlainText(rtf_[start])) return;
  while (at_ < rtf_.size() && IsPlainText(rtf_[at_])) ++at_;
  Sink& sink = sinks_[std::size_t(State().sink)];
  if (!sink.current) sink.current = sink.list->Append();
  sink.current->LastLine()->Append(rtf_.substr(start, at_ - start), State().chr);
}

// Puts one code page 1250 character where the group's destination collects it. Destinations
// without a case drop it, and the size limits cut off overlong text without an error.
void Reader::Character(char ch) {
  Group& group = State();
  switch (group.destination) {
    case Destination::kText:
      AddText(ch);
      break;
    case Destination::kFontTable:
      if (ch == ';') FontEntryEnd();
      else font_.Name += ch;
      break;
    case Destination::kColorTable:
      if (ch == ';') ColorEntryEnd();
      break;
    case Destination::kStyle:
      // The semicolon that ends a style's name is left out; the entry itself is completed when its
      // group closes.
      if (ch != ';') style_.Name += ch;
      break;
    case Destination::kFieldInstruction:
      if (fields_[std::size_t(group.field)].instruction.size() < 4096) fields_[std::size_t(group.field)].instruction += ch;
      break;
    case Destination::kObjectName:
      pictures_[std::size_t(group.picture)].object->Name += ch;
      break;
    case Destination::kStreamName:
      pictures_[std::size_t(group.picture)].object->StreamName += ch;
      break;
    case Destination::kTableName:
      table_.Name += ch;
      break;
    case Destination::kFootnote:
      if (footnote_.size() < kMaxFootnoteBytes) footnote_ += ch;
      break;
    case Destination::kLevelText:
      if (levelText_.size() < 256) levelText_ += ch;
      break;
    case Destination::kNumberTextBefore:
    case Destination::kNumberTextAfter: {
      TWPNumberLevel& level = numberings_[std::size_t(group.numbering)].level;
      AnsiString& text = group.destination == Destination::kNumberTextBefore ? level.TextBefore : level.TextAfter;
      if (text.size() < 32 && static_cast<unsigned char>(ch) >= 0x20) text += ch;
      break;
    }
    default:
      break;
  }
}

}  // namespace reading

bool StartsAsRtf(std::string_view text) { return text.starts_with("{\\rtf"); }

void ReadDocument(std::string_view rtf, TWPDocument& document) {
  try {
    reading::Reader(rtf, document).Read();
  } catch (...) {
    document.Clear();
    throw;
  }
}

}  // namespace rtf
