#pragma once

#include "framework/controls/KXForm.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

class TKXButton;
class TKXDataClassObject;
class TKXDataObject;

// What the functional unit's item dialogs share. The dialog edits its item (the data object
// handed over with SetNextFormData) in place and keeps a copy from when it opened: Cancel, or
// closing the window otherwise, puts the item back as it was and always closes (result 2); OK
// closes with result 1 only when the dialog's checks pass, else the first failing check is
// shown and the dialog stays open.
class TFcItemDialog : public TKXForm {
  Q_OBJECT

 public:
  explicit TFcItemDialog(QWidget* owner);
  ~TFcItemDialog() override;

  TKXDataObject& Item() const;
  std::uint8_t Mode() const { return mode_; }

  void OkClick();
  void CancelClick();
  void FormCloseQuery(bool& canClose);

 protected:
  // The message of the first check that fails, empty when the item may be kept.
  virtual AnsiString CloseCheck() = 0;
  // Undoes what the dialog did beyond its item, before the item is put back.
  virtual void Cancelled() {}
  // OK and Cancel at the bottom, right-aligned at that height of the dialog.
  void AddOkCancel(int top);

  std::uint8_t mode_ = 0;

 public:
  TKXButton* OkButton = nullptr;
  TKXButton* CancelButton = nullptr;

 private:
  std::unique_ptr<TKXDataClassObject> backup_;
  bool confirming_ = false;
};
