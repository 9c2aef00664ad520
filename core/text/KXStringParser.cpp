/*
 * Splits a text at a separator, one trimmed token per call; an empty token returns false, like the
 * end.
 */
#include "core/text/KXString.h"

TKXStringParser::TKXStringParser(const TKXString& text, char separator) : text_(text), separator_(separator) {}

bool TKXStringParser::Next() {
  token_.Clear();
  while (position_ < text_.Length() && text_[position_] != separator_) token_ += text_[position_++];
  if (position_ < text_.Length()) ++position_;
  token_.Trim();
  return !token_.IsEmpty();
}
