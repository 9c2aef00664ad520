#pragma once

#include "appraisal/identification/forms/FcItemDialog.h"

#include <cstdint>
#include <memory>

class TKXButton;
class TKXCheckBox;
class TKXCustomListView;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;
struct SelItem;

// "Přidat pozemek": a parcel of the functional unit's future state, its number, type, origin,
// land kind, use, area and share, the geometric plan it comes from with the source parcels,
// and the building on it. Mode 0 (a parcel read from the cadastre) edits the share alone.
class TFFCPozemek : public TFcItemDialog {
  Q_OBJECT

 public:
  explicit TFFCPozemek(QWidget* owner = nullptr);
  ~TFFCPozemek() override;

  void SetContext(TKXDataObject* identification);
  void SetMode(std::uint8_t mode);
  void FillSourceParcels();

  void KXSelection1ChangeData(std::int32_t value);
  void KXStringEdit1ChangeData();
  void KXSelection3ChangeData(std::int32_t value);
  void KXSelection4ChangeData(std::int32_t value);
  void KXCheckBox1ChangeData(bool checked);
  void KXButton3Click();
  void KXButton4Click();
  void KXButton5Click();
  void AddParcelaClick();
  void DelParcelaClick();
  void KXListView1SelectItem();

  TKXStringEdit *KXStringEdit1, *KXStringEdit2, *KXStringEdit3, *KXStringEdit4, *KXStringEdit5, *KXStringEdit6;
  TKXLabel *KXLabel4, *KXLabel6, *KXLabel8, *KXLabel20;
  TKXIntEdit *KXIntEdit1, *KXIntEdit2, *KXIntEdit3;
  TKXCheckBox* KXCheckBox1;
  TKXSelection *KXSelection1, *KXSelection3, *KXSelection4, *KXSelection6, *KXSelection7, *KXSelection8;
  TKXButton *KXButton3, *KXButton4, *KXButton5, *KXButton6, *KXButton7;
  TKXPanel* KXPanel3;
  TKXCustomListView* KXListView1;
  TKXDataObject* IdentRecord = nullptr;

 protected:
  AnsiString CloseCheck() override;

 private:
  void BuildNumberControls();
  void BuildCodeControls();
  void BuildPlanControls();
  void BuildSourceParcels();
  TKXSelection* CodeSelection(const char* name, const char* caption, const char* reference, const SelItem* items,
                              const char* textItem, int top);
  void ShowBuilding();
  void TakeSharesFromUnits();

  std::unique_ptr<SelItem[]> numberingItems_;
  std::unique_ptr<SelItem[]> typeItems_;
  std::unique_ptr<SelItem[]> originItems_;
  std::unique_ptr<SelItem[]> landKindItems_;
  std::unique_ptr<SelItem[]> landUseItems_;
  std::unique_ptr<SelItem[]> areaItems_;
};
