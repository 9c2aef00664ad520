#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QValidator>

#include <cstdint>
#include <limits>

class QLineEdit;

// Qt's line box cuts a text at its length, 32 767 characters unless told otherwise, without a
// word: a paste, a drop or a text set keeps its beginning, and what is typed after it is
// dropped. Every one-line box of the program keeps instead what its store can hold, and refuses
// whole, with a warning, what would make its text longer.

// The most characters the window of a line box holds.
inline constexpr std::uint64_t kLineBoxCapacity = std::numeric_limits<int>::max();

// What a box says when a paste, a drop or a key would make its text longer than it keeps.
AnsiString TooLongTextMessage(std::uint64_t capacity);

// The check of a line box's text. It refuses, whole, every change that would make the text
// longer than the box keeps, so that nothing is cut: the window then keeps the text it had, and
// the validator says so once the change is over. A box told to keep one line (the data-bound
// boxes, whose items hold one line) has each line break of what it is given, by a paste, a drop,
// a middle click or a text set, made a space (OneLine); other boxes keep the lines the program
// puts into them (the web automation reads a listing's several prices from one). The box tells
// it its capacity; the validator never asks the box, which the window may still validate while
// the box is being destroyed.
class TCapacityValidator : public QValidator {
  Q_OBJECT

 public:
  explicit TCapacityValidator(QObject* parent) : QValidator(parent) {}

  void SetCapacity(std::uint64_t capacity) { capacity_ = capacity; }
  void SetOneLine(bool oneLine) { oneLine_ = oneLine; }
  std::uint64_t Capacity() const { return capacity_; }
  State validate(QString& input, int& position) const override;
  // Shows the warning once the change in progress is over; a second refusal before then adds
  // no second box.
  void SayTooLong();

 private:
  std::uint64_t capacity_ = kLineBoxCapacity;
  bool oneLine_ = false;
  bool said_ = false;
};

// Makes the box keep texts of up to capacity characters (at most what its window holds) and
// refuse, whole and with the warning, a paste, a drop or a key that would go beyond; returns the
// box's check, which the box owns. A box given a capacity again keeps its check with the new one.
TCapacityValidator* KeepWithin(QLineEdit* box, std::uint64_t capacity = kLineBoxCapacity);
