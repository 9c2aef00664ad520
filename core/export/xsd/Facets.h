#pragma once

#include "core/export/xsd/Restriction.h"

#include <string>

// The twelve facets of XML Schema that the schema writer checks, each with its correction of
// the value and its Czech message (see Restriction.h for how a chain runs them).
namespace XSD {

// maxLength: a longer text is cut and reported.
struct TEMPMaxLen final : ValuedRestriction {
 public:
  using ValuedRestriction::ValuedRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// maxLength: a longer text is cut without a word; always passes.
struct TEMPMaxTextLen final : ValuedRestriction {
 public:
  using ValuedRestriction::ValuedRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// minLength, terminating.
struct TEMPMinLen final : ValuedRestriction {
 public:
  using ValuedRestriction::ValuedRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// length, terminating.
struct TEMPLength final : ValuedRestriction {
 public:
  using ValuedRestriction::ValuedRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// totalDigits, terminating; leading zeros are dropped from a passing value.
struct TEMPTotalDgts final : ValuedRestriction {
 public:
  using ValuedRestriction::ValuedRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// minInclusive: a lower value is raised to the bound.
struct TEMPMinIncl final : ValuedRestrictionDouble {
 public:
  using ValuedRestrictionDouble::ValuedRestrictionDouble;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// minExclusive: a value not above the bound becomes the bound plus the holder's step.
struct TEMPMinExcl final : ValuedRestrictionDouble {
 public:
  using ValuedRestrictionDouble::ValuedRestrictionDouble;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// maxInclusive, terminating: a higher value is lowered to the bound.
struct TEMPMaxIncl final : ValuedRestrictionDouble {
 public:
  using ValuedRestrictionDouble::ValuedRestrictionDouble;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// maxExclusive, terminating: a value not below the bound becomes the bound less the step.
struct TEMPMaxExcl final : ValuedRestrictionDouble {
 public:
  using ValuedRestrictionDouble::ValuedRestrictionDouble;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// enumeration of texts separated by "|", terminating.
struct TEMPEnum final : SymbolicRestriction {
 public:
  using SymbolicRestriction::SymbolicRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};
// pattern: a regular expression the whole text must match, terminating.
struct TEMPPattern final : SymbolicRestriction {
 public:
  using SymbolicRestriction::SymbolicRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
};

// fractionDigits: fixes the holder's number of decimals (and, while the step is still the
// default 1, makes the step one unit of the last decimal); a text with fewer decimals gets
// zeros, one with more is cut and reported.
struct TEMPFracDigits final : ValuedRestriction {
 public:
  using ValuedRestriction::ValuedRestriction;
  Restriction* GetCopy() const override;
  bool EvaluateChild(BasicType& holder) const override;
  // The characters after the first ".", or -1 without one.
  int ExtractFractionDigits(const std::string text) const;
};

// 1 when the bound is above the value, -1 when below, 0 when equal; the value is taken as the
// holder writes it, rounded to `precision` decimals, so that a value passes exactly when its
// written form does. A NaN on either side counts as equal.
int CompareWithPrecision(double bound, double value, int precision);

}  // namespace XSD
