#pragma once

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiText.h"

#include <QRect>

#include <cstdint>
#include <functional>

class TKXDataObject;

// The library's label: a static text in the library's font that can also show the value of a
// data item (numbers, reals rounded to RefDoubleDecPlaces, texts). It takes no focus.
class TKXLabel : public TKXWinControl {
  Q_OBJECT

 public:
  using AutoWidthEvent = std::function<void(TKXLabel* sender, std::uint32_t width)>;

  explicit TKXLabel(QWidget* parent = nullptr, const AnsiString& name = "TKXLabel");

  void GetData() override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;

  void SetText(AnsiText text);
  const AnsiString& GetText() const { return text_; }
  void SetLabelEnabled(bool enabled);
  bool GetLabelEnabled() const { return enabled_; }
  void SetTransparent(bool transparent);
  // Where the text is painted: the whole label when it is simple (word-wrapped), else a line
  // two pixels in from its left and top.
  QRect TextRect() const;
  // The text as the label shows it: shortened with an ellipsis where it is too long for a label
  // that elides.
  QString ShownText() const;

  bool Simple = false;
  bool AutoWidth = false;
  // A line too long for the label shows shortened in its middle, whole in the label's tool tip;
  // otherwise it runs on past the label's edge, cut.
  bool ElideWithToolTip = false;
  AutoWidthEvent OnAutoWidth;
  std::uint16_t RefDoubleDecPlaces = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool enabled_ = true;
  AnsiString text_;
};

// The text a label shows for the item at the path, or false when the item's type is not shown
// (signed integers, anything but bytes, words, double words, reals and texts) or the path does
// not resolve. Reals are rounded half up to the decimals and written with two decimals and a point.
bool LabelTextOfItem(TKXDataObject* data, const char* path, int decimals, AnsiString& text);
