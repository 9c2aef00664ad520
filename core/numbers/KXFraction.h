#pragma once

#include <cstdint>

// An exact share such as 1/2 or 3/8, kept as two 64-bit integers so that shares can be
// added and multiplied before they become a number. Products and sums wrap on overflow.
class TKXFraction {
 public:
  explicit TKXFraction(bool enableSimplify);
  // A denominator of 0 becomes 1.
  TKXFraction(std::int64_t numerator, std::int64_t denominator, bool enableSimplify);
  // x as a number of hundred-thousandths, truncated toward zero. A value beyond the 64-bit
  // range (or NaN) gives the numerator 0x8000000000000000, as the platform's conversion did.
  TKXFraction(long double x, bool enableSimplify);
  TKXFraction(const TKXFraction& other) = default;

  // Takes the other's value; this fraction keeps its own flag and nothing is reduced.
  TKXFraction& operator=(const TKXFraction& other);
  TKXFraction& operator=(long double x);

  std::int64_t GetNumerator() const { return numerator_; }
  std::int64_t GetDenominator() const { return denominator_; }
  // The flag rules later results only; the stored value stays as it is.
  void SetEnableSimplify(bool enable) { simplify_ = enable; }
  void simplify();
  long double fractofloat() const;

  // The sign follows the truncating remainder, so the result can be negative.
  static std::int64_t GCD(std::int64_t a, std::int64_t b);
  static std::int64_t LCM(std::int64_t a, std::int64_t b);

  // Results carry the left operand's flag.
  TKXFraction operator+(const TKXFraction& other) const;
  TKXFraction operator-(const TKXFraction& other) const;
  TKXFraction operator*(const TKXFraction& other) const;
  TKXFraction operator/(const TKXFraction& other) const;

  bool operator==(const TKXFraction& other) const;
  bool operator!=(const TKXFraction& other) const;
  bool operator<(const TKXFraction& other) const;
  bool operator<=(const TKXFraction& other) const;
  bool operator>(const TKXFraction& other) const;
  bool operator>=(const TKXFraction& other) const;

 private:
  void SetFromFloat(long double x);
  // na * db and nb * da, the cross products that comparisons weigh.
  std::int64_t LeftCross(const TKXFraction& other) const;
  std::int64_t RightCross(const TKXFraction& other) const;

  bool simplify_;
  std::int64_t numerator_;
  std::int64_t denominator_;
};
