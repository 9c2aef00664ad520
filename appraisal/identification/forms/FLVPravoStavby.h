#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>
#include <memory>

class TItemDialogCancel;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TLVItemSheets;

// "LV - Právo stavby": edits one building right of a title deed in place (its data object,
// handed over by SetNextFormData): the parcels it burdens, its end of validity, its building and
// purposes, verified in the cadastre or entered by hand. A building right is always recorded in
// the cadastre, so its registered box stays out of sight. There is no bind step: the opener
// sets SheetsFrame, IdentRecord and Deed, builds the two choices and reloads the building.
class TFLVPravoStavby : public TKXForm {
  Q_OBJECT

 public:
  explicit TFLVPravoStavby(QWidget* owner = nullptr);
  ~TFLVPravoStavby() override;

  void ResetVerification();
  void RefreshVerifiedControls();
  void ApplyEnabling();

  void KXSelection1ChangeData(bool fromLoaded);
  void KXSelection1SetParams();
  void KXSelection2SetParams();
  void KXCheckBox1ChangeData(bool fromLoaded);
  void ManualChangeData(bool fromLoaded);
  void KXSheet2LineInserted();
  void KXSheet2LineDeleted();
  void OveritButtonClick();
  void OKButtonClick();
  void FormCloseQuery(bool& canClose);

  TKXPanel* KXPanel4;
  TKXLabel* KXLabel6;
  TKXSelection* KXSelection1;
  TKXPanel* KXPanel10;
  TKXCheckBox* KXCheckBox1;
  TKXLabel* KXLabel5;
  TKXStringEdit* KXStringEdit3;
  TKXLabel* KXLabel3;
  TKXSheet* KXSheet2;
  TKXLabel* KXLabel2;
  TKXStringEdit* KXStringEdit1;
  TKXLabel* KXLabel7;
  TKXSelection* KXSelection2;
  TKXLabel* KXLabel4;
  TKXLabel* KXLabel1;
  TKXSheet* KXSheet1;
  TKXCheckBox* Used;
  TKXCheckBox* Overeno;
  TKXCheckBox* Manual;
  TKXButton* OveritButton;
  TKXButton* OKButton;
  // "Zrušit": closes with the item as the dialog found it.
  TKXButton* CancelButton;

  TLVItemSheets* SheetsFrame = nullptr;
  TKXDataObject* IdentRecord = nullptr;
  TKXDataObject* Deed = nullptr;
  ChoiceTable ParcelItems;
  ChoiceTable BuildingItems;

 private:
  std::unique_ptr<TItemDialogCancel> cancel_;
  void BuildControls();
  void BuildSheets();
  void BuildFooter();
  void ShowVerifyCaption();
  bool Editable() const;
  TKXDataObject& Right() const;
};

// Shows the dialog modally over the owner for the right of the deed, with the sheets and the
// identification as given.
void ShowBuildingRightDialog(QWidget* owner, TKXDataObject& right, TLVItemSheets* sheetsFrame,
                             TKXDataObject* identRecord, TKXDataObject* deed);
