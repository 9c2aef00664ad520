#pragma once

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

// A stand-alone radio button bound by itself to a Byte or Bool item; the grid makes it the
// editor of its radio columns. Checked, a Byte item holds 1 (or the button's Index when that
// is not 0), unchecked 0.
class TKXRadioButtonG : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010402;

  using ChangeDataEvent = std::function<void(TKXRadioButtonG* sender, bool value, bool fromLoaded)>;

  // The type of the bound item.
  enum eIntType : std::uint8_t { itByte, itBool };

  explicit TKXRadioButtonG(QWidget* parent = nullptr);

  // The check as the button shows it.
  bool GetChecked();
  bool GetCheck() const { return checked_; }
  // Checks or unchecks the button and stores the state.
  void SetChecked(bool checked);
  // The user's click: checks the button and stores.
  void SetChecked();
  void SetCheck(bool checked);
  void SetIndex(int index) { Index = index; }
  // The byte a checked button stores.
  std::uint8_t CheckedByte() const { return Index == 0 ? 1 : std::uint8_t(Index); }
  void Click();

  void GetData() override;
  bool SetData(const void* value, eSetOperation operation) override;
  void CopyFromPattern(TKXWinControl* pattern, int, bool) override;
  void SetActive() override;
  void SetInactive() override;

  AnsiString Text;
  int Index = 0;
  eIntType IntType = itByte;
  bool AllowUncheck = false;
  ChangeDataEvent OnChangeData;
  NotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowCheck(bool checked);
  bool IsGridFunction() const { return ControlFunction == cfGridPattern || ControlFunction == cfGridControl; }

  bool checked_ = false;
};
