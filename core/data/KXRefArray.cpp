#include "core/data/KXRefArray.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace {

// The number after "#", read as atol reads it (leading blanks, a sign, digits; an overflow
// stays at the extreme value) and cut to 16 bits.
std::uint16_t LiteralIndex(const char* text, const char* end) {
  while (text < end && std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (text < end && (*text == '+' || *text == '-')) negative = *text++ == '-';
  unsigned long long value = 0;
  constexpr unsigned long long kLimit = static_cast<unsigned long long>(LONG_MAX) + 1;
  for (; text < end && *text >= '0' && *text <= '9'; ++text)
    value = value > kLimit / 10 ? kLimit : std::min(value * 10 + unsigned(*text - '0'), kLimit);
  long result;
  if (negative)
    result = value >= kLimit ? LONG_MIN : -static_cast<long>(value);
  else
    result = value > static_cast<unsigned long long>(LONG_MAX) ? LONG_MAX : static_cast<long>(value);
  return static_cast<std::uint16_t>(result);
}

// The end of the component that starts at text: its "." or the path's end.
const char* ComponentEnd(const char* text, const char* end) {
  const void* dot = std::memchr(text, '.', std::size_t(end - text));
  return dot ? static_cast<const char*>(dot) : end;
}

}  // namespace

// The path's end and its dots are found by the library's word-wide searches: every lookup
// of a record takes its path apart here.
TRefArray::TRefArray(const char* path, std::uint16_t index) : index_(index) {
  if (!path) return;
  const char* end = path + std::strlen(path);
  unsigned count = 1;
  for (const char* dot = path; (dot = static_cast<const char*>(std::memchr(dot, '.', std::size_t(end - dot)))); ++dot) {
    if (count <= kMarked) stops_[count - 1] = dot;
    if (++count > kMaxComponents) return;
  }
  for (unsigned i = count - 1; i < kMarked; ++i) stops_[i] = end;
  path_ = path;
  end_ = end;
  count_ = count;
}

const char* TRefArray::StartAfterMarked(unsigned i) const {
  const char* text = stops_[kMarked - 1] + 1;
  for (i -= kMarked; i > 0; --i) text = ComponentEnd(text, end_) + 1;
  return text;
}

const char* TRefArray::StopAfterMarked(unsigned i) const { return ComponentEnd(Start(i), end_); }

std::uint16_t TRefArray::Index(unsigned i) const {
  const char* text = Start(i);
  if (*text == '%') return index_;
  if (*text == '#') return LiteralIndex(text + 1, Stop(i));
  return 0;
}
