#pragma once

#include "core/numbers/KXEvaluator.h"
#include "core/text/KXString.h"

#include <cstdint>
#include <vector>

class TStream;

// An arithmetic expression as the user typed it, evaluated whenever its value is asked
// for. It may carry a block of attached bytes that travels with it through copies and
// streams.
class TKXExpression : public TKXString {
 public:
  TKXExpression() = default;
  TKXExpression(std::uint32_t length, std::uint16_t step);
  TKXExpression(const char* text, std::uint16_t step = kDefaultStep);
  TKXExpression(const TKXString& text, std::uint16_t step = kDefaultStep);
  TKXExpression(const AnsiString& text, std::uint16_t step = kDefaultStep);
  TKXExpression(const TKXExpression& other);

  // Every assignment replaces the whole value, text and block.
  TKXExpression& operator=(const TKXExpression& other);
  // The value in fixed notation with three decimals and the user's decimal separator.
  TKXExpression& operator=(double value);
  // Appends the text and the attached bytes of the other.
  TKXExpression& operator+=(const TKXExpression& other);
  TKXExpression operator+(const TKXExpression& other) const;

  // The value of the text; KX_NaN when the text is empty or not a valid expression.
  long double Evaluate() const;
  operator double() const { return double(Evaluate()); }
  // Whether the text is a formula rather than a signed number: it holds + - * or / after
  // its leading signs.
  bool IsTrueExpression() const;

  // The attached bytes; an expression without a block has none.
  std::uint32_t BlockSize() const { return std::uint32_t(block_.size()); }
  const char* BlockData() const { return block_.empty() ? nullptr : block_.data(); }
  void SetBlock(const char* bytes, std::uint32_t count);

  void Write(TStream* stream) const;
  // Replaces text and block; a damaged stream raises EReadError and leaves both as they were.
  void Read(TStream* stream);

 private:
  // Reads text and block straight from a plain memory stream's bytes when they hold both
  // whole; false, with nothing read, otherwise.
  bool ReadWholeFromMemory(TStream* stream);

  std::vector<char> block_;
};
