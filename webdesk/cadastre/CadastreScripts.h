#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QString>

// What the cadastre steps share about page scripts and their results.

// The text as a JavaScript string literal in single quotes: a quote, a backslash, a line break
// or any other control character in it cannot end the literal or change the script.
QString JsStringLiteral(const QString& text);

// An 8-bit text of the caller (code page 1250; null is empty) as Unicode.
QString TextOfCaller(const char* text);

// A result that names a missing element: the browser's "null" anywhere in it.
bool ElementMissing(const QString& result);
// A count a script answered; 0 when the result is no whole number.
int CountOfResult(const QString& result);

// The 8-bit twin of StripQuotes: on a text longer than one character, one double quote at its
// end and then one at its start are removed, each only when present; answers the text after.
AnsiString StripQuotesAnsi(AnsiString& text);

// A text that holds a secret (a password, or a script carrying one): its memory is zeroed when
// it goes. It is never copied, so no other string shares the memory it wipes.
class TWipedText {
 public:
  TWipedText() = default;
  explicit TWipedText(QString text) : text_(std::move(text)) { text_.detach(); }
  ~TWipedText();
  TWipedText(const TWipedText&) = delete;
  TWipedText& operator=(const TWipedText&) = delete;

  const QString& Text() const { return text_; }

 private:
  QString text_;
};
