#include "core/numbers/KXEvaluator.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const char* const kRefusedCharacter = "Výraz je chybně zadán"_cp;
const char* const kMalformed = "Výraz je chybně zadán."_cp;
const char* const kUnclosedBracket = "Příliš mnoho otevíracich závorek."_cp;
const char* const kUnopenedBracket = "Příliš mnoho uzavíracích závorek."_cp;
const char* const kNumberTooLarge = "číslo je příliš velké"_cp;
const char* const kDivisionByZero = "Nelze dělit nulou."_cp;
const char* const kZeroRoot = "Nelze použít nultou odmocninu."_cp;
const char* const kUnknownOperation = "Nedefinovaná matematická operace"_cp;

constexpr char kNoBreakSpace = char(0xA0);
constexpr std::string_view kAllowed = "0123456789.,+-*/()[]^vPI";

// Users type PI for this rounded value, not the full-precision one.
constexpr long double kPi = 3.141592L;
// An integer part must stay below 10^18; a larger one is refused.
constexpr long double kLargestInteger = 999999999999999999.0L;
constexpr long double kTooLarge = 1.79e308L;

// Every character of a text is checked before it is read: by a table, not by a search of the
// allowed ones for each.
constexpr std::array<bool, 256> kAllowedCharacters = [] {
  std::array<bool, 256> allowed{};
  for (const char c : kAllowed) allowed[std::uint8_t(c)] = true;
  allowed[std::uint8_t(' ')] = true;
  allowed[std::uint8_t(kNoBreakSpace)] = true;
  return allowed;
}();

bool IsAllowed(char c) { return kAllowedCharacters[std::uint8_t(c)]; }
bool IsSpace(char c) { return c == ' ' || c == kNoBreakSpace; }
bool IsExpressionBlank(char c) { return IsSpace(c) || c == '\t'; }
bool IsClosingBracket(char c) { return c == ')' || c == ']'; }
// The end of a sub-expression: the end of the text or a closing bracket.
bool IsEnd(char c) { return c == 0 || IsClosingBracket(c); }
bool IsOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == 'v';
}
bool IsProduct(char c) { return c == '*' || c == '/'; }

// One binary operation; a message on failure, else null with the value in result.
const char* Operate(char operation, long double a, long double b, long double& result) {
  switch (operation) {
    case '+':
      result = a + b;
      return nullptr;
    case '-':
      result = a - b;
      return nullptr;
    case '*':
      result = a * b;
      return nullptr;
    case '/':
      if (b == 0) return kDivisionByZero;
      result = a / b;
      return nullptr;
    case '^':
      result = powl(a, b);
      return nullptr;
    case 'v':
      if (a == 0) return kZeroRoot;
      result = powl(b, 1 / a);
      return nullptr;
    default:
      return kUnknownOperation;
  }
}

// The operands of one sub-expression not yet combined: x[0] o[0] x[1] ... o[k-1] x[k].
// Four places are enough, because a full window is reduced before the next operator.
struct Window {
  static constexpr int kPlaces = 4;

  long double x[kPlaces] = {};
  char o[kPlaces - 1] = {};
  int k = 0;

  // Power and root first, then * and /, then + and -, each from the left. A final
  // reduction leaves x[0] alone. A non-final one keeps the last operator, whose right
  // operand may still bind to a stronger operator, and the + or - before a trailing * or /.
  const char* Reduce(bool final) {
    if (const char* error = ApplyGroup('^', 'v', k)) return error;
    if (const char* error = ApplyGroup('*', '/', final ? k : k - 1)) return error;
    int count = final ? k : k - 1;
    if (k > 0 && IsProduct(o[k - 1])) --count;
    return ApplyGroup('+', '-', count);
  }

 private:
  // Applies, from the left, every operator of the group of two among the first count pending.
  const char* ApplyGroup(char first, char second, int count) {
    for (int i = 0; i < count;) {
      if (o[i] != first && o[i] != second) {
        ++i;
        continue;
      }
      if (const char* error = Apply(i)) return error;
      --count;
    }
    return nullptr;
  }

  // x[i] = x[i] o[i] x[i+1], closing the gap behind it: at most two places move, which a loop
  // does without a call.
  const char* Apply(int i) {
    if (const char* error = Operate(o[i], x[i], x[i + 1], x[i])) return error;
    for (int j = i + 1; j < k; ++j) x[j] = x[j + 1];
    for (int j = i; j < k - 1; ++j) o[j] = o[j + 1];
    --k;
    return nullptr;
  }
};

// Walks the text once. Each open bracket starts a new window on a stack of its own rather
// than a nested call, so deeply nested text from a file cannot exhaust the call stack.
class Parser {
 public:
  // The windows' stack is the thread's, kept from one text to the next: an expression is
  // evaluated for each floor and volume of every building of a recomputation. The stack of a
  // deeply nested text is not kept.
  explicit Parser(const char* text) : p_(text), windows_(ThreadsWindows()) {}
  ~Parser() {
    if (windows_.capacity() > kKeptWindows) std::vector<Window>().swap(windows_);
  }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  bool Run(long double& result) {
    windows_.assign(1, Window{});
    for (;;) {
      if (!ReadOperand()) return false;
      SkipBlanks();
      while (IsEnd(*p_)) {
        long double value;
        if (!CloseSubExpression(value)) return false;
        if (windows_.empty()) {
          result = value;
          return true;
        }
        if (!StepPastClosingBracket()) return false;
        Current().x[Current().k] = value;
        SkipBlanks();
      }
      if (!ReadOperator()) return false;
    }
  }

  const char* ErrorPosition() const { return errorPosition_; }
  const char* ErrorMessage() const { return errorMessage_; }

 private:
  Window& Current() { return windows_.back(); }

  bool Fail(const char* message) {
    errorPosition_ = p_;
    errorMessage_ = message;
    return false;
  }

  void SkipBlanks() {
    while (IsExpressionBlank(*p_)) ++p_;
  }

  // Opens any brackets, then reads a number into the current place. An operator without
  // its right operand ends here too, at the end it ran into.
  bool ReadOperand() {
    for (;;) {
      SkipBlanks();
      if (IsEnd(*p_)) return Fail(kMalformed);
      if (*p_ != '(' && *p_ != '[') return ReadNumber(Current().x[Current().k]);
      ++openBrackets_;
      ++p_;
      windows_.emplace_back();
    }
  }

  bool ReadOperator() {
    Window& window = Current();
    if (window.k == Window::kPlaces - 1 && !Reduce(false)) return false;
    if (!IsOperator(*p_)) return Fail(kMalformed);
    window.o[window.k] = *p_;
    ++p_;
    SkipBlanks();
    ++window.k;
    return true;
  }

  // The current sub-expression has reached its end: its value, and the window is gone.
  bool CloseSubExpression(long double& value) {
    if (IsClosingBracket(*p_)) {
      if (openBrackets_ == 0) return Fail(kUnopenedBracket);
      --openBrackets_;
    }
    if (!Reduce(true)) return false;
    value = Current().x[0];
    windows_.pop_back();
    return true;
  }

  bool StepPastClosingBracket() {
    if (!IsClosingBracket(*p_)) return Fail(kUnclosedBracket);
    ++p_;
    return true;
  }

  bool Reduce(bool final) {
    if (const char* error = Current().Reduce(final)) return Fail(error);
    return true;
  }

  // A run of signs and spaces, then PI or digits with an optional fraction. No digits at
  // all read as 0, so a missing left operand counts as 0.
  bool ReadNumber(long double& value) {
    value = 0;
    bool negative = false;
    for (; *p_ == '+' || *p_ == '-' || IsSpace(*p_); ++p_)
      if (*p_ == '-') negative = !negative;
    if (p_[0] == 'P' && p_[1] == 'I') {
      p_ += 2;
      value = negative ? -kPi : kPi;
      return true;
    }
    if (!ReadIntegerPart(value)) return false;
    if (*p_ == '.' || *p_ == ',') ReadFraction(value);
    if (negative) value = -value;
    return true;
  }

  // Digits, with spaces allowed between them as thousands separators ("1 000").
  bool ReadIntegerPart(long double& value) {
    while (IsDigit(*p_)) {
      if (value >= kLargestInteger) return TooLarge(value);
      value = value * 10 + (*p_ - '0');
      ++p_;
      const char* next = p_;
      while (IsSpace(*next)) ++next;
      if (IsDigit(*next)) p_ = next;
    }
    return value <= kLargestInteger || TooLarge(value);
  }

  bool TooLarge(long double& value) {
    value = kTooLarge;
    return Fail(kNumberTooLarge);
  }

  void ReadFraction(long double& value) {
    ++p_;
    while (IsSpace(*p_)) ++p_;
    long double scale = 1;
    for (; IsDigit(*p_); ++p_) {
      scale *= 0.1L;
      value += (*p_ - '0') * scale;
    }
  }

  static constexpr std::size_t kKeptWindows = 16;

  static std::vector<Window>& ThreadsWindows() {
    thread_local std::vector<Window> windows;
    return windows;
  }

  const char* p_;
  int openBrackets_ = 0;
  std::vector<Window>& windows_;
  const char* errorPosition_ = nullptr;
  const char* errorMessage_ = nullptr;
};

// No more integer digits than these can reach the largest integer a text may hold.
constexpr int kMostPlainIntegerDigits = 17;

// A text of digits with at most one decimal separator, as most areas and volumes are typed, is
// read digit by digit as the parser reads a number, without setting up the parser; none is
// answered for any other text.
std::optional<long double> PlainDecimal(const char* text) {
  long double value = 0;
  const char* p = text;
  for (int digits = 0; IsDigit(*p); ++p) {
    if (++digits > kMostPlainIntegerDigits) return std::nullopt;
    value = value * 10 + (*p - '0');
  }
  if (*p == '.' || *p == ',') {
    long double scale = 1;
    for (++p; IsDigit(*p); ++p) {
      scale *= 0.1L;
      value += (*p - '0') * scale;
    }
  }
  if (*p != 0) return std::nullopt;
  return value;
}

}  // namespace

long double Evaluate(const char* text, const char*& errorPosition, const char*& errorMessage) {
  errorPosition = nullptr;
  errorMessage = nullptr;
  if (!text || !*text) return KX_NaN;
  for (const char* c = text; *c; ++c) {
    if (!IsAllowed(*c)) {
      errorPosition = c;
      errorMessage = kRefusedCharacter;
      return 0;
    }
  }
  if (const std::optional<long double> plain = PlainDecimal(text)) return *plain;
  Parser parser(text);
  long double result = 0;
  if (parser.Run(result)) return result;
  errorPosition = parser.ErrorPosition();
  errorMessage = parser.ErrorMessage();
  return 0;
}
