#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>
#include <memory>

class TItemDialogCancel;
class TKXButton;
class TKXCheckBox;
class TKXCustomListView;
class TKXDataObject;
class TKXLabel;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TLVItemSheets;
struct SelItem;

// "LV - Stavba": edits one building of a title deed in place (its data object, handed over by
// SetNextFormData): part of town, kind and number or parts, whether the cadastre records it,
// its use and the parcels it stands on, and verifies it in the cadastre. There is no cancel:
// OK and the close box both pass through FormCloseQuery.
class TFLVStavba : public TKXForm {
  Q_OBJECT

 public:
  explicit TFLVStavba(QWidget* owner = nullptr);
  ~TFLVStavba() override;

  // The opener's sheets (or none) and the identification whose deeds and links the dialog
  // uses; builds the part-of-town choice and lists the parcels under the building.
  void Bind(TLVItemSheets* sheetsFrame, TKXDataObject* identRecord);

  void ApplyLayout();
  void ResetVerification();
  void RefreshVerifiedControls();
  void SyncNumberFromParts();

  void KXSelection2ChangeData(std::int32_t value, bool fromLoaded);
  void KXSelection2SetParams();
  void KXCheckBox1ChangeData(bool fromLoaded);
  void KXSelection1ChangeData(std::int32_t value, bool fromLoaded);
  void KXStringEdit2ChangeData(bool fromLoaded);
  void KXSelection5ChangeData(bool fromLoaded);
  void ManualChangeData(bool fromLoaded);
  void OveritClick();
  void OKButtonClick();
  void AddParcela();
  void DelParcela();
  void KXListView1SelectItem();
  void KXListView1Exit(QWidget* now);
  void FormCloseQuery(bool& canClose);

  TKXLabel* KXLabel1;
  TKXSelection* KXSelection2;
  TKXCheckBox* KXCheckBox1;
  TKXLabel* KXLabel5;
  TKXStringEdit* KXStringEdit3;
  TKXLabel* KXLabel2;
  TKXSelection* KXSelection1;
  TKXLabel* KXLabel3;
  TKXStringEdit* KXStringEdit2;
  TKXSheet* KXSheet1;
  TKXLabel* KXLabel4;
  TKXSelection* KXSelection5;
  TKXCheckBox* KXCheckBox5;
  TKXLabel* KXLabel6;
  TKXLabel* KXLabel7;
  TKXCustomListView* KXListView1;
  TKXButton* KXButton1;
  TKXButton* KXButton3;
  TKXCheckBox* KXCheckBox2;
  TKXCheckBox* Overeno;
  TKXCheckBox* KXCheckBox4;
  TKXButton* Overit;
  TKXButton* OkButton;
  // "Zrušit": closes with the item as the dialog found it.
  TKXButton* CancelButton;

  TLVItemSheets* SheetsFrame = nullptr;
  TKXDataObject* IdentRecord = nullptr;
  ChoiceTable TownPartItems;

 private:
  std::unique_ptr<TItemDialogCancel> cancel_;
  void BuildControls();
  void BuildParcelControls();
  void FillParcels();
  void ShowVerifyCaption();
  void ShowMemberText();
  TKXDataObject& Building() const;

  std::unique_ptr<SelItem[]> typeItems_;
  std::unique_ptr<SelItem[]> useItems_;
};

// Shows the dialog modally over the owner for the building, bound to the sheets and the
// identification as given.
void ShowBuildingDialog(QWidget* owner, TKXDataObject& building, TLVItemSheets* sheetsFrame,
                        TKXDataObject* identRecord);
