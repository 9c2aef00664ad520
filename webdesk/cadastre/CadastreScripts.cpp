#include "webdesk/cadastre/CadastreScripts.h"

#include "platform/rtl/text/Cp1250.h"

#include <cstring>

QString JsStringLiteral(const QString& text) {
  QString literal;
  // Room for the longest escape of every character, so that the text never moves and leaves
  // no copy behind.
  literal.reserve(6 * text.size() + 2);
  literal += QLatin1Char('\'');
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\'': literal += QLatin1String("\\'"); break;
      case '"': literal += QLatin1String("\\\""); break;
      case '\\': literal += QLatin1String("\\\\"); break;
      case '\n': literal += QLatin1String("\\n"); break;
      case '\r': literal += QLatin1String("\\r"); break;
      default:
        // Other controls and the two separators JavaScript counts as line ends.
        if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 || c.unicode() == 0x7F)
          literal += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
          literal += c;
    }
  }
  literal += QLatin1Char('\'');
  return literal;
}

QString TextOfCaller(const char* text) {
  QString unicode;
  if (!text) return unicode;
  const std::size_t size = std::strlen(text);
  unicode.reserve(qsizetype(size));
  for (std::size_t i = 0; i < size; ++i) unicode += QChar(cp1250::ToUnicode(static_cast<unsigned char>(text[i])));
  return unicode;
}

bool ElementMissing(const QString& result) { return result.contains(QLatin1String("null")); }

int CountOfResult(const QString& result) {
  bool number = false;
  const int count = result.trimmed().toInt(&number);
  return number ? count : 0;
}

AnsiString StripQuotesAnsi(AnsiString& text) {
  if (text.size() > 1) {
    if (text.back() == '"') text.pop_back();
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
  }
  return text;
}

TWipedText::~TWipedText() {
  // The text is this object's alone (detached when made, never copied), so the fill zeroes the
  // memory that held the secret rather than a fresh copy.
  if (!text_.isEmpty()) text_.fill(QChar(0));
}
