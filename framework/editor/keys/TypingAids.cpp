/*
 * Decides for each typed character what goes into the text, from two states kept between calls:
 * which quotation mark comes next and how far "m2" or "m3" has been typed.
 */
#include "TypingAids.h"

namespace {

bool EndsSquareOrCubicMetre(char ch) { return ch == ' ' || ch == '.' || ch == ',' || ch == '\r' || ch == '\t'; }

}  // namespace

TTypedChar TTypingAids::Type(char typed) {
  TTypedChar result{typed};
  if (typed == '"') {
    result.Char = closingQuote_ ? kClosingQuote : kOpeningQuote;
    closingQuote_ = !closingQuote_;
  }
  if (typed == 'm') {
    sequence_ = sqAfterM;
  } else if (sequence_ == sqAfterM && (typed == '2' || typed == '3')) {
    sequence_ = sqAfterDigit;
  } else {
    // After "m" and "2", a space arrives in sqAfterDigit and raises the flag; a letter just ends
    // the sequence.
    result.SuperscriptDigit = sequence_ == sqAfterDigit && EndsSquareOrCubicMetre(typed);
    sequence_ = sqNone;
  }
  return result;
}

TTypingAids& SharedTypingAids() {
  static TTypingAids aids;
  return aids;
}
