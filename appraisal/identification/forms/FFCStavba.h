#pragma once

#include "appraisal/identification/forms/FcItemDialog.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class TKXButton;
class TKXCheckBox;
class TKXCustomListView;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
struct SelItem;

// "Přidat stavbu": a building of the functional unit's future state, its part of town, kind,
// numbers and parts, use, share, the parcels it stands on and what it is part of. Modes 0 and 2
// (a building of the cadastre, 2 from a unit) lock what identifies it, 1 and 3 edit it; Cancel
// also takes out the parcel copies the dialog put into the future state.
class TFFCStavba : public TFcItemDialog {
  Q_OBJECT

 public:
  explicit TFFCStavba(QWidget* owner = nullptr);
  ~TFFCStavba() override;

  void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv);
  void SetMode(std::uint8_t mode, bool buildingRightPanel);

  void ResetValidation();
  void UpdateTypeControls();
  void UpdateNumberFromParts();
  void KXSelection1ChangeData(std::int32_t value, bool loading);
  void KXSelection2ChangeData(std::int32_t value, bool loading);
  void KXCheckBox1ChangeData(bool checked, bool loading);
  void KXCheckBox2ChangeData(bool checked);
  void AddParcela();
  void AddNewParcela();
  void EditParcela();
  void DelParcela();
  void FillParcels();

  TKXSelection *KXSelection1, *KXSelection2, *KXSelection3, *KXSelection4, *KXSelection5;
  TKXLabel *KXLabel3, *KXLabel6, *KXLabel7, *KXLabel8;
  TKXStringEdit *KXStringEdit2, *KXStringEdit3;
  TKXSheet* KXSheet1;
  TKXCheckBox *KXCheckBox1, *KXCheckBox2, *KXCheckBox5;
  TKXIntEdit *KXIntEdit2, *KXIntEdit3;
  TKXCustomListView* KXListView1;
  TKXButton *KXButton1, *KXButton2, *KXButton3, *KXButton4;
  TKXPanel* KXPanel12;
  TKXDataObject* IdentRecord = nullptr;
  TKXDataObject* UnnamedLv = nullptr;

 protected:
  AnsiString CloseCheck() override;
  void Cancelled() override;

 private:
  void BuildIdentity();
  void BuildParcels();
  void BuildParts();
  bool Editable() const { return mode_ == 1 || mode_ == 3; }

  std::unique_ptr<SelItem[]> typeItems_;
  std::unique_ptr<SelItem[]> useItems_;
  ChoiceTable townParts_;
  ChoiceTable partParcels_;
  ChoiceTable rights_;
  // The "Index"es of the current parcels this dialog copied into the future state.
  std::vector<std::uint32_t> parcelCopies_;
  bool resetting_ = false;
};
