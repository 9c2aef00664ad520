// Bullets and numbering: the list table with its overrides, as word processors have written
// it since the late nineties, and the older numbering of each paragraph ("\pn").
#include "RtfReaderState.h"

#include "platform/rtl/text/Cp1250.h"

#include <algorithm>
#include <utility>

namespace rtf::reading {

namespace {

// The list level's numbering format ("\levelnfc") as the model's kind.
std::uint8_t ListKindOfFormat(int format) {
  switch (format) {
    case 1: return nkUpperRoman;
    case 2: return nkLowerRoman;
    case 3: return nkUpperLetter;
    case 4: return nkLowerLetter;
    case 23: return nkBullet;
    case 255: return nkNone;
    default: return nkArabic;
  }
}

// Characters below this in a level's text stand for the number of a level.
constexpr char kLevelPlaceholderEnd = '\x09';

bool IsLevelPlaceholder(char ch) { return static_cast<unsigned char>(ch) < kLevelPlaceholderEnd; }

// A level's text without control characters, which the text of a level cannot hold.
AnsiString LevelTextPart(std::string_view text) {
  AnsiString part;
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) >= 0x20) part += ch;
  return part;
}

}  // namespace

// A symbol font's character stands in Unicode's private area at its byte plus F000; in a
// symbol font, and in a list's mark whose font follows it, it is that byte.
char Reader::UnicodeCharacter(char32_t code) const {
  const Destination destination = groups_.back().destination;
  const std::uint8_t font = groups_.back().chr.Font;
  const bool symbols = destination == Destination::kLevelText || destination == Destination::kNumberTextBefore ||
                       destination == Destination::kNumberTextAfter ||
                       (font != kNoFont && document_.Header.Font(font).Charset == kSymbolCharset);
  if (symbols && code >= 0xF020 && code <= 0xF0FF) return char(code & 0xFF);
  return cp1250::FromUnicode(code);
}

bool Reader::InListTable() const {
  const Destination destination = groups_.back().destination;
  return destination == Destination::kListTable || destination == Destination::kList ||
         destination == Destination::kListLevel || destination == Destination::kListOverrideTable ||
         destination == Destination::kListOverride;
}

bool Reader::ApplyNumbering(const Keyword& keyword, int value) {
  Group& group = State();
  const int number = value == kNoValue ? 0 : value;
  if (group.destination == Destination::kLevelText || group.destination == Destination::kNumberTextBefore ||
      group.destination == Destination::kNumberTextAfter) {
    // A mark's text takes characters and nothing else.
    if (keyword.action == Action::kCharacter) Character(char(keyword.value));
    return keyword.action != Action::kUnicode && keyword.action != Action::kUnicodeSkip;
  }
  if (group.destination == Destination::kParNumbering) {
    ParNumbering& numbering = numberings_[std::size_t(group.numbering)];
    TWPNumberLevel& level = numbering.level;
    switch (keyword.action) {
      case Action::kPnLevel:
        // bullet, numbered level N, numbered body text, continued paragraph
        numbering.bullet = keyword.value == 0;
        if (keyword.value == 1) numbering.levelIndex = std::clamp(number - 1, 0, kNumberLevelCount - 1);
        numbering.continued = keyword.value == 3;
        break;
      case Action::kPnKind:
        level.Kind = std::uint8_t(keyword.value);
        break;
      case Action::kPnStart:
        level.Start = number;
        break;
      case Action::kPnIndent:
        level.IndentLeft = number;
        level.IndentFirst = -number;
        break;
      case Action::kPnFont: {
        const auto found = fontNumbers_.find(number);
        level.Font = found != fontNumbers_.end() ? std::uint8_t(found->second) : kNoFont;
        break;
      }
      default:
        break;
    }
    // Nothing inside the numbering touches the paragraph.
    return true;
  }
  if (!InListTable()) {
    switch (keyword.action) {
      case Action::kListNumber:
        if (group.destination == Destination::kStyle) group.styleList = number;
        else group.par.NumberList = ListOfNumber(number);
        return true;
      case Action::kListLevelNumber:
        group.par.NumberLevel = std::uint8_t(std::clamp(number, 0, kNumberLevelCount - 1));
        return true;
      default:
        return false;
    }
  }
  TWPNumberLevel* level = group.destination == Destination::kListLevel ? &listDefinitions_.back().list.Levels.back() : nullptr;
  switch (keyword.action) {
    case Action::kListId:
      if (group.destination == Destination::kList) listDefinitions_.back().id = number;
      if (group.destination == Destination::kListOverride) listOverrides_.back().listId = number;
      break;
    case Action::kListNumber:
      if (group.destination == Destination::kListOverride) listOverrides_.back().number = number;
      break;
    case Action::kLevelKind:
      if (level) level->Kind = ListKindOfFormat(number);
      break;
    case Action::kLevelStart:
      if (level) level->Start = number;
      break;
    case Action::kIndentLeft:
      if (level) level->IndentLeft = number;
      break;
    case Action::kIndentFirst:
      if (level) level->IndentFirst = number;
      break;
    case Action::kFont:
      if (level) {
        const auto found = fontNumbers_.find(number);
        level->Font = found != fontNumbers_.end() ? std::uint8_t(found->second) : kNoFont;
      }
      break;
    default:
      break;
  }
  // Tab stops and the like of a list level are not the document's.
  return true;
}

// "\leveltext": its length, then the text with the placeholders of the levels' numbers. A
// bullet is the whole text; a number takes what stands before the first placeholder and after
// the last (the numbers of higher levels in between are not kept).
void Reader::ListLevelText() {
  if (listDefinitions_.empty() || listDefinitions_.back().list.Levels.empty() || levelText_.empty()) return;
  TWPNumberLevel& level = listDefinitions_.back().list.Levels.back();
  std::string_view text(levelText_);
  const std::size_t length = static_cast<unsigned char>(text.front());
  text = text.substr(1, length);
  // A text shorter than its length ends in the group's closing semicolon.
  if (!text.empty() && text.back() == ';' && text.size() < length) text.remove_suffix(1);
  const auto first = std::ranges::find_if(text, IsLevelPlaceholder);
  level.TextBefore = LevelTextPart(text.substr(0, std::size_t(first - text.begin())));
  if (level.Kind == nkBullet || first == text.end()) return;
  const auto last = std::find_if(text.rbegin(), text.rend(), IsLevelPlaceholder);
  level.TextAfter = LevelTextPart(text.substr(std::size_t(text.rend() - last)));
}

// The model's list of the number paragraphs give ("\ls"): its override's list, entered into
// the model the first time a paragraph names it; 0 for a number the tables do not know.
int Reader::ListOfNumber(int number) {
  const auto known = listsOfNumbers_.find(number);
  if (known != listsOfNumbers_.end()) return known->second;
  int list = 0;
  const auto entry = std::ranges::find(listOverrides_, number, &ListOverride::number);
  if (entry != listOverrides_.end()) {
    const auto definition = std::ranges::find(listDefinitions_, entry->listId, &ListDefinition::id);
    if (definition != listDefinitions_.end() && !definition->list.Levels.empty())
      list = document_.AddNumberList(definition->list);
  }
  listsOfNumbers_[number] = list;
  return list;
}

void Reader::TakeStyleLists() {
  for (const auto& [number, list] : styleLists_) {
    const auto style = std::ranges::find(document_.Styles, number, &TWPRTFStyle::Number);
    if (style != document_.Styles.end()) style->Par.NumberList = ListOfNumber(list);
  }
}

// A paragraph numbered the old way (and by no list) counts on in the list of the paragraph
// before it when both have the same numbering; else it starts a list of its own.
void Reader::TakeParNumbering(const Group& group, TParagraph& paragraph, Sink& sink) {
  const int index = group.numbering;
  const int lastIndex = std::exchange(sink.lastNumbering, -1);
  const int lastList = std::exchange(sink.lastNumberingList, 0);
  if (paragraph.Attr.NumberList != 0 || index < 0) return;
  const ParNumbering& numbering = numberings_[std::size_t(index)];
  if (numbering.continued) return;
  const bool same = lastIndex >= 0 && lastList != 0 && numberings_[std::size_t(lastIndex)] == numbering;
  int list = same ? lastList : 0;
  if (!list) {
    TWPNumberLevel level = numbering.level;
    if (numbering.bullet) level.Kind = nkBullet;
    TWPNumberList made;
    made.Levels.assign(std::size_t(numbering.levelIndex + 1), level);
    list = document_.AddNumberList(std::move(made));
  }
  paragraph.Attr.NumberList = list;
  paragraph.Attr.NumberLevel = std::uint8_t(numbering.levelIndex);
  sink.lastNumbering = index;
  sink.lastNumberingList = list;
}

}  // namespace rtf::reading
