#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <array>

class TKXDoubleEdit;
class TKXGroupBox;

// The seven index coefficients B to H of an agricultural land valuation, each a group of
// options bound to its element of "K_Idx" with the user's own value ("vlastní:", 255) in
// "K_Dbl" and its reason in "K_Str". The two frames differ in the coefficients beside the
// options and in the own values' limits; the host is the method's data or a comparable parcel.
class TFZSIndexFrameBase : public TKXFrame {
  Q_OBJECT

 public:
  static constexpr int kCoefficientCount = 7;

  TKXGroupBox* Group(int coefficient) const { return groups_[std::size_t(coefficient)]; }
  TKXDoubleEdit* OwnValueEdit(int coefficient) const { return ownValues_[std::size_t(coefficient)]; }

 protected:
  // jtc: the JTC comparison's coefficients, else those of the BPEJ comparison.
  TFZSIndexFrameBase(QWidget* owner, bool jtc);

 private:
  std::array<TKXGroupBox*, kCoefficientCount> groups_{};
  std::array<TKXDoubleEdit*, kCoefficientCount> ownValues_{};
};

class TFZSJTCIndexFrame : public TFZSIndexFrameBase {
  Q_OBJECT

 public:
  explicit TFZSJTCIndexFrame(QWidget* owner);
};

class TFZSIndexFrame : public TFZSIndexFrameBase {
  Q_OBJECT

 public:
  explicit TFZSIndexFrame(QWidget* owner);
};
