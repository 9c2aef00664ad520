#include "RtfReader.h"

#include "platform/wp/RtfCodePage.h"
#include "RtfKeywords.h"

#include "platform/rtl/Cp1250.h"
#include "platform/rtl/Cp1250Literal.h"
#include "platform/rtl/Stream.h"
#include "platform/wp/model/WPDocument.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <strings.h>
#include <vector>

namespace rtf {

namespace {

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
};

// Where text goes: the body, the page header or the page footer, with the table being read.
struct Sink {
  TWPParagraphList* list = nullptr;
  TParagraph* current = nullptr;
  int tableId = 0;
  int row = 0;
  int column = 0;
  std::vector<TParagraph*> rowParagraphs;
};

struct CellDefinition {
  std::int32_t cellX = 0;
  TBorder border;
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
  BorderTarget borderTarget = BorderTarget::kNone;
};

constexpr int kNoValue = INT_MIN;

[[noreturn]] void Damaged(const char* reason) {
  throw EReadError(AnsiString("Poškozený formátovaný text: "_cp) + reason);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint8_t ToByte(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }

AnsiString Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return AnsiString(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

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
  void EnterDestination(const Keyword& keyword);
  void Byte(unsigned char byte);
  // Text bytes that need no conversion, taken as one run from the byte just read.
  void PlainRun();
  void Character(char ch);
  void AddText(char ch) { AddTextTo(State().sink, ch, State().chr); }
  void AddTextTo(int sink, char ch, const TAttr& attr);
  void ParagraphEnd(Action how);
  void RowEnd();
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
  std::array<Sink, 3> sinks_;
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
  TWPTable table_;
  int tableParams_ = 0;
  std::uint8_t pendingTabKind_ = tkLeft;
  AnsiString footnote_;
  std::vector<FieldState> fields_;
  std::vector<PictureState> pictures_;
};

void Reader::Read() {
  if (!rtf_.starts_with("{\\rtf")) Damaged("chybí záhlaví RTF"_cp);
  document_.Clear();
  document_.Body.Clear();
  sinks_[0].list = &document_.Body;
  sinks_[1].list = &document_.PageHeader;
  sinks_[2].list = &document_.PageFooter;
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
        ended = groups_.empty();
        break;
      case '\\':
        if (groups_.empty()) Damaged("text mimo skupinu"_cp);
        if (at_ >= rtf_.size()) Damaged("neúplný řídicí znak"_cp);
        if (IsLetter(rtf_[at_])) ControlWord();
        else ControlSymbol(rtf_[at_++]);
        break;
      case '\r':
      case '\n':
        break;
      default:
        if (groups_.empty()) Damaged("text mimo skupinu"_cp);
        if (State().destination == Destination::kText && pendingSkip_ == 0 && CodePage() != kCodePage1252) PlainRun();
        else Byte(static_cast<unsigned char>(ch));
    }
  }
  if (!ended) Damaged("chybí uzavírací závorka"_cp);
  for (Sink& sink : sinks_) FinishSink(sink);
  document_.EnsureParagraph();
}

void Reader::OpenGroup() {
  if (int(groups_.size()) >= kMaxGroupDepth) Damaged("příliš hluboko vnořené skupiny"_cp);
  pendingSkip_ = 0;
  if (groups_.empty()) groups_.emplace_back();
  else groups_.push_back(groups_.back());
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
    const Keyword* keyword = at_ < rtf_.size() && rtf_[at_] == '\\' ? FindReaderKeyword(rtf_.substr(start, end - start)) : nullptr;
    if (!keyword || keyword->action < Action::kSkipDestination || keyword->action > Action::kTableName)
      State().destination = Destination::kSkip;
  }
}

void Reader::CloseGroup() {
  const Group closed = groups_.back();
  groups_.pop_back();
  pendingSkip_ = 0;
  const bool owner = groups_.empty() || groups_.back().destination != closed.destination;
  switch (closed.destination) {
    case Destination::kFontTable:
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
      if (groups_.empty() || groups_.back().picture != closed.picture) PictureEnd(closed);
      break;
    case Destination::kField:
      if (groups_.empty() || groups_.back().field != closed.field) FieldEnd(closed);
      break;
    case Destination::kFootnote:
      if (owner) FootnoteEnd(closed);
      break;
    default:
      break;
  }
  if (closed.destination == Destination::kText && closed.field >= 0 &&
      (groups_.empty() || groups_.back().field != closed.field))
    FieldEnd(closed);
}

void Reader::ControlWord() {
  const std::size_t start = at_;
  while (at_ < rtf_.size() && IsLetter(rtf_[at_]) && at_ - start < 32) ++at_;
  const std::string_view name = rtf_.substr(start, at_ - start);
  int value = kNoValue;
  if (at_ < rtf_.size() && (IsDigit(rtf_[at_]) || (rtf_[at_] == '-' && at_ + 1 < rtf_.size() && IsDigit(rtf_[at_ + 1])))) {
    const bool negative = rtf_[at_] == '-';
    if (negative) ++at_;
    long long number = 0;
    while (at_ < rtf_.size() && IsDigit(rtf_[at_])) {
      number = std::min<long long>(number * 10 + (rtf_[at_] - '0'), 1LL << 40);
      ++at_;
    }
    value = int(std::clamp<long long>(negative ? -number : number, INT_MIN + 1, INT_MAX));
  }
  if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;
  const Keyword* keyword = FindReaderKeyword(name);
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
      if (high < 0 || low < 0) Damaged("neplatný znak \\'"_cp);
      at_ += 2;
      if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
      }
      Character(ByteToCp1250(static_cast<unsigned char>(high * 16 + low), CodePage()));
      break;
    }
    case '\r':
    case '\n':
      if (State().destination == Destination::kText) ParagraphEnd(Action::kParagraph);
      break;
    default:
      if (pendingSkip_ > 0) --pendingSkip_;
  }
}

int Reader::CodePage() const {
  const std::uint8_t font = groups_.back().chr.Font;
  if (font != kNoFont && document_.Header.Font(font).Charset == kCentralEuropeanCharset) return kCodePage1250;
  return codePage_;
}

void Reader::Apply(const Keyword& keyword, int value) {
  if (keyword.action >= Action::kSkipDestination && keyword.action <= Action::kTableName) {
    EnterDestination(keyword);
    return;
  }
  if (State().destination == Destination::kSkip) return;
  if (keyword.action == Action::kBinary) {
    ReadBinary(value);
    return;
  }
  if (ApplyDocument(keyword, value) || ApplyPicture(keyword, value) || ApplyParagraph(keyword, value)) return;
  ApplyCharacter(keyword, value);
}

void Reader::EnterDestination(const Keyword& keyword) {
  Group& group = State();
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
      group.sink = keyword.action == Action::kHeader ? 1 : 2;
      group.destination = Destination::kText;
      group.par = {};
      group.inTable = false;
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
      fields_.emplace_back().sink = group.sink;
      break;
    case Action::kFieldInstruction:
      group.destination = group.field >= 0 ? Destination::kFieldInstruction : Destination::kSkip;
      break;
    case Action::kFieldResult:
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
    default:
      break;
  }
}

bool Reader::ApplyDocument(const Keyword& keyword, int value) {
  TWPPageSetup& page = document_.Header.Page;
  const int number = value == kNoValue ? 0 : value;
  switch (keyword.action) {
    case Action::kCodePage:
      codePage_ = number;
      return true;
    case Action::kUnicodeSkip:
      State().unicodeSkip = std::clamp(number, 0, 16);
      return true;
    case Action::kUnicode:
      if (value != kNoValue) Character(cp1250::FromUnicode(char32_t(value < 0 ? value + 65536 : value)));
      pendingSkip_ = State().unicodeSkip;
      return true;
    case Action::kPaperWidth:
      page.PageWidth = number;
      return true;
    case Action::kPaperHeight:
      page.PageHeight = number;
      return true;
    case Action::kMarginLeft:
      page.LeftMargin = number;
      return true;
    case Action::kMarginRight:
      page.RightMargin = number;
      return true;
    case Action::kMarginTop:
      page.TopMargin = number;
      return true;
    case Action::kMarginBottom:
      page.BottomMargin = number;
      return true;
    case Action::kLandscape:
      page.Landscape = true;
      return true;
    case Action::kPageSize:
      page.PageSize = number;
      return true;
    case Action::kFamily:
      if (State().destination == Destination::kFontTable) font_.Family = std::uint8_t(keyword.value);
      return true;
    case Action::kCharset:
      if (State().destination == Destination::kFontTable) font_.Charset = ToByte(number);
      return true;
    case Action::kRed:
      red_ = std::clamp(number, 0, 255);
      colorSet_ = true;
      return true;
    case Action::kGreen:
      green_ = std::clamp(number, 0, 255);
      colorSet_ = true;
      return true;
    case Action::kBlue:
      blue_ = std::clamp(number, 0, 255);
      colorSet_ = true;
      return true;
    case Action::kBasedOn:
      style_.BasedOn = number;
      return true;
    case Action::kNextStyle:
      style_.Next = number;
      return true;
    case Action::kTableParam:
      if (State().destination == Destination::kTableName && tableParams_ < 3) table_.Params[tableParams_++] = number;
      return true;
    default:
      return false;
  }
}

bool Reader::ApplyPicture(const Keyword& keyword, int value) {
  if (State().picture < 0 || keyword.action < Action::kPictureFormat) return false;
  PictureState& picture = pictures_[std::size_t(State().picture)];
  TWPObject& object = *picture.object;
  const int number = value == kNoValue ? 0 : value;
  static constexpr const char* kFormats[] = {"png", "jpeg", "emf", "wmf", "dib", "bmp"};
  switch (keyword.action) {
    case Action::kPictureFormat:
      object.Format = kFormats[keyword.value];
      if (object.Format == "wmf") object.MetafileMode = number;
      picture.hasFormat = true;
      break;
    case Action::kPictureWidth:
      object.PixelWidth = number;
      break;
    case Action::kPictureHeight:
      object.PixelHeight = number;
      break;
    case Action::kPictureGoalWidth:
      object.ContentWidth = number;
      break;
    case Action::kPictureGoalHeight:
      object.ContentHeight = number;
      break;
    case Action::kPictureScaleX:
      picture.scaleX = number;
      break;
    case Action::kPictureScaleY:
      picture.scaleY = number;
      break;
    case Action::kPictureShownWidth:
      picture.shownWidth = number;
      break;
    case Action::kPictureShownHeight:
      picture.shownHeight = number;
      break;
    case Action::kObjectTag:
      object.Tag = number;
      break;
    default:
      return false;
  }
  return true;
}

bool Reader::ApplyParagraph(const Keyword& keyword, int value) {
  Group& group = State();
  TParAttr& par = group.par;
  const int number = value == kNoValue ? 0 : value;
  TBorder* border = group.borderTarget == BorderTarget::kCell ? &cellBorder_
                    : group.borderTarget == BorderTarget::kParagraph ? &par.Border
                                                                     : nullptr;
  switch (keyword.action) {
    case Action::kParagraphDefault:
      par = {};
      group.inTable = false;
      group.borderTarget = BorderTarget::kNone;
      return true;
    case Action::kParagraph:
      if (group.destination == Destination::kText) ParagraphEnd(Action::kParagraph);
      if (group.destination == Destination::kFootnote && footnote_.size() < kMaxFootnoteBytes) footnote_ += "\r\n";
      return true;
    case Action::kSection:
      if (group.destination == Destination::kText) ParagraphEnd(Action::kParagraph);
      return true;
    case Action::kInTable:
      group.inTable = true;
      return true;
    case Action::kAlign:
      par.Alignment = std::uint8_t(keyword.value);
      return true;
    case Action::kIndentFirst:
      par.IndentFirst = number;
      return true;
    case Action::kIndentLeft:
      par.IndentLeft = number;
      return true;
    case Action::kIndentRight:
      par.IndentRight = number;
      return true;
    case Action::kSpaceBefore:
      par.SpaceBefore = number;
      return true;
    case Action::kSpaceAfter:
      par.SpaceAfter = number;
      return true;
    case Action::kLineSpacing:
      par.LineSpacing = number;
      return true;
    case Action::kLineMultiple:
      if (number) par.Include(paprMultSpacing);
      else par.Exclude(paprMultSpacing);
      return true;
    case Action::kKeepNext:
      par.Include(paprKeepN);
      return true;
    case Action::kKeep:
      par.Include(paprKeep);
      return true;
    case Action::kOutline:
      par.OutlineLevel = number;
      return true;
    case Action::kParShading:
      par.Color = std::uint8_t(number >= 0 && number < int(colorNumbers_.size()) ? colorNumbers_[std::size_t(number)] : 0);
      return true;
    case Action::kParBorder:
      group.borderTarget = BorderTarget::kParagraph;
      par.Border.Sides |= std::uint8_t(keyword.value);
      return true;
    case Action::kCellBorder:
      group.borderTarget = BorderTarget::kCell;
      cellBorder_.Sides |= std::uint8_t(keyword.value);
      return true;
    case Action::kBorderWidth:
      if (border) border->Width = std::int16_t(std::clamp(number, 0, 32767));
      return true;
    case Action::kBorderColor:
      if (border)
        border->Color = std::uint8_t(number >= 0 && number < int(colorNumbers_.size()) ? colorNumbers_[std::size_t(number)] : 0);
      return true;
    case Action::kTag:
      par.Tag = number;
      return true;
    case Action::kParFont: {
      const auto found = fontNumbers_.find(number);
      par.Font = found != fontNumbers_.end() ? std::uint8_t(found->second) : kNoFont;
      return true;
    }
    case Action::kTabKind:
      pendingTabKind_ = std::uint8_t(keyword.value);
      return true;
    case Action::kTabPos: {
      const int index = document_.Header.AddTab({number, pendingTabKind_});
      if (index >= 0) par.Tabs.set(std::size_t(index));
      pendingTabKind_ = tkLeft;
      return true;
    }
    case Action::kStyle:
      par.Style = number;
      if (group.destination == Destination::kStyle) style_.Number = number;
      return true;
    case Action::kRowDefault:
      cells_.clear();
      cellBorder_ = {};
      return true;
    case Action::kCellX:
      if (cells_.size() < 1024) cells_.push_back({number, cellBorder_});
      cellBorder_ = {};
      group.borderTarget = BorderTarget::kNone;
      return true;
    case Action::kCell:
      if (group.destination == Destination::kText) ParagraphEnd(Action::kCell);
      return true;
    case Action::kRow:
      if (group.destination == Destination::kText) RowEnd();
      return true;
    default:
      return false;
  }
}

bool Reader::ApplyCharacter(const Keyword& keyword, int value) {
  Group& group = State();
  TAttr& chr = group.chr;
  const int number = value == kNoValue ? 0 : value;
  const auto colorNumber = [&] {
    return std::uint8_t(number >= 0 && number < int(colorNumbers_.size()) ? colorNumbers_[std::size_t(number)] : 0);
  };
  switch (keyword.action) {
    case Action::kPlain:
      chr = {};
      return true;
    case Action::kFont:
      if (group.destination == Destination::kFontTable) {
        rtfFont_ = number;
        font_ = {};
      } else {
        const auto found = fontNumbers_.find(number);
        chr.Font = found != fontNumbers_.end() ? std::uint8_t(found->second) : kNoFont;
      }
      return true;
    case Action::kFontSize:
      chr.Size = std::int16_t(std::clamp(number, 0, 32767));
      return true;
    case Action::kColor:
      chr.Color = colorNumber();
      return true;
    case Action::kBackColor:
      chr.BGColor = colorNumber();
      return true;
    case Action::kToggle: {
      const auto bit = TOneWrtStyle(keyword.value);
      const bool on = value == kNoValue || value != 0;
      if (on) chr.Include(bit);
      else chr.Exclude(bit);
      if (on && bit == afsSuper) chr.Exclude(afsSub);
      if (on && bit == afsSub) chr.Exclude(afsSuper);
      return true;
    }
    case Action::kUnderlineNone:
      chr.Exclude(afsUnderline);
      return true;
    case Action::kNoSuperSub:
      chr.Exclude(afsSuper);
      chr.Exclude(afsSub);
      return true;
    case Action::kCharacter:
      if (group.destination == Destination::kText || group.destination == Destination::kFootnote)
        Character(char(keyword.value));
      return true;
    default:
      return false;
  }
}

void Reader::Byte(unsigned char byte) {
  if (pendingSkip_ > 0) {
    --pendingSkip_;
    return;
  }
  if (State().destination == Destination::kPicture) {
    const int nibble = HexValue(char(byte));
    if (nibble < 0) return;
    PictureState& picture = pictures_[std::size_t(State().picture)];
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

bool IsPlainText(char ch) {
  return static_cast<unsigned char>(ch) >= 0x20 && ch != '\\' && ch != '{' && ch != '}';
}

void Reader::PlainRun() {
  const std::size_t start = at_ - 1;
  if (!IsPlainText(rtf_[start])) return;
  while (at_ < rtf_.size() && IsPlainText(rtf_[at_])) ++at_;
  Sink& sink = sinks_[std::size_t(State().sink)];
  if (!sink.current) sink.current = sink.list->Append();
  sink.current->LastLine()->Append(rtf_.substr(start, at_ - start), State().chr);
}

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
    default:
      break;
  }
}

void Reader::AddTextTo(int sinkIndex, char ch, const TAttr& attr) {
  Sink& sink = sinks_[std::size_t(sinkIndex)];
  if (!sink.current) sink.current = sink.list->Append();
  sink.current->LastLine()->Append(ch, attr);
}

void Reader::ParagraphEnd(Action how) {
  const Group& group = State();
  Sink& sink = sinks_[std::size_t(group.sink)];
  TParagraph* paragraph = sink.current ? sink.current : sink.list->Append();
  sink.current = nullptr;
  paragraph->Attr = group.par;
  paragraph->Attr.DefaultAttr = group.chr;
  if (!group.inTable) {
    paragraph->Attr.Exclude(paprIsTable);
    paragraph->Attr.Cell.reset();
    sink.tableId = 0;
    sink.rowParagraphs.clear();
    return;
  }
  if (sink.tableId == 0) {
    sink.tableId = document_.NewTable(table_.Name, table_.Params[0], table_.Params[1], table_.Params[2]);
    table_ = {};
    sink.row = sink.column = 0;
  }
  paragraph->Attr.Include(paprIsTable);
  TCellDef cell;
  cell.TableId = sink.tableId;
  cell.Column = sink.column;
  cell.Row = sink.row;
  if (sink.column < int(cells_.size())) {
    cell.CellX = cells_[std::size_t(sink.column)].cellX;
    cell.Border = cells_[std::size_t(sink.column)].border;
  }
  paragraph->Attr.Cell = cell;
  sink.rowParagraphs.push_back(paragraph);
  if (how == Action::kCell) ++sink.column;
}

// A row definition may follow its cells; cells read before it take their edges now.
void Reader::RowEnd() {
  Sink& sink = sinks_[std::size_t(State().sink)];
  if (sink.current && sink.current->Length() > 0) ParagraphEnd(Action::kCell);
  for (TParagraph* paragraph : sink.rowParagraphs) {
    TCellDef& cell = *paragraph->Attr.Cell;
    if (cell.CellX == 0 && cell.Column < int(cells_.size())) {
      cell.CellX = cells_[std::size_t(cell.Column)].cellX;
      cell.Border = cells_[std::size_t(cell.Column)].border;
    }
  }
  sink.rowParagraphs.clear();
  ++sink.row;
  sink.column = 0;
}

void Reader::FinishSink(Sink& sink) {
  if (sink.current && sink.current->Length() == 0) sink.list->Remove(sink.current);
  sink.current = nullptr;
}

void Reader::FontEntryEnd() {
  AnsiString name = Trimmed(font_.Name);
  font_.Name.clear();
  if (name.empty()) return;
  TTextHeader& header = document_.Header;
  int number = -1;
  if (rtfFont_ >= 0 && rtfFont_ < kFontCount - 1 && header.Font(rtfFont_).Name.empty()) number = rtfFont_;
  for (int i = 0; number < 0 && i < kFontCount - 1; ++i)
    if (header.Font(i).Name.empty()) number = i;
  if (number < 0) return;
  header.Font(number) = {std::move(name), font_.Family, font_.Charset};
  fontNumbers_[rtfFont_] = number;
}

void Reader::ColorEntryEnd() {
  if (!colorSet_) {
    colorNumbers_.push_back(0);
  } else if (colorNumbers_.size() < 1024) {
    const bool added = document_.Header.AppendColor(TWPColor(red_ << 16 | green_ << 8 | blue_));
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
  const auto found = std::ranges::find(document_.Styles, style.Number, &TWPRTFStyle::Number);
  if (found != document_.Styles.end()) *found = std::move(style);
  else document_.Styles.push_back(std::move(style));
}

void Reader::PictureEnd(const Group& group) {
  PictureState& picture = pictures_[std::size_t(group.picture)];
  if (!picture.hasFormat) return;
  auto object = std::move(picture.object);
  object->Width = picture.shownWidth >= 0 ? picture.shownWidth : int(long(object->ContentWidth) * picture.scaleX / 100);
  object->Height = picture.shownHeight >= 0 ? picture.shownHeight : int(long(object->ContentHeight) * picture.scaleY / 100);
  TAttr attr = group.chr;
  attr.Include(afsIsObject);
  attr.ObjRef = document_.AddObject(std::move(object));
  AddTextTo(group.sink, kObjectChar, attr);
}

void Reader::FieldResultStart() {
  Group& group = State();
  FieldState& field = fields_[std::size_t(group.field)];
  field.started = true;
  field.startAttr = group.chr;
  field.startAttr.Include(afsIsInsertpoint);
  field.startAttr.Include(afsHidden);
  field.startAttr.ObjRef = document_.AddField(FieldOfInstruction(field.instruction));
  AddTextTo(field.sink, kFieldStartChar, field.startAttr);
}

void Reader::FieldEnd(const Group& group) {
  FieldState& field = fields_[std::size_t(group.field)];
  if (!field.started) {
    field.started = true;
    field.startAttr = group.chr;
    field.startAttr.Include(afsIsInsertpoint);
    field.startAttr.Include(afsHidden);
    field.startAttr.ObjRef = document_.AddField(FieldOfInstruction(field.instruction));
    AddTextTo(field.sink, kFieldStartChar, field.startAttr);
  }
  AddTextTo(field.sink, kFieldEndChar, field.startAttr);
}

// The footnote's text without the paragraph end that closes it; its mark goes where the
// footnote stood.
void Reader::FootnoteEnd(const Group& group) {
  AnsiString text = std::move(footnote_);
  footnote_.clear();
  while (text.ends_with("\r\n")) text.resize(text.size() - 2);
  TAttr attr = groups_.empty() ? group.chr : groups_.back().chr;
  attr.Include(afsIsFootnote);
  attr.Include(afsSuper);
  attr.ObjRef = document_.AddFootnote(AnsiString(Trimmed(text)));
  AddTextTo(group.sink, kFootnoteChar, attr);
}

void Reader::ReadBinary(int count) {
  if (count < 0 || std::size_t(count) > rtf_.size() - at_) Damaged("neplatná délka \\bin"_cp);
  const std::string_view bytes = rtf_.substr(at_, std::size_t(count));
  at_ += std::size_t(count);
  if (pendingSkip_ > 0) {
    --pendingSkip_;
    return;
  }
  if (State().destination != Destination::kPicture) return;
  AnsiString& data = pictures_[std::size_t(State().picture)].object->Data;
  if (data.size() + bytes.size() > kMaxPictureBytes) Damaged("příliš velký obrázek"_cp);
  data += bytes;
}

}  // namespace

void ReadDocument(std::string_view rtf, TWPDocument& document) {
  try {
    Reader(rtf, document).Read();
  } catch (...) {
    document.Clear();
    throw;
  }
}

}  // namespace rtf
