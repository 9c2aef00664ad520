#include "core/numbers/KXExpression.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>

TKXExpression::TKXExpression(std::uint32_t length, std::uint16_t step) : TKXString(length, step) {}

TKXExpression::TKXExpression(const char* text, std::uint16_t step) : TKXString(text, step) {}

TKXExpression::TKXExpression(const TKXString& text, std::uint16_t step) : TKXString(text, step) {}

TKXExpression::TKXExpression(const AnsiString& text, std::uint16_t step) : TKXString(text, step) {}

TKXExpression::TKXExpression(const TKXExpression& other) : TKXString(other, other.Step()), block_(other.block_) {}

TKXExpression& TKXExpression::operator=(const TKXExpression& other) {
  TKXString::operator=(other);
  block_ = other.block_;
  return *this;
}

TKXExpression& TKXExpression::operator=(double value) {
  TKXString::operator=(FloatToStrF(value, ffFixed, 15, 3));
  block_.clear();
  return *this;
}

TKXExpression& TKXExpression::operator+=(const TKXExpression& other) {
  TKXString::operator+=(other);
  // Grows first and copies after, so that adding an expression to itself reads its own
  // bytes from the grown block.
  const std::size_t own = block_.size();
  const std::size_t added = other.block_.size();
  block_.resize(own + added);
  std::copy_n(other.block_.data(), added, block_.data() + own);
  return *this;
}

TKXExpression TKXExpression::operator+(const TKXExpression& other) const {
  TKXExpression result(*this);
  result += other;
  return result;
}

long double TKXExpression::Evaluate() const {
  const char* errorPosition;
  const char* errorMessage;
  const long double value = ::Evaluate(c_str(), errorPosition, errorMessage);
  return errorMessage ? KX_NaN : value;
}

bool TKXExpression::IsTrueExpression() const {
  const char* rest = c_str();
  while (*rest == ' ' || *rest == '+' || *rest == '-' || *rest == '\t') ++rest;
  return std::strpbrk(rest, "+-*/") != nullptr;
}

void TKXExpression::SetBlock(const char* bytes, std::uint32_t count) { block_.assign(bytes, bytes + count); }

void TKXExpression::Write(TStream* stream) const {
  TKXString::Write(stream);
  const std::uint32_t count = BlockSize();
  stream->WriteBuffer(&count, sizeof count);
  if (count) stream->WriteBuffer(block_.data(), count);
}

// Any other stream, and a memory stream cut short, is read into new values first, so that a
// damaged stream leaves the expression as it was and raises where its calls fail.
void TKXExpression::Read(TStream* stream) {
  if (ReadWholeFromMemory(stream)) return;
  TKXString text(std::uint32_t(0), Step());
  text.Read(stream);
  std::uint32_t count = 0;
  stream->ReadBuffer(&count, sizeof count);
  if (std::int64_t(count) > stream->Remaining())
    throw EReadError("Chyba čtení proudu: neplatná délka přílohy výrazu"_cp);
  std::vector<char> block(count);
  if (count) stream->ReadBuffer(block.data(), count);
  TKXString::operator=(std::move(text));
  block_ = std::move(block);
}

// Only a memory stream itself: a derived stream may read its bytes in its own way. The text
// keeps its buffer when the stored one fits it, as a text read from memory does.
bool TKXExpression::ReadWholeFromMemory(TStream* stream) {
  if (typeid(*stream) != typeid(TMemoryStream)) return false;
  auto& memory = static_cast<TMemoryStream&>(*stream);
  const std::int64_t at = memory.GetPosition();
  const std::int64_t left = memory.GetSize() - at;
  constexpr std::int64_t kLengthsBytes = 4 + 4;
  if (left < kLengthsBytes) return false;
  const char* bytes = memory.Memory() + at;
  std::uint32_t length = 0;
  std::memcpy(&length, bytes, sizeof length);
  if (std::int64_t(length) > left - kLengthsBytes) return false;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes + 4 + length, sizeof count);
  if (std::int64_t(count) > left - kLengthsBytes - std::int64_t(length)) return false;
  Replace(0, bytes + 4, length);
  Cut(length);
  const char* block = bytes + kLengthsBytes + length;
  block_.assign(block, block + count);
  memory.SetPosition(at + kLengthsBytes + std::int64_t(length) + count);
  return true;
}
