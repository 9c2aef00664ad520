#pragma once

#include "KXCheckBits.h"
#include "platform/rtl/text/AnsiText.h"

#include "framework/controls/KXWinControl.h"

#include <functional>

enum eTextAlignment : std::uint8_t { taLeft, taRight };
enum eCheckAlignment : std::uint8_t { caTop, caCenter, caBottom };

// The owner-drawn check box bound to a boolean item or to one bit (or the whole value) of an
// unsigned integer item. A click, Space or Enter toggles it, Delete clears it, X sets it; every
// change is stored at once and can be undone.
class TKXCheckBox : public TKXWinControl {
  Q_OBJECT

 public:
  using ChangeDataEvent = std::function<void(TKXCheckBox* sender, bool value, bool fromLoaded)>;
  using NotifyEvent = std::function<void(TKXCheckBox* sender)>;

  explicit TKXCheckBox(QWidget* parent = nullptr);

  bool GetChecked() const { return checked_; }
  // Shows the state; without force a read-only box keeps its state.
  void SetChecked(bool checked, bool force = false);
  void GetData() override;
  // Stores the bool given (and shows it), or the state shown when none is given.
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;
  void SetActive() override;
  void SetInactive() override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;

  void SetText(AnsiText text);
  const AnsiString& GetText() const { return text_; }
  // Shows the opposite state and stores it, as a click does.
  void Toggle();

  eTextAlignment TextAlignment = taLeft;
  eCheckAlignment CheckAlignment = caCenter;
  int BitNr = -1;
  eCheckIntType IntType = eCheckIntType::itBool;
  ChangeDataEvent OnChangeData;
  // The state shown changed.
  NotifyEvent OnCheckChanged;
  NotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void ApplyUndo(TKXUndoItem& item) override;

 private:
  // Shows and stores the state as the user chose it.
  void UserSets(bool checked);
  void CreateUndo(eUndoItemKind kind, bool state);
  void SetTextColor(TColor color);

  bool pressed_ = false;
  bool checked_ = false;
  bool inSetData_ = false;
  bool loading_ = false;
  bool applyingUndo_ = false;
  // The state last loaded or stored: what undo brings back.
  bool storedState_ = false;
  AnsiString text_;
};
