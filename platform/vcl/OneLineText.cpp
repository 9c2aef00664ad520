#include "OneLineText.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

bool HasLineBreak(const QString& text) { return std::any_of(text.begin(), text.end(), IsLineBreak); }

QString OneLine(const QString& text) {
  if (!HasLineBreak(text)) return text;
  QString line;
  line.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsLineBreak(text[i])) {
      line.append(text[i]);
      continue;
    }
    line.append(u' ');
    // The LF of a CR LF pair goes with its CR.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return line;
}

AnsiString OneLine(const AnsiString& text) {
  if (text.find_first_of("\r\n") == AnsiString::npos) return text;
  AnsiString line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line.push_back(text[i]);
      continue;
    }
    line.push_back(' ');
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return line;
}
