#pragma once

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiText.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// A radio button of a TKXGroupBox: it stands for its Index and only reports clicks to its
// group, which stores the choice.
class TKXRadioButton : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010400;

  explicit TKXRadioButton(QWidget* parent = nullptr);

  bool IsChecked() const { return checked_; }
  // Shows the check; always true.
  bool SetChecked(bool checked);
  void SetAutoHeight(bool autoHeight);
  bool GetAutoHeight() const { return autoHeight_; }
  void SetText(AnsiText text);
  const AnsiString& GetText() const { return text_; }
  // The height of the word-wrapped text.
  int computeAutoHeight() const;

  void SetActive() override;
  void SetInactive() override;

  int Index = 0;
  NotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Tells the group which button was chosen.
  void ReportChoice();

  AnsiString text_;
  bool checked_ = false;
  bool autoHeight_ = false;
};

// Sets the widget's text colour.
void SetWidgetTextColor(QWidget* widget, TColor color);
