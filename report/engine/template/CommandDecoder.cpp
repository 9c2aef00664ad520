/*
 * Decodes one command at the front of a template's hidden text into a TBookMarkItem. DecodeCommand
 * lays a Cursor over the text, skips blanks and lets Decode choose a command by its opening
 * characters; the helper for that command then moves the same cursor through the arguments. Where
 * the cursor ends is therefore the length to cut from the text. _GetString and _DecodeFieldFlag
 * take the position by reference, so they advance the cursor as well.
 */
#include "report/engine/template/CommandDecoder.h"

#include "report/engine/format/FieldFlags.h"
#include "report/engine/template/BookMarkItem.h"

#include <algorithm>

namespace {

// A cursor over the command text that never steps beyond its end.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  std::size_t Position() const { return at_; }
  // The zero character at the end matches no command, digit or delimiter, so callers can look
  // ahead without checking the length.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  std::string_view Rest() const { return text_.substr(std::min(at_, text_.size())); }

  // Stepping at the end changes nothing, so a command whose closing character is absent simply
  // ends with the text.
  void Step(std::size_t count = 1) { at_ = std::min(at_ + count, text_.size()); }
  void SkipBlanks() {
    while (Peek() == ' ') Step();
  }
  bool Word(std::string_view word) {
    if (!Rest().starts_with(word)) return false;
    Step(word.size());
    return true;
  }
  AnsiString String() { return AnsiString(_GetString(text_, at_)); }
  void Flags(TBookMarkItem& item) { _DecodeFieldFlag(text_, at_, item); }
  // The closing character and the blanks behind it.
  void Close() {
    Step();
    SkipBlanks();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Whether the text holds an opening character and also a closing one, the first closing one
// not coming before the first opening one.
bool HoldsPair(std::string_view text, char opening, char closing) {
  // Only the first of each character counts. With ',' and ']' the text "d] a,b]" gives false, as
  // its comma lies behind the bracket that ends the command.
  const std::size_t open = text.find(opening);
  const std::size_t close = text.find(closing);
  return open != std::string_view::npos && close != std::string_view::npos && close >= open;
}

std::unique_ptr<TBookMarkItem> Command(std::uint8_t type, std::uint32_t flags = 0) {
  auto item = std::make_unique<TBookMarkItem>();
  item->type = type;
  item->flags = flags;
  return item;
}

std::unique_ptr<TBookMarkItem> OneCharacter(char ch) {
  switch (ch) {
    case '#':
      return Command(TPC_MARK, mfSkipBreak);
    case '&':
      return Command(TPC_MARK, mfAmpersand);
    case '@':
      return Command(TPC_MARK, mfAt);
    // Both the case label and ch are plain char, so the match holds whether char is signed or not.
    case '\xA7':
      return Command(TPC_MARK, mfSection);
    case '*':
      return Command(TPC_SYMBOL, sfMultiply);
    case '/':
      return Command(TPC_SYMBOL, sfDivide);
    case ',':
      return Command(TPC_SYMBOL, sfDecimal);
    default:
      return nullptr;
  }
}

// Unlike the arguments read by String, this text runs to the "]" whatever other delimiters it
// holds: "[^a,b]" gives text1 "a,b". Without a "]" find returns npos, and min turns that into the
// whole rest.
std::unique_ptr<TBookMarkItem> Index(Cursor& cursor) {
  auto item = Command(TPC_INDEX);
  const std::string_view rest = cursor.Rest();
  const std::size_t end = std::min(rest.find(']'), rest.size());
  item->text1 = AnsiString(rest.substr(0, end));
  cursor.Step(end);
  cursor.SkipBlanks();
  cursor.Close();
  return item;
}

// "[name]", "[name|flags]" or "[name|one,few,many]".
std::unique_ptr<TBookMarkItem> Field(Cursor& cursor) {
  // The name is read before the item exists, because only what follows it decides between a field
  // and a suffix.
  AnsiString name = cursor.String();
  if (cursor.Peek() == ']') {
    auto item = Command(TPC_FIELD);
    item->text1 = std::move(name);
    cursor.Close();
    return item;
  }
  cursor.Step();
  cursor.SkipBlanks();
  std::unique_ptr<TBookMarkItem> item;
  // A comma before the first "]" marks word forms rather than flags. "[count|one,few,many]" gives
  // text1 "count", text2 "one", text3 "few" and text4 "many"; with only two forms text4 stays
  // unset.
  if (HoldsPair(cursor.Rest(), ',', ']')) {
    item = Command(TPC_SUFFIX);
    item->text2 = cursor.String();
    cursor.Step();
    item->text3 = cursor.String();
    if (cursor.Peek() == ',') {
      cursor.Step();
      item->text4 = cursor.String();
    }
  } else {
    item = Command(TPC_FIELD);
    cursor.Flags(*item);
  }
  item->text1 = std::move(name);
  cursor.SkipBlanks();
  cursor.Close();
  return item;
}

// "check(a)" keeps cfNotZero, "check(a,B3)" gives cfBitSet with number 3, "check(a,R3)" cfBitClear
// with 3, and "check(a,5)" cfEquals with 5. A condition without digits leaves the number 0.
std::unique_ptr<TBookMarkItem> Check(Cursor& cursor) {
  auto item = Command(TPC_CHECK, cfNotZero);
  item->text1 = cursor.String();
  if (cursor.Peek() == ')') {
    cursor.Step();
    return item;
  }
  cursor.Step();
  cursor.SkipBlanks();
  if (cursor.Word("B")) {
    item->flags = cfBitSet;
  } else if (cursor.Word("R")) {
    item->flags = cfBitClear;
  } else {
    item->flags = cfEquals;
  }
  std::int64_t number = 0;
  // The cap is applied after each digit, so the 64-bit product cannot overflow and the cast to 32
  // bits below keeps the value.
  for (; cursor.Peek() >= '0' && cursor.Peek() <= '9'; cursor.Step())
    number = std::min<std::int64_t>(number * 10 + (cursor.Peek() - '0'), INT32_MAX);
  item->number = std::int32_t(number);
  cursor.SkipBlanks();
  cursor.Step();
  return item;
}

// A "(" before the first ")" means a function around the operand: "if(f(a,b))" gives text2 "f",
// text1 "a" and text3 "b", and both closing parentheses are taken. "if(a)" sets text1 alone. A "("
// that belongs to a later command comes behind the first ")" and does not count.
std::unique_ptr<TBookMarkItem> If(Cursor& cursor) {
  auto item = Command(TPC_IF);
  if (HoldsPair(cursor.Rest(), '(', ')')) {
    item->text2 = cursor.String();
    cursor.Step();
    item->text1 = cursor.String();
    if (cursor.Peek() == ',') {
      cursor.Step();
      item->text3 = cursor.String();
    }
    cursor.Step();
    cursor.SkipBlanks();
    cursor.Close();
    return item;
  }
  item->text1 = cursor.String();
  cursor.Close();
  return item;
}

// The last argument goes to text1 and the middle one is optional: "for(a,b,c)" gives text2 "a",
// text3 "b" and text1 "c", while "for(a,c)" leaves text3 empty.
std::unique_ptr<TBookMarkItem> For(Cursor& cursor) {
  auto item = Command(TPC_FOR);
  item->text2 = cursor.String();
  cursor.Step();
  if (HoldsPair(cursor.Rest(), ',', ')')) {
    item->text3 = cursor.String();
    cursor.Step();
  }
  item->text1 = cursor.String();
  cursor.Close();
  return item;
}

// The "[" of "include([name])" counts only inside the command's parentheses, so that a field
// following the include in the same hidden text is not taken for its name.
std::unique_ptr<TBookMarkItem> Include(Cursor& cursor) {
  const std::string_view rest = cursor.Rest();
  const std::size_t bracket = rest.substr(0, rest.find(')')).find('[');
  auto item = Command(TPC_INCLUDE, bracket == std::string_view::npos ? ifName : ifItem);
  // For "[name])" the bracket is at 0, so one step reaches the name. String then stops at "]", the
  // next step passes it, and Close takes the ")".
  if (item->flags == ifItem) cursor.Step(bracket + 1);
  item->text1 = cursor.String();
  if (item->flags == ifItem) cursor.Step();
  cursor.Close();
  return item;
}

// The order matters for "[^", which must be tried before "[", or an index would be read as a
// field. A successful decode takes at least one character, so a caller that repeats it over the
// same text comes to an end.
std::unique_ptr<TBookMarkItem> Decode(Cursor& cursor) {
  if (auto item = OneCharacter(cursor.Peek())) {
    cursor.Step();
    return item;
  }
  if (cursor.Word("[^")) return Index(cursor);
  if (cursor.Word("[")) return Field(cursor);
  if (cursor.Word("check(")) return Check(cursor);
  if (cursor.Word("if(")) return If(cursor);
  if (cursor.Word("else")) {
    cursor.SkipBlanks();
    return Command(TPC_ELSE);
  }
  if (cursor.Word("endif")) {
    cursor.SkipBlanks();
    return Command(TPC_ENDIF);
  }
  if (cursor.Word("for(")) return For(cursor);
  if (cursor.Word("endfor")) {
    auto item = Command(TPC_ENDFOR, cursor.Word("-") ? efKeepLast : efPlain);
    cursor.SkipBlanks();
    return item;
  }
  if (cursor.Word("func(")) {
    auto item = Command(TPC_FUNC);
    item->text1 = cursor.String();
    cursor.Close();
    return item;
  }
  if (cursor.Word("include(")) return Include(cursor);
  if (cursor.Word("endtemplate")) return Command(TPC_ENDTEMPLATE);
  if (cursor.Word("<")) {
    const std::size_t end = cursor.Rest().find('>');
    // A comment without ">" takes the whole rest of the text.
    cursor.Step(end == std::string_view::npos ? cursor.Rest().size() : end + 1);
    return Command(TPC_COMMENT);
  }
  return nullptr;
}

bool IsFlagDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Gives 0 for a character that is no flag, which _DecodeFieldFlag uses as its sign to stop. Case
// matters: "l" and "L" are different flags.
std::uint32_t FlagBit(char ch) {
  switch (ch) {
    case 'l':
      return flLetters;
    case 'L':
      return flLettersUpper;
    case '-':
      return flCurrency;
    case 'c':
      return flCapital;
    case 'C':
      return flAllCapitals;
    case 'w':
      return flWords;
    case 'W':
      return flWordsCapital;
    case 'a':
      return flAbsolute;
    case 's':
      return flSign;
    case 'n':
      return flOppositeSign;
    case 'j':
      return flUnit;
    case 'z':
      return flNoZero;
    case 't':
      return flNoGrouping;
    case 'R':
      return flRoman;
    case '+':
      return flPlus;
    case 'd':
      return flTrimZeros;
    default:
      return IsFlagDigit(ch) ? flDigits : 0;
  }
}

}  // namespace

std::unique_ptr<TBookMarkItem> DecodeCommand(TKXString& text, std::uint32_t& consumed) {
  consumed = 0;
  Cursor cursor{std::string_view(text.c_str(), text.Length())};
  cursor.SkipBlanks();
  std::unique_ptr<TBookMarkItem> item = Decode(cursor);
  if (!item) return nullptr;
  consumed = std::uint32_t(cursor.Position());
  // The cursor's view points into this text, so the text is cut only after decoding is over. The
  // count includes the leading blanks, which lets the caller remove the same stretch from its own
  // copy.
  text.Remove(0, std::uint32_t(cursor.Position()));
  return item;
}

TKXString _GetString(std::string_view text, std::size_t& cursor) {
  while (cursor < text.size() && text[cursor] == ' ') ++cursor;
  const std::size_t end = std::min(text.find_first_of("(),]|", cursor), text.size());
  // Both min calls keep the start and the length in range when the cursor is already beyond the
  // text; the result is then empty. From 0, " ab |x" gives "ab " and leaves the cursor on "|".
  TKXString taken(AnsiString(text.substr(std::min(cursor, text.size()), end - std::min(cursor, end))));
  cursor = std::max(cursor, end);
  return taken;
}

// A unit ("j") runs to the next delimiter of the command text.
void _DecodeFieldFlag(std::string_view text, std::size_t& cursor, TBookMarkItem& item) {
  while (cursor < text.size() && text[cursor] != ']') {
    const char ch = text[cursor];
    if (ch == ' ' || ch == '|') {
      ++cursor;
      continue;
    }
    const std::uint32_t bit = FlagBit(ch);
    if (bit == 0) return;
    item.flags |= bit;
    ++cursor;
    if (bit == flDigits) {
      // Flags add up, but the number holds one digit, the last one read: "2z" gives number 2 with
      // flDigits and flNoZero set.
      item.number = ch - '0';
    } else if (bit == flUnit) {
      // _GetString moves the cursor to the delimiter behind the unit, and the loop goes on from
      // there: "jkg|2]" gives text2 "kg", then number 2.
      item.text2 = AnsiString(_GetString(text, cursor));
    }
  }
}
