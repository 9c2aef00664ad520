#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QValidator>

#include <cstdint>
#include <limits>

// The most characters the window of a line box holds.
inline constexpr std::uint64_t kLineBoxCapacity = std::numeric_limits<int>::max();

// What a box says when a paste, a drop or a key would make its text longer than it keeps.
AnsiString TooLongTextMessage(std::uint64_t capacity);

// Refuses, whole, every change of a line box's text that would make it longer than the box
// keeps, so that nothing is cut: the window then keeps the text it had. The box tells it its
// capacity when an entry begins, the only time the window takes input; the validator never asks
// the box, which the window may still validate while the box is being destroyed.
class TCapacityValidator : public QValidator {
 public:
  explicit TCapacityValidator(QObject* parent) : QValidator(parent) {}

  void SetCapacity(std::uint64_t capacity) { capacity_ = capacity; }
  State validate(QString& input, int& position) const override;

 private:
  std::uint64_t capacity_ = kLineBoxCapacity;
};
