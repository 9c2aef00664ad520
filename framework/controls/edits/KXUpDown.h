#pragma once

#include "KXUpDownStep.h"

#include "framework/controls/KXWinControl.h"

#include <QPointer>

#include <functional>

class TKXMainEdit;

// A pair of arrow buttons at the right edge of an integer or real-number edit: each click adds
// or subtracts the step, in the edit's item when the edit is bound, otherwise in its text.
class TKXUpDown : public TKXWinControl {
  Q_OBJECT

 public:
  using UpDownEvent = std::function<void(TKXUpDown* sender, std::uint8_t button)>;

  explicit TKXUpDown(QWidget* parent = nullptr);

  // Accepts only an integer or real-number edit, and moves to its right edge.
  void SetAssociate(QWidget* control);
  TKXMainEdit* GetAssociate() const { return associate_; }
  void SetStep(double step) { Step = step; }
  // One step with the pressed button.
  void Klik();
  eUpDownButton Pressed() const { return pressed_; }
  void SetPressed(eUpDownButton button) { pressed_ = button; }

  double Step = 0;
  UpDownEvent OnUpDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Press(int y);
  void StepIntEdit();
  void StepDoubleEdit();

  QPointer<TKXMainEdit> associate_;
  eUpDownButton pressed_ = udNone;
};
