#include "report/engine/template/TemplateStyles.h"

#include "core/errors/KXException.h"
#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <set>
#include <string_view>

namespace {

constexpr std::string_view kStyleSheet = "\\stylesheet";
constexpr int kLastCandidate = 65533;
constexpr int kAllTaken = 65535;

bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

char At(const AnsiString& text, std::size_t at) { return at < text.size() ? text[at] : '\0'; }

std::size_t SkipLineEnds(const AnsiString& text, std::size_t at) {
  while (At(text, at) == '\r' || At(text, at) == '\n') ++at;
  return at;
}

// Whether a control word stands at the position: the word and no further letter.
bool WordAt(const AnsiString& text, std::size_t at, std::string_view word) {
  return std::string_view(text).substr(at).starts_with(word) && !IsLetter(At(text, at + word.size()));
}

// "\s" with a digit after it: a paragraph style number.
bool StyleNumberAt(const AnsiString& text, std::size_t at) {
  return At(text, at) == '\\' && At(text, at + 1) == 's' && IsDigit(At(text, at + 2));
}

// The style numbers the style sheet defines, each as often as it is defined; the scan starts
// behind the word and ends where the sheet's group closes.
std::multiset<long> DefinedStyles(const AnsiString& text, std::size_t at, const AnsiString& templateName) {
  std::multiset<long> defined;
  for (int depth = 1; depth > 0; ++at) {
    if (at >= text.size())
      throw EKXException(AnsiString("Soubor "_cp) + templateName + " obsahuje chybná data."_cp);
    if (text[at] == '{') {
      ++depth;
    } else if (text[at] == '}') {
      --depth;
    } else if (StyleNumberAt(text, at)) {
      long number = 0;
      std::size_t digit = at + 2;
      for (; IsDigit(At(text, digit)); ++digit) number = std::min(number * 10 + (text[digit] - '0'), 1000000L);
      defined.insert(number);
      at = digit - 1;
    }
  }
  return defined;
}

int FreeStyle(const std::multiset<long>& defined) {
  for (int candidate = 1; candidate <= kLastCandidate; ++candidate)
    if (!defined.contains(candidate)) return candidate;
  return kAllTaken;
}

// Puts the number in place of the "0" of every control word that is the prefix followed by
// "0" alone.
void ReplaceZero(AnsiString& text, std::string_view prefix, const AnsiString& number) {
  for (std::size_t at = text.find(prefix); at != AnsiString::npos; at = text.find(prefix, at + 1)) {
    const std::size_t zero = at + prefix.size();
    if (At(text, zero) != '0' || IsDigit(At(text, zero + 1))) continue;
    text.replace(zero, 1, number);
  }
}

// The Normal style has no number: its entry, the first of the sheet, gets "\sD".
void NumberFirstEntry(AnsiString& text, std::size_t sheetEnd, const AnsiString& number) {
  std::size_t at = SkipLineEnds(text, sheetEnd);
  if (At(text, at) != '{') return;
  at = SkipLineEnds(text, at + 1);
  if (At(text, at) != '\\') {
    text.insert(at, "\\s" + number + " ");
    return;
  }
  at = SkipLineEnds(text, at + 1);
  if (At(text, at) == 's' && IsDigit(At(text, at + 1))) return;
  text.insert(at, "s" + number + "\\");
}

// Every paragraph that names no style gets the Normal style's number.
void NumberParagraphs(AnsiString& text, const AnsiString& number) {
  constexpr std::string_view kPard = "\\pard";
  constexpr std::string_view kPlain = "\\plain";
  for (std::size_t at = text.find(kPard); at != AnsiString::npos; at = text.find(kPard, at)) {
    if (!WordAt(text, at, kPard)) {
      at += kPard.size();
      continue;
    }
    at += kPard.size();
    if (WordAt(text, at, kPlain)) at += kPlain.size();
    if (At(text, at) == ' ') ++at;
    const std::size_t next = std::min(text.find(kPard, at), text.size());
    bool styled = false;
    for (std::size_t i = at; i < next && !styled; ++i) styled = StyleNumberAt(text, i);
    if (styled) continue;
    const AnsiString inserted = "\\s" + number + (At(text, at) == '\\' ? "" : " ");
    text.insert(at, inserted);
    at += inserted.size();
  }
}

}  // namespace

AnsiString PrepareTemplateStyles(AnsiString rtf, const AnsiString& templateName) {
  const std::size_t sheet = rtf.find(kStyleSheet);
  if (sheet == AnsiString::npos) return rtf;
  const std::size_t sheetEnd = sheet + kStyleSheet.size();
  const std::multiset<long> defined = DefinedStyles(rtf, SkipLineEnds(rtf, sheetEnd), templateName);
  const AnsiString number = std::to_string(FreeStyle(defined));
  if (defined.count(0) == 1) {
    ReplaceZero(rtf, "\\s", number);
  } else {
    NumberFirstEntry(rtf, sheetEnd, number);
  }
  ReplaceZero(rtf, "\\sbasedon", number);
  ReplaceZero(rtf, "\\snext", number);
  NumberParagraphs(rtf, number);
  return rtf;
}
