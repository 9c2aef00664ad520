#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>
#include <memory>

class TItemDialogCancel;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXGroupBox;
class TKXIntEdit;
class TKXLabel;
class TKXRadioButton;
class TKXSelection;
class TKXStringEdit;
class TLVItemSheets;
struct SelItem;

// "LV - Jednotka": edits one unit of a title deed in place (its data object, handed over by
// SetNextFormData): the building it stands in, the entrance and unit numbers, its share on the
// common parts of the house and on the land, its kind and use, and verifies it in the cadastre,
// which also reads its share. There is no cancel: OK and the close box both pass through
// FormCloseQuery.
class TFLVJednotka : public TKXForm {
  Q_OBJECT

 public:
  explicit TFLVJednotka(QWidget* owner = nullptr);
  ~TFLVJednotka() override;

  // The opener's sheets (or none) and the identification whose buildings the unit may stand
  // in; builds the building choice and shows the unit's building.
  void Bind(TLVItemSheets* sheetsFrame, TKXDataObject* identRecord);

  void ResetVerification();
  void RefreshVerifiedControls();

  void KXSelection2ChangeData(std::int32_t value, bool fromLoaded);
  void KXSelection2SetParams();
  void KXCheckBox2ChangeData(bool fromLoaded);
  void UnValidate(bool fromLoaded);
  void KXIntEdit1ChangeData(bool fromLoaded);
  void KXIntEdit3ChangeData(bool fromLoaded);
  void KXIntEditChangeData(bool fromLoaded);
  void KXCheckBox1ChangeData(bool fromLoaded);
  void KXGroupBox7ChangeData(std::int32_t value, bool fromLoaded);
  void KXSelection1ChangeData(bool fromLoaded);
  void KXSelection5ChangeData(bool fromLoaded);
  void ManualChangeData(bool fromLoaded);
  void OveritButtonClick();
  void OkButtonClick();
  void FormCloseQuery(bool& canClose);

  TKXLabel* KXLabel6;
  TKXSelection* KXSelection2;
  TKXCheckBox* KXCheckBox2;
  TKXLabel* KXLabel5;
  TKXStringEdit* KXStringEdit3;
  TKXLabel* KXLabel3;
  TKXStringEdit* KXStringEdit2;
  TKXLabel* KXLabel1;
  TKXStringEdit* KXStringEdit1;
  TKXLabel *KXLabel9, *KXLabel11, *KXLabel10, *KXLabel12;
  TKXIntEdit *KXIntEdit1, *KXIntEdit3, *KXIntEdit2, *KXIntEdit4;
  TKXCheckBox* KXCheckBox1;
  TKXGroupBox* KXGroupBox7;
  TKXRadioButton *KXRadioButton13, *KXRadioButton14;
  TKXLabel* KXLabel2;
  TKXSelection* KXSelection1;
  TKXLabel* KXLabel4;
  TKXSelection* KXSelection5;
  TKXCheckBox* Used;
  TKXCheckBox* Overeno;
  TKXCheckBox* Manual;
  TKXButton* OveritButton;
  TKXButton* OkButton;
  // "Zrušit": closes with the item as the dialog found it.
  TKXButton* CancelButton;

  TLVItemSheets* SheetsFrame = nullptr;
  TKXDataObject* IdentRecord = nullptr;
  ChoiceTable BuildingItems;

 private:
  std::unique_ptr<TItemDialogCancel> cancel_;
  void BuildControls();
  void BuildShareControls();
  void BuildFooter();
  void ShowVerifyCaption();
  void ShowRegisteredLabels();
  TKXDataObject& Unit() const;

  std::unique_ptr<SelItem[]> typeItems_;
  std::unique_ptr<SelItem[]> useItems_;
  // As wide as the share row needs, laid out in the edits' font.
  int dialogWidth_ = 0;
};

// Shows the dialog modally over the owner for the unit, bound to the sheets and the
// identification as given.
void ShowUnitDialog(QWidget* owner, TKXDataObject& unit, TLVItemSheets* sheetsFrame, TKXDataObject* identRecord);
