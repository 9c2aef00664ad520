#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>
#include <memory>
#include <vector>

class TItemDialogCancel;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;
struct SelItem;

// "LV - Vlastník": edits one owner of a title deed in place (its data object, handed over by
// SetNextFormData): the kind, the birth or company numbers, the share, and the names and
// addresses, which the cadastre fills (verify button) or the user types in manual mode. OK
// composes the owner's name and address; OK and the close box pass through the share check.
class TFLVVlastnik : public TKXForm {
  Q_OBJECT

 public:
  explicit TFLVVlastnik(QWidget* owner = nullptr);
  ~TFLVVlastnik() override;

  // The owner of the line above, whose data "Zkopírovat údaje od předcházejícího vlastníka"
  // takes; none hides the button.
  void SetPreviousOwner(TKXDataObject* previous);

  void KXSelection1ChangeData(std::int32_t value, bool fromLoaded);
  void UnValidated(bool fromLoaded);
  void ManualChangeData(bool fromLoaded);
  void NazevChangeData(bool fromLoaded);
  void StateChangeData(TKXStringEdit* edit);
  void OveritClick();
  void OkClick();
  void KXButton2Click();
  void FormCloseQuery(bool& canClose);
  void ResetVerification();
  void RefreshVerifiedControls();

  TKXDataObject* PreviousOwner = nullptr;

  TKXPanel *KXPanel6, *KXPanel7, *KXPanel8, *KXPanel1, *KXPanel2, *KXPanel3, *KXPanel4, *KXPanel5, *KXPanel12;
  TKXSelection* KXSelection1;
  TKXLabel *KXLabel6, *KXLabel10;
  TKXStringEdit *KXStringEdit3, *KXStringEdit5, *KXStringEdit12;
  TKXIntEdit *KXIntEdit1, *KXIntEdit2;
  TKXButton *KXButton4, *Overit, *KXButton2;
  // "Zrušit": closes with the item as the dialog found it.
  TKXButton* CancelButton;
  TKXCheckBox *Overeno, *KXCheckBox4;
  // Company: KXStringEdit2, 22, 23, 24, 26, 25, 29; spouses' name: 13; first person: 10, 4,
  // 6, 1, 14, 15, 17, 16, 27; second person: 7, 8, 9, 11, 20, 21, 19, 18, 28.
  TKXStringEdit *KXStringEdit2, *KXStringEdit22, *KXStringEdit23, *KXStringEdit24, *KXStringEdit26,
      *KXStringEdit25, *KXStringEdit29, *KXStringEdit13, *KXStringEdit10, *KXStringEdit4, *KXStringEdit6,
      *KXStringEdit1, *KXStringEdit14, *KXStringEdit15, *KXStringEdit17, *KXStringEdit16, *KXStringEdit27,
      *KXStringEdit7, *KXStringEdit8, *KXStringEdit9, *KXStringEdit11, *KXStringEdit20, *KXStringEdit21,
      *KXStringEdit19, *KXStringEdit18, *KXStringEdit28;

 private:
  std::unique_ptr<TItemDialogCancel> cancel_;
  void BuildKindAndNumbers();
  void BuildCompany();
  void BuildPersons();
  void BuildButtons();
  void ApplyKindLayout(std::uint32_t kind);
  void EnableManualEdits();
  void Relayout();
  TKXDataObject& Owner() const;

  std::vector<TKXStringEdit*> personEdits_;
  std::unique_ptr<SelItem[]> kindItems_;
};

// Shows the dialog modally over the window for the owner, with the owner of the line above.
void ShowOwnerDialog(QWidget* owner, TKXDataObject& record, TKXDataObject* previous);
