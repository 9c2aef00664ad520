#pragma once

// The typing aids of the rich-text editors: a typed '"' becomes the Czech opening or closing
// quotation mark in turn, and the 2 or 3 of "m2" and "m3" becomes superscript once the word
// ends. Characters are code page 1250.
struct TTypedChar {
  char Char;
  // The digit before the caret (before the Tab when Char is a Tab) becomes superscript before
  // the character goes in.
  bool SuperscriptDigit = false;
};

class TTypingAids {
 public:
  static constexpr char kOpeningQuote = '\x84';
  static constexpr char kClosingQuote = '\x94';

  TTypedChar Type(char typed);

 private:
  enum TSequence { sqNone, sqAfterM, sqAfterDigit };

  bool closingQuote_ = false;
  TSequence sequence_ = sqNone;
};

// The aids every editor of the program shares: a quotation mark typed in one editor decides
// the next one in another. They are never reset.
TTypingAids& SharedTypingAids();
