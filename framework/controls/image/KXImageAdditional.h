#pragma once

class TKXImage;

// The extra settings of a picture panel: whether it shows its column of buttons.
class TKXImageAdditional {
 public:
  explicit TKXImageAdditional(TKXImage* owner) : Owner(owner) {}

  bool GetShowButtons() const { return showButtons_; }
  // Shows or hides the buttons and moves the picture beside them or to the left edge.
  void SetShowButtons(bool show);

  TKXImage* const Owner;

 private:
  bool showButtons_ = true;
};
