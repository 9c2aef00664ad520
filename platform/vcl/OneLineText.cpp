#include "OneLineText.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// The text's lines side by side, each break a space; the LF of a CR LF pair goes with its CR.
template <class Text>
Text JoinedLines(const Text& text) {
  if (std::none_of(text.begin(), text.end(), [](auto c) { return IsLineBreak(c); })) return text;
  Text line;
  line.reserve(text.size());
  for (decltype(text.size()) i = 0; i < text.size(); ++i) {
    if (!IsLineBreak(text[i])) {
      line.push_back(text[i]);
      continue;
    }
    line.push_back(' ');
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return line;
}

}  // namespace

bool HasLineBreak(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return IsLineBreak(c); });
}

QString OneLine(const QString& text) { return JoinedLines(text); }

AnsiString OneLine(const AnsiString& text) { return JoinedLines(text); }
