#pragma once

#include "appraisal/identification/forms/FcItemDialog.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>
#include <memory>

class TKXButton;
class TKXCheckBox;
class TKXIntEdit;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
struct SelItem;

// "Přidat jednotku": a unit of the functional unit's future state, its numbers, kind, use and
// shares, the building it lies in (of either state, or a new future building, which then comes
// into the future state with its parcels) and the other parcels it co-owns. Mode 0 (a unit of
// the cadastre) checks the share alone.
class TFFCJednotka : public TFcItemDialog {
  Q_OBJECT

 public:
  explicit TFFCJednotka(QWidget* owner = nullptr);
  ~TFFCJednotka() override;

  void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv);
  void SetMode(std::uint8_t mode);

  void KXSelection2SetParams();
  void KXSelection2ChangeData(std::int32_t value, bool loading);
  void KXCheckBox1ChangeData(bool checked);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KXButton4Click();
  void KXButton5Click();

  TKXStringEdit *KXStringEdit1, *KXStringEdit2, *KXStringEdit3;
  TKXIntEdit *KXIntEdit1, *KXIntEdit2, *KXIntEdit3, *KXIntEdit4, *KXIntEdit5, *KXIntEdit6;
  TKXCheckBox *KXCheckBox1, *KXCheckBox2;
  TKXSelection *KXSelection1, *KXSelection2, *KXSelection5;
  TKXSheet* KXSheet1;
  TKXButton *KXButton1, *KXButton2, *KXButton3, *KXButton4, *KXButton5;
  TKXDataObject* IdentRecord = nullptr;
  TKXDataObject* UnnamedLv = nullptr;
  const ChoiceTable& BuildingChoices() const { return buildingItems_; }

 protected:
  AnsiString CloseCheck() override;

 private:
  void BuildNumbers();
  void BuildBuilding();
  void BuildParcels();
  void NewFutureBuilding();
  // The future state's deed without number, made as the overview makes it when there is none.
  TKXDataObject& Unnamed();

  std::unique_ptr<SelItem[]> typeItems_;
  std::unique_ptr<SelItem[]> useItems_;
  ChoiceTable buildingItems_;
};
