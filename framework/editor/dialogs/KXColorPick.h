#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QPushButton>

#include <functional>

// A push button that shows a colour; when editable it also shows the picker's sign and a click
// lets the user choose another colour. Bound through Reference to a 32-bit item of the data
// object of its frame or form, it shows the item's colour and stores every colour it is given.
class TKXColorPick : public QPushButton {
  Q_OBJECT

 public:
  using ColorChangedEvent = std::function<void(TKXColorPick* sender)>;
  // Asks the user for a colour, starting from the given one; false when the user cancels.
  using ChooseColorHook = std::function<bool(QColor& color, QWidget* parent)>;

  explicit TKXColorPick(QWidget* parent = nullptr);

  QColor PickedColor() const { return pickedColor_; }
  // Also stores the colour (as a TColor, 0x00BBGGRR) in the bound item.
  void SetPickedColor(const QColor& color);
  // Shows the bound item's colour.
  void GetData();
  // The path of the bound item; empty for none.
  AnsiString Reference;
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
