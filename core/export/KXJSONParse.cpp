/*
 * Reads a JSON text into a tree of items by recursive descent over a null-terminated buffer. Parse
 * sets the cursor and calls ReadObject; ReadObject and ReadArray pass every value to ReadValue,
 * which reads texts and bare tokens on the spot and gives a nested object or array to a child
 * reader. A child starts from a copy of its parent's cursor, line and column, and the parent takes
 * them back once the child has finished. A read method expects the cursor on the first character
 * of its construct and leaves it just past the last. Errors travel as exceptions up to Parse,
 * which turns them into false.
 */
#include "core/export/KXJSON.h"

#include "core/errors/KXException.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <exception>
#include <memory>
#include <string>

namespace {

const char* const kBadStart = "Chybný začátek JSON na řádku "_cp;
const char* const kUnterminatedString = "Chybně ukončený textový řetězec na řádku "_cp;
const char* const kMissingName = "Chybí uveden název hodnoty na řádku "_cp;
const char* const kMissingColon = "Chybí uveden oddělovač názvu a hodnoty na řádku "_cp;
const char* const kUnclosedObject = "Chybí znak ukončení objektu na řádku "_cp;
const char* const kUnclosedArray = "Chybí znak ukončení pole na řádku "_cp;
const char* const kTooDeep = "Příliš mnoho vnořených objektů a polí na řádku "_cp;

// Longest bare token taken as a number; the rest of a longer one is ignored.
constexpr std::size_t kNumberLength = 20;

AnsiString PositionMessage(const char* prefix, int line, int column) {
  return prefix + std::to_string(line) + " na pozici " + std::to_string(column) + ".";
}

bool IsJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A tab does not end a token, so a number followed by a tab no longer converts.
bool EndsToken(char c) { return c == '\0' || c == ',' || c == '}' || c == ']' || c == ' ' || c == '\r' || c == '\n'; }

// The character of a one-letter escape, or 0 when the escape stands for nothing.
char EscapedCharacter(char letter) {
  switch (letter) {
    case '"':
    case '\\':
    case '/':
      return letter;
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

}  // namespace

// The child shares the text buffer but not the results: its items, nested readers and ErrorText
// start empty. Its cursor is usable only while the text held by the root's Parse is alive.
TKXJSON::TKXJSON(const TKXJSON& parent, int depth)
    : Pos(parent.Pos), Line(parent.Line), Column(parent.Column), Mode(parent.Mode), Depth(depth) {}

bool TKXJSON::Parse(AnsiString text) {
  Line = 1;
  Column = 1;
  // The cursor points into the by-value parameter, which is gone after the return; that is why it
  // is cleared at the end.
  Pos = text.c_str();
  SkipBlanks();
  bool parsed = false;
  if (*Pos != '{') {
    ErrorText = PositionMessage(kBadStart, Line, Column);
  } else {
    try {
      ReadObject();
      parsed = true;
    } catch (const std::exception& e) {
      // Fail in a nested reader sets the ErrorText of that reader alone, so the message is taken
      // from the exception to reach the root. Items completed before the error stay in the tree.
      ErrorText = e.what();
    }
  }
  Pos = nullptr;
  return parsed;
}

void TKXJSON::Fail(const char* prefix) {
  ErrorText = PositionMessage(prefix, Line, Column);
  throw EKXException(ErrorText.c_str());
}

// Counts bytes, not characters, and does not watch for line ends: a raw line break inside a string
// moves the column but not the line.
void TKXJSON::Step() {
  ++Pos;
  ++Column;
}

void TKXJSON::SkipBlanks() {
  while (IsJsonBlank(*Pos)) {
    ++Column;
    if (*Pos == '\r' || *Pos == '\n') {
      ++Line;
      Column = 1;
      if ((Pos[0] == '\r' && Pos[1] == '\n') || (Pos[0] == '\n' && Pos[1] == '\r')) ++Pos;
    }
    ++Pos;
  }
}

void TKXJSON::ReadObject() {
  do {
    // The first pass steps over the opening brace, later ones over the comma. In {"a":1,} the step
    // after the comma lands on the closing brace, so the loop ends with one item and the check
    // below passes.
    Step();
    SkipBlanks();
    if (*Pos == '}') break;
    if (*Pos != '"') Fail(kMissingName);
    TKXJSONItem item;
    item.Name = ReadText();
    SkipBlanks();
    if (*Pos != ':') Fail(kMissingColon);
    Step();
    SkipBlanks();
    ReadValue(item);
    // Stored only once its value is complete. Equal names are not merged; each gets its own item,
    // in text order.
    Items.push_back(std::move(item));
    SkipBlanks();
  } while (*Pos == ',');
  if (*Pos != '}') Fail(kUnclosedObject);
  Step();
}

// No blank is skipped before the closing-bracket test, so "[1, ]" holds a second element
// read from the empty token; the answers this reader serves rely on that count.
void TKXJSON::ReadArray() {
  do {
    Step();
    if (*Pos == ']') break;
    SkipBlanks();
    TKXJSONItem item;
    ReadValue(item);
    Items.push_back(std::move(item));
    // Blanks after a value are skipped here, so "[1 ]" has one element, unlike "[1, ]".
    SkipBlanks();
  } while (*Pos == ',');
  if (*Pos != ']') Fail(kUnclosedArray);
  Step();
}

void TKXJSON::ReadValue(TKXJSONItem& item) {
  switch (*Pos) {
    case '"':
      item.Type = JSON_STRING;
      item.Text = ReadText();
      break;
    case '{':
      item.Type = JSON_OBJECT;
      item.Object = ReadNested(&TKXJSON::ReadObject);
      break;
    case '[':
      item.Type = JSON_ARRAY;
      item.Array = ReadNested(&TKXJSON::ReadArray);
      break;
    default:
      // Takes whatever starts no other kind, even a closing brace: {"a":} gives an empty token and
      // so the number 0.
      ReadToken(item);
  }
}

TKXJSON* TKXJSON::ReadNested(void (TKXJSON::*read)()) {
  // The root has depth 1, so a reader at depth 255 may still open a child at 256, and that child
  // may open none.
  if (Depth >= kKXJSONMaxDepth) Fail(kTooDeep);
  // Handed to Nested before reading, so that a reader whose text proves malformed still has an
  // owner. The plain pointer stays good when the vector grows, since only the unique_ptr moves.
  Nested.push_back(std::unique_ptr<TKXJSON>(new TKXJSON(*this, Depth + 1)));
  TKXJSON* nested = Nested.back().get();
  (nested->*read)();
  TakePosition(*nested);
  return nested;
}

void TKXJSON::TakePosition(const TKXJSON& nested) {
  Pos = nested.Pos;
  Line = nested.Line;
  Column = nested.Column;
}

AnsiString TKXJSON::ReadText() { return Mode == 1 ? ReadStringUtf8() : ReadString(); }

// Other bytes than ASCII are taken as code page 1250 characters: the answers read in this
// mode escape every such character, so a raw one is best kept as it stands.
AnsiString TKXJSON::ReadString() {
  Step();
  std::u16string units;
  for (;;) {
    const char c = *Pos;
    // Tested before stepping, so the cursor never passes the terminator.
    if (c == '\0') Fail(kUnterminatedString);
    Step();
    if (c == '"') break;
    if (c != '\\') {
      units.push_back(cp1250::ToUnicode(static_cast<unsigned char>(c)));
      continue;
    }
    const char letter = *Pos;
    if (letter == '\0') Fail(kUnterminatedString);
    Step();
    if (letter == 'u') {
      const int value = HexValue(ReadEscapeDigits());
      // Units are converted together at the closing quote, so two escapes that form a surrogate
      // pair reach the conversion side by side.
      units.push_back(value < 0 ? u'\uFFFD' : char16_t(value));
    } else if (const char escaped = EscapedCharacter(letter)) {
      units.push_back(char16_t(escaped));
    }
  }
  return cp1250::FromUtf16(units);
}

AnsiString TKXJSON::ReadStringUtf8() {
  Step();
  AnsiString bytes;
  for (;;) {
    const char c = *Pos;
    if (c == '\0') Fail(kUnterminatedString);
    Step();
    if (c == '"') break;
    // Looking for quotes and backslashes byte by byte is sound in UTF-8, where the bytes of a
    // longer character are all 0x80 or above. The conversion waits for the whole string because
    // such a character arrives in several passes.
    if (c != '\\') {
      bytes += c;
      continue;
    }
    const char letter = *Pos;
    if (letter == '\0') Fail(kUnterminatedString);
    Step();
    // The digits are read only to get past them; otherwise they would appear as text.
    if (letter == 'u')
      ReadEscapeDigits();
    else if (const char escaped = EscapedCharacter(letter))
      bytes += escaped;
  }
  TKXString text(bytes);
  text.FromUTF8();
  return AnsiString(text);
}

AnsiString TKXJSON::ReadEscapeDigits() {
  AnsiString digits;
  for (int i = 0; i < 4; ++i) {
    if (*Pos == '\0') Fail(kUnterminatedString);
    digits += *Pos;
    Step();
  }
  return digits;
}

// -1 when a character is not a hexadecimal digit; such an escape stands for a character
// the code page lacks.
int TKXJSON::HexValue(const AnsiString& digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  int value = 0;
  for (char c : digits) {
    const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    // The length 16 keeps the array's terminating zero out of the search. "00E9" builds up 0, 0,
    // 14 and then 14 * 16 + 9 = 233.
    const char* place = std::char_traits<char>::find(kDigits, 16, upper);
    if (!place) return -1;
    value = value * 16 + int(place - kDigits);
  }
  return value;
}

void TKXJSON::ReadToken(TKXJSONItem& item) {
  const char* start = Pos;
  while (!EndsToken(*Pos)) Step();
  const AnsiString token(start, Pos);
  // The comparison is case-sensitive: "True" goes on to the number branch.
  if (token == "null") {
    item.Type = JSON_NULL;
  } else if (token == "true" || token == "false") {
    item.Type = JSON_BOOL;
    item.Boolean = token == "true";
  } else {
    item.Type = JSON_NUMBER;
    double value = 0;
    item.Number = ToNumber(token.substr(0, kNumberLength), value) ? value : 0;
  }
}
