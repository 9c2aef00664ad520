/*
 * Does the arithmetic of 64-bit integer fractions: building them from integers or a long double,
 * reducing them, combining them and comparing them. The arithmetic operators compute a raw
 * numerator and denominator through the wrapping helpers and hand both to the integer constructor,
 * which replaces a zero denominator by 1 and reduces the pair if the flag asks for it. Sums and
 * differences go through LCM, which rests on GCD, as does simplify. Comparisons work on cross
 * products and leave the operands unreduced.
 */
#include "core/numbers/KXFraction.h"

#include <cmath>
#include <limits>

namespace {

// Two's-complement arithmetic: overflow wraps, as the shares' arithmetic always did,
// instead of being undefined.
std::int64_t Mul(std::int64_t a, std::int64_t b) { return std::int64_t(std::uint64_t(a) * std::uint64_t(b)); }
std::int64_t Add(std::int64_t a, std::int64_t b) { return std::int64_t(std::uint64_t(a) + std::uint64_t(b)); }
std::int64_t Sub(std::int64_t a, std::int64_t b) { return std::int64_t(std::uint64_t(a) - std::uint64_t(b)); }
// The smallest value divided by -1 wraps to itself; the processor would trap instead.
std::int64_t Div(std::int64_t a, std::int64_t b) { return b == -1 ? Sub(0, a) : a / b; }
// A remainder by -1 is 0 for any value, so the shortcut changes no result and only spares the
// processor the smallest value, where the division would overflow.
std::int64_t Mod(std::int64_t a, std::int64_t b) { return b == -1 ? 0 : a % b; }

constexpr long double kScale = 100000.0L;
// The first magnitude a numerator cannot hold: 2^63.
constexpr long double kNumeratorLimit = 9223372036854775808.0L;

}  // namespace

TKXFraction::TKXFraction(bool enableSimplify) : simplify_(enableSimplify), numerator_(0), denominator_(1) {}

// The zero denominator is replaced before simplify runs, because GCD(0, 0) is 0 and would then be
// used as a divisor.
TKXFraction::TKXFraction(std::int64_t numerator, std::int64_t denominator, bool enableSimplify)
    : simplify_(enableSimplify), numerator_(numerator), denominator_(denominator == 0 ? 1 : denominator) {
  if (simplify_) simplify();
}

// Only the flag is initialised here, because SetFromFloat reads it and sets both integers itself.
TKXFraction::TKXFraction(long double x, bool enableSimplify) : simplify_(enableSimplify) { SetFromFloat(x); }

TKXFraction& TKXFraction::operator=(const TKXFraction& other) {
  numerator_ = other.numerator_;
  denominator_ = other.denominator_;
  return *this;
}

TKXFraction& TKXFraction::operator=(long double x) {
  SetFromFloat(x);
  return *this;
}

void TKXFraction::SetFromFloat(long double x) {
  // Five decimals survive: 0.5 becomes 50000/100000, reduced to 1/2 with the flag on, while a
  // third becomes 33333/100000. NaN fails both comparisons below and so counts as not
  // representable.
  const long double product = std::trunc(x * kScale);
  const bool representable = product >= -kNumeratorLimit && product < kNumeratorLimit;
  numerator_ = representable ? std::int64_t(product) : std::numeric_limits<std::int64_t>::min();
  denominator_ = std::int64_t(kScale);
  if (simplify_) simplify();
}

// Dividing both parts by the same divisor keeps the value even when the divisor is negative: -6/4
// has the divisor -2 and becomes 3/-2, so the sign may move to the denominator.
void TKXFraction::simplify() {
  // The denominator is never 0, so neither is the divisor.
  const std::int64_t divisor = GCD(numerator_, denominator_);
  numerator_ = Div(numerator_, divisor);
  denominator_ = Div(denominator_, divisor);
}

long double TKXFraction::fractofloat() const { return (long double)numerator_ / (long double)denominator_; }

// Euclid's algorithm: for 4 and 6 the pair (a, b) goes (4, 6), (2, 4), (0, 2) and gives 2. If one
// argument is 0, the other comes back with its sign.
std::int64_t TKXFraction::GCD(std::int64_t a, std::int64_t b) {
  while (a != 0) {
    const std::int64_t r = Mod(b, a);
    b = a;
    a = r;
  }
  return b;
}

std::int64_t TKXFraction::LCM(std::int64_t a, std::int64_t b) {
  const std::int64_t divisor = GCD(a, b);
  // Divides before multiplying to keep the intermediate value small: 4 and 6 give 4 / 2 * 6 = 12.
  // The divisor is 0 only when both arguments are.
  return divisor == 0 ? 0 : Mul(Div(a, divisor), b);
}

// Widens both numerators to the common denominator: 1/4 + 1/6 has l = 12 and n = 1 * 3 + 1 * 2,
// which gives 5/12.
TKXFraction TKXFraction::operator+(const TKXFraction& other) const {
  const std::int64_t l = LCM(denominator_, other.denominator_);
  const std::int64_t n =
      Add(Mul(numerator_, Div(l, denominator_)), Mul(other.numerator_, Div(l, other.denominator_)));
  return TKXFraction(n, l, simplify_);
}

TKXFraction TKXFraction::operator-(const TKXFraction& other) const {
  const std::int64_t l = LCM(denominator_, other.denominator_);
  const std::int64_t n =
      Sub(Mul(numerator_, Div(l, denominator_)), Mul(other.numerator_, Div(l, other.denominator_)));
  return TKXFraction(n, l, simplify_);
}

TKXFraction TKXFraction::operator*(const TKXFraction& other) const {
  return TKXFraction(Mul(numerator_, other.numerator_), Mul(denominator_, other.denominator_), simplify_);
}

TKXFraction TKXFraction::operator/(const TKXFraction& other) const {
  return TKXFraction(Mul(numerator_, other.denominator_), Mul(denominator_, other.numerator_), simplify_);
}

std::int64_t TKXFraction::LeftCross(const TKXFraction& other) const { return Mul(numerator_, other.denominator_); }

std::int64_t TKXFraction::RightCross(const TKXFraction& other) const { return Mul(other.numerator_, denominator_); }

// Comparing cross products needs no division or reduction: 1/2 equals 2/4 because 1 * 4 == 2 * 2,
// with the flag on or off.
bool TKXFraction::operator==(const TKXFraction& other) const { return LeftCross(other) == RightCross(other); }
bool TKXFraction::operator!=(const TKXFraction& other) const { return LeftCross(other) != RightCross(other); }
bool TKXFraction::operator<(const TKXFraction& other) const { return LeftCross(other) < RightCross(other); }
bool TKXFraction::operator<=(const TKXFraction& other) const { return LeftCross(other) <= RightCross(other); }
bool TKXFraction::operator>(const TKXFraction& other) const { return LeftCross(other) > RightCross(other); }
bool TKXFraction::operator>=(const TKXFraction& other) const { return LeftCross(other) >= RightCross(other); }
