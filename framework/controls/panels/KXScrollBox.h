#pragma once

#include "framework/controls/KXComponent.h"

#include <QScrollArea>

// The scrolling area that holds a section's panels and frames. It computes its scroll ranges
// itself from the extent of its children (the contents of panels and frames aligned to its
// edges count too), and the mouse wheel scrolls it by a fixed step. Children are placed on
// Content().
class TKXScrollBox : public QScrollArea, public TKXComponent {
  Q_OBJECT

 public:
  static constexpr int kIncrement = 56;
  static constexpr int kVerticalMargin = 24;
  static constexpr int kHorizontalMargin = 12;

  explicit TKXScrollBox(QWidget* parent = nullptr);

  QWidget* Content() const { return widget(); }
  // Computes the ranges from the visible children; nothing while AutoScroll is off.
  void KXCalcAutoRange();
  // Scales the ranges that are set with the form.
  void ChangeScale(int multiplier, int divisor);
  int HorzRange() const { return horzRange_; }
  int VertRange() const { return vertRange_; }
  void SetRanges(int horizontal, int vertical);

  bool AutoScroll = true;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int horzRange_ = 0;
  int vertRange_ = 0;
  bool calculating_ = false;
};
