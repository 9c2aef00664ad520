#pragma once

#include <QPushButton>

#include <functional>

// A push button that shows a colour; when editable it also shows the picker's sign and a click
// lets the user choose another colour.
class TKXColorPick : public QPushButton {
  Q_OBJECT

 public:
  using ColorChangedEvent = std::function<void(TKXColorPick* sender)>;
  // Asks the user for a colour, starting from the given one; false when the user cancels.
  using ChooseColorHook = std::function<bool(QColor& color, QWidget* parent)>;

  explicit TKXColorPick(QWidget* parent = nullptr);

  QColor PickedColor() const { return pickedColor_; }
  void SetPickedColor(const QColor& color);
  bool Editable() const { return editable_; }
  void SetEditable(bool editable);
  // The colour as 0x00RRGGBB.
  unsigned PickedRgb() const;
  void SetPickedRgb(unsigned rgb);

  // Replaces the common colour dialog; an empty hook restores it.
  static void SetChooseColor(ChooseColorHook hook);

  ColorChangedEvent OnColorChanged;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Click();

  QColor pickedColor_ = Qt::black;
  bool editable_ = false;
};
