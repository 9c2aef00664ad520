#pragma once

#include "KXChoiceItem.h"

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

// A group of TKXRadioButton children bound to one integer item: it stores the Index of the
// button the user checks.
class TKXGroupBox : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010900;

  using ChangeDataEvent = std::function<void(TKXGroupBox* sender, std::int32_t value, bool fromLoaded)>;
  using ValidateEvent = std::function<void(TKXGroupBox* sender, std::int32_t value, bool& canChange)>;

  explicit TKXGroupBox(QWidget* parent = nullptr);

  // The Index of the first checked button; 0 when none is checked.
  std::int32_t GetCurSel() const;
  // Checks the buttons of the index and unchecks the others; whether one matched.
  bool SetCurSel(std::int32_t index);
  std::int32_t GetCurrentValue() const { return value_; }
  void SetHideBorder(bool hide);
  bool GetHideBorder() const { return hideBorder_; }

  void GetData() override;
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;

  eIntType IntType = itByte;
  bool AllowUncheck = false;
  std::int32_t NoDataDefault = 0;
  AnsiString Text;
  ChangeDataEvent OnChangeData;
  ValidateEvent OnValidate;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void ApplyUndo(TKXUndoItem& item) override;

 private:
  void ButtonChosen(std::int32_t index);

  std::int32_t value_ = 0;
  bool hideBorder_ = false;
  bool applyingUndo_ = false;
};
